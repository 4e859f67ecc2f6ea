#!/usr/bin/env python3
"""Finds level 16's route: for each ledge of the climb in turn, tries where to let go of the
arrow key until the ball lands on that ledge, and writes tests/replays/level_16.route.

    python3 tools/levelgen/route16.py [build/level-route]

The ball jumps by itself, so each hop is: hold left or right until the ball passes an x,
let go, and wait for the landing. A slide is waited for first (until it is near).
"""
import os
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOOL = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "level-route")
OUT = os.path.join(ROOT, "tests", "replays", "level_16.route")
sys.path.insert(0, os.path.dirname(__file__))
import level16  # noqa: E402

TRACE = re.compile(r"^frame\s+(\d+)\s+x\s+(-?[\d.]+)\s+y\s+(-?[\d.]+)\s+(land|air)\s+attempt\s+(\d+)")


def run(lines):
    path = "/tmp/route16-try.route"
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    p = subprocess.run([TOOL, path, "--out", "/tmp/route16-try.replay", "--trace"], capture_output=True, text=True)
    rows = [TRACE.match(l) for l in p.stdout.splitlines() + p.stderr.splitlines()]
    rows = [r for r in rows if r]
    ok = "did not happen" not in p.stderr and "cannot" not in p.stderr
    return ok, rows, p


def hop(lines, target, slide=None):
    tx, top = target
    reach = 60 if slide else 22
    best = None
    _, rows, _ = run(lines)
    x0 = float(rows[-1].group(2)) if rows else 90
    attempt0 = int(rows[-1].group(5)) if rows else 1
    direction = "right" if tx > x0 else "left"
    span = range(int(min(x0, tx)) - 40, int(max(x0, tx)) + 41, 3)
    waits = [list(slide) if slide else []]
    other = "left" if direction == "right" else "right"
    tries = []
    for wait in waits:
        for t in (span if direction == "right" else reversed(span)):
            if (direction == "right" and t <= x0) or (direction == "left" and t >= x0):
                continue
            for brake in (0, 4, 8, 12, 16):
                tries.append((wait, t, brake))
    for wait, t, brake in tries:
            cmp = ">=" if direction == "right" else "<="
            step = [w + " within 900" for w in wait] + ["hold %s until x %s %d within 200" % (direction, cmp, t), "release all"]
            if brake:
                step.append("hold %s for %d" % (other, brake))
                step.append("release all")
            step += ["until grounded within 120"]
            ok, rows, _ = run(lines + step)
            if not ok or len(rows) < 2:
                continue
            last, before = rows[-1], rows[-2]
            x, y, att = float(last.group(2)), float(last.group(3)), int(last.group(5))
            # A landing comes down onto the ledge; a pass up through one also reads as ground.
            falling = y >= float(before.group(3)) - 0.5
            if att == attempt0 and falling and abs(y - (top - 13.65)) < 3 and abs(x - tx) <= reach:
                return lines + step
    return None


def main():
    plan = level16.ROUTE
    lines = ["# Made by tools/levelgen/route16.py: the climb, ledge by ledge.", "level 16", "for 3"]
    for i, (name, x, top, slide) in enumerate(plan):
        if slide == "ride":
            # Bounce where the slide passes over: it picks the ball up.
            found = lines + ["release all", "until y <= %d within 900" % (top - 20), "until grounded within 60"]
        else:
            found = hop(lines, (x, top), slide)
        if not found:
            sys.exit("route16: no way found onto %s at (%d, %d) (step %d)" % (name, x, top, i + 1))
        lines = found + ["# on %s" % name]
        print("on", name, file=sys.stderr)
    lines += ["hold right until status win within 600"]
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote", OUT)


if __name__ == "__main__":
    main()
