#!/usr/bin/env bash
# The performance benchmark (`make perf`): under Xvfb at 1920x1080, the game and tools/bare-window
# (a window presenting at 30 fps and nothing else) run side by side, RUNS times interleaved.
# Prints, as medians over the runs and as ratios to the bare program: launch to first frame, CPU
# and resident memory in the title menu, the median and worst frame (work from polling events
# to presenting, as each program measures it) of the replays of LEVELS in a window, and the
# resident memory of a window run that restarts level 1 RESTARTS times and of one that walks the
# menus through all twenty levels in a row and back to level 1. Each level's replay is played
# whole, through its win banner and AFTER frames of the next level (its build included): per
# level the median, 99th percentile and worst frame, the frames over twice the median, and the
# peak resident memory while the level is played and at the change. A benchmark, not a test:
# nothing here passes or fails on a figure, and it leaves nothing running.
#
#   scripts/perf.sh [BUILD_DIR]
#   env: RUNS (3), LEVELS (1 to 20), AFTER (frames after the win, 60), MENU_SECONDS (4), RESTARTS (200),
#        RESTART_EVERY (frames between restarts, 12), TOUR_FRAMES (frames rolled in each level
#        of the tour, 120), EXTRA (more game options, e.g. --software)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
GAME=${GAME:-$BUILD/quillet}
BARE=$BUILD/bare-window
for b in "$GAME" "$BARE"; do
  [ -x "$b" ] || { echo "perf: $b is missing: run make build" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "perf: Xvfb is not installed" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillet-perf.XXXXXX")
display=
for n in $(seq 90 140); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "perf: no free X display" >&2; exit 1; }
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; wait $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done

export DISPLAY=":$display" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export GAME BARE WORK
export RUNS=${RUNS:-3} LEVELS=${LEVELS:-"$(seq -s ' ' 20)"} AFTER=${AFTER:-60}
export MENU_SECONDS=${MENU_SECONDS:-4} RESTARTS=${RESTARTS:-200} RESTART_EVERY=${RESTART_EVERY:-12}
export EXTRA=${EXTRA:-} TOUR_FRAMES=${TOUR_FRAMES:-120}
# Not exec: this shell holds the trap that stops Xvfb and removes the work folder.
python3 - <<'EOF'
import json, os, shlex, statistics, subprocess, threading, time

GAME, BARE, WORK = os.environ["GAME"], os.environ["BARE"], os.environ["WORK"]
RUNS = int(os.environ["RUNS"])
LEVELS = [int(x) for x in os.environ["LEVELS"].split()]
AFTER = int(os.environ["AFTER"])
MENU_SECONDS = float(os.environ["MENU_SECONDS"])
RESTARTS, EVERY = int(os.environ["RESTARTS"]), int(os.environ["RESTART_EVERY"])
EXTRA = shlex.split(os.environ["EXTRA"])
TOUR_FRAMES = int(os.environ["TOUR_FRAMES"])
TICK = os.sysconf("SC_CLK_TCK")
WINDOW = ["--windowed", "--size", "1260x840"]

def data_dir(tag):
    d = os.path.join(WORK, "data-" + tag)
    os.makedirs(d, exist_ok=True)
    return ["--data-dir", d]

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK

def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0

def rss_samples(p, began, limit=900):
    """(seconds since began, RSS in MB) every 0.1 s until the process ends, stopped after
    `limit` seconds (a key script that lost its way would wait for good)."""
    samples = []
    while p.poll() is None:
        if time.monotonic() - began > limit:
            stop(p)
            break
        try:
            samples.append((time.monotonic() - began, rss_mb(p.pid)))
        except OSError:
            break
        time.sleep(0.1)
    return samples

def read_times(path):
    first, times = None, []
    try:
        with open(path) as f:
            for line in f:
                if line.startswith("# first-present-unix-ns"):
                    first = int(line.split()[-1])
                elif line.strip():
                    times.append(float(line))
    except FileNotFoundError:
        pass
    return first, times

def stop(p):
    if p.poll() is None:
        p.kill()
        p.wait()

def menu(cmd, tag):
    """Launch to first frame (ms), CPU (cores) and RSS (MB) once the menu has settled, and
    the frames' work (ms) over that time."""
    times = os.path.join(WORK, tag + ".times")
    # Both stop by themselves a second after the samples, so their frame times are written whole.
    frames = str(int((MENU_SECONDS + 1) * 30))
    launched = time.time_ns()
    p = subprocess.Popen(cmd + ["--frames", frames, "--frame-times", times],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(MENU_SECONDS / 2)
    c0, t0 = cpu_seconds(p.pid), time.monotonic()
    time.sleep(MENU_SECONDS / 2)
    c1, t1 = cpu_seconds(p.pid), time.monotonic()
    rss = rss_mb(p.pid)
    try:
        p.wait(30)
    except subprocess.TimeoutExpired:
        stop(p)
    first, frames = read_times(times)
    return {"first": (first - launched) / 1e6 if first else float("nan"),
            "cpu": (c1 - c0) / (t1 - t0), "rss": rss, "frames": frames[1:]}

def win_frame(replay):
    """The play frame the replay wins at, from a headless run of it."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([GAME, "--headless", "--replay", replay] + data_dir("headless"), env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=120).stdout
    for line in reversed(out.splitlines()):
        if line.startswith("{"):
            return json.loads(line).get("frames", 0)
    return 0

WIN_FRAMES = {}

def level(n, tag):
    times = os.path.join(WORK, tag + ".times")
    replay = f"tests/replays/level_{n:02d}.replay"
    if n not in WIN_FRAMES:
        WIN_FRAMES[n] = win_frame(replay)
    frames_wanted = WIN_FRAMES[n] + 2 + AFTER
    cmd = [GAME] + WINDOW + EXTRA + data_dir(tag) + ["--replay", replay, "--frames", str(frames_wanted), "--frame-times", times]
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    began = time.monotonic()
    samples = []
    try:
        while p.poll() is None and time.monotonic() - began < frames_wanted / 10:
            try:
                samples.append((time.monotonic() - began, rss_mb(p.pid)))
            except OSError:
                pass
            time.sleep(0.02)
    finally:
        stop(p)
    end = time.monotonic() - began
    _, frames = read_times(times)
    frames = frames[1:]  # the first is the start-up's
    if not frames:
        return {k: float("nan") for k in ("median", "p99", "worst", "over", "rss", "change")}
    m = statistics.median(frames)
    ordered = sorted(frames)
    # The change: from the banner (the win delay, 1.5 s, before the win) to the end.
    change_from = end - (AFTER + 45 + 10) / 30
    return {"median": m, "p99": ordered[min(len(ordered) - 1, int(0.99 * len(ordered)))],
            "worst": ordered[-1], "over": sum(1 for t in frames if t > 2 * m),
            "rss": max((r for t, r in samples if t < change_from), default=float("nan")),
            "change": max((r for t, r in samples if t >= change_from), default=float("nan"))}

def restarts(tag):
    """RSS of the first attempt of level 1 and after RESTARTS restarts (R pressed every EVERY frames)."""
    path = os.path.join(WORK, "restarts.replay")
    start = 60
    with open(path, "w") as f:
        f.write("quillet-replay 1 level 1\n")
        for i in range(RESTARTS):
            frame = start + i * EVERY
            f.write(f"{frame} down 82\n{frame + 1} up 82\n")
    total = start + RESTARTS * EVERY + 90  # three seconds after the last restart
    cmd = [GAME] + WINDOW + EXTRA + data_dir(tag) + ["--replay", path, "--frames", str(total)]
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    began = time.monotonic()
    samples = rss_samples(p, began)
    end = time.monotonic() - began
    # The first attempt before its first restart; the last after the last restart, before the
    # run's own teardown.
    first = [r for t, r in samples if 1.2 <= t <= start / 30 - 0.1]
    last = [r for t, r in samples if end - 2.5 <= t <= end - 1.0]
    return max(first, default=float("nan")), max(last, default=float("nan"))

def tour(tag):
    """RSS while level 1 is played first and again after levels 2 to 20, all in one run that
    walks the menus by a key script: from the selector into each level, rolling right for
    TOUR_FRAMES frames, then pause and back to the selector."""
    data = data_dir(tag)
    with open(os.path.join(data[1], "Quillet.json"), "w") as f:
        json.dump({"currentLevel": 21, "score": [100] * 20}, f)  # every level open
    steps = ["screen main menu", "wait 70", "key Return"]
    for n in list(range(1, 21)) + [1]:
        # The selector's focus starts on level 20; the first Tab shows it, the next goes to
        # "back", then level 1, 2, ...
        steps += ["screen level selector", "wait 10"] + ["key Tab"] * (2 + n)
        steps += ["key Return", f"screen play, level {n}", "wait 15", "down Right",
                  f"wait {TOUR_FRAMES}", "up Right", "key Escape", "wait 10"]
        steps += ["key Left"] * 3 + ["key Return"]  # the pause's menu button
    steps += ["screen level selector", "quit"]
    keys = os.path.join(WORK, "tour.keys")
    with open(keys, "w") as f:
        f.write("\n".join(steps) + "\n")
    cmd = [GAME] + WINDOW + EXTRA + data + ["--keys", keys]
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    screens, began = [], time.monotonic()
    def read():
        for line in p.stderr:
            if line.startswith("[screen]"):
                screens.append((time.monotonic() - began, line.strip()))
    reader = threading.Thread(target=read)
    reader.start()
    samples = rss_samples(p, began, limit=300)
    reader.join()
    # Each stay in level 1: from a second after it shows to the next screen.
    stays = [(t + 1.0, screens[i + 1][0] if i + 1 < len(screens) else t + 1.0)
             for i, (t, line) in enumerate(screens) if line == "[screen] play, level 1"]
    peak = lambda a, b: max((r for t, r in samples if a <= t <= b), default=float("nan"))
    if len(stays) < 2:
        return float("nan"), float("nan")
    return peak(*stays[0]), peak(*stays[-1])

game, bare, levels = [], [], {n: [] for n in LEVELS}
for run in range(RUNS):
    # Interleaved, so both see the same machine.
    bare.append(menu([BARE], f"bare{run}"))
    game.append(menu([GAME] + WINDOW + EXTRA + data_dir(f"menu{run}"), f"game{run}"))
    for n in LEVELS:
        levels[n].append(level(n, f"level{n}-{run}"))
first_rss, last_rss = restarts("restarts")
tour_first, tour_last = tour("tour")

med = lambda rows, key: statistics.median(r[key] for r in rows)
bare_frames = [t for r in bare for t in r["frames"]]
bare_median = statistics.median(bare_frames) if bare_frames else float("nan")
bare_worst = max(bare_frames) if bare_frames else float("nan")

def ratio(a, b):
    return f"{a / b:.1f}x" if b and b == b and b > 0 else "-"

print(f"make perf: {RUNS} runs, Xvfb 1920x1080, window 1260x840 {' '.join(EXTRA)}".rstrip())
print(f"{'':38} {'quillet':>10} {'bare':>10} {'ratio':>8}")
def row(name, g, b, unit, fmt="{:.0f}"):
    print(f"{name:38} {fmt.format(g) + unit:>10} {fmt.format(b) + unit:>10} {ratio(g, b):>8}")
row("launch to first frame", med(game, "first"), med(bare, "first"), " ms")
row("CPU, title menu", med(game, "cpu"), med(bare, "cpu"), "", "{:.3f}")
row("resident memory, title menu", med(game, "rss"), med(bare, "rss"), " MB")
print()
print(f"{'level':>5} {'median':>8} {'p99':>8} {'worst':>8} {'worst/med':>9} {'>2x med':>7} {'peak MB':>8} {'change MB':>9} {'peak/bare':>9}")
bare_rss = med(bare, "rss")
for n in LEVELS:
    rows = levels[n]
    m, worst = med(rows, "median"), med(rows, "worst")
    print(f"{n:>5} {m:>6.2f}ms {med(rows, 'p99'):>6.2f}ms {worst:>6.2f}ms {worst / m:>8.1f}x {med(rows, 'over'):>7.0f} "
          f"{med(rows, 'rss'):>8.0f} {med(rows, 'change'):>9.0f} {ratio(max(med(rows, 'rss'), med(rows, 'change')), bare_rss):>9}")
print(f"(bare window: median frame {bare_median:.2f} ms, worst {bare_worst:.2f} ms, {bare_rss:.0f} MB)")
print()
print(f"{'level 1: resident, first attempt':38} {first_rss:>7.0f} MB")
print(f"{f'level 1: resident after {RESTARTS} restarts':38} {last_rss:>7.0f} MB {last_rss - first_rss:+.0f} MB")
print(f"{'tour: level 1, first':38} {tour_first:>7.0f} MB")
print(f"{'tour: level 1 after levels 2 to 20':38} {tour_last:>7.0f} MB {tour_last - tour_first:+.0f} MB")
EOF
