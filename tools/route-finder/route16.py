#!/usr/bin/env python3
"""Finds level 16's route: for each ledge of the climb in turn, tries where to let go of the
arrow key until the ball lands on that ledge, and writes tests/replays/level_16.route.

    python3 tools/route-finder/route16.py [build/level-route]

The ball jumps by itself, so each hop is: hold left or right until the ball passes an x,
let go, and wait for the landing. A slide is waited for first (until it is near). Where the
ledges and flags stand is read from the map, assets/levels/level_16.tmj: after moving a
ledge in Tiled, run this, then `make replays` (ROUTE16_OUT=FILE writes the route there
instead, to compare it with the one in the tree).
"""
import json
import os
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOOL = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "level-route")
OUT = os.path.join(ROOT, "tests", "replays", "level_16.route")
MAP = os.path.join(ROOT, "assets", "levels", "level_16.tmj")

# A flag's origin stands this far above the shelf it is on.
FLAG_ABOVE = 14

# The way up: what to land on, in order. A step names a ledge of the map (its origin is the
# middle of its top) or a wall shelf, found by the `flag` on it; `x` overrides where to land
# (on a slide, where it will be); `wait` is what to wait for before the hop, or "ride": bounce
# under the slide's track until it picks the ball up.
ROUTE = [
    {"on": "static1"}, {"on": "static2"}, {"on": "static3"}, {"on": "static4"},
    {"on": "shelf1", "flag": "checkPoint1", "x": 555}, {"on": "static5"}, {"on": "dis1"}, {"on": "static6"},
    {"on": "move1", "x": 220, "wait": ["until move1 left of 170", "until move1 right of 185"]},
    {"on": "static7"}, {"on": "dis3"}, {"on": "static8"},
    {"on": "shelf2", "flag": "checkPoint2", "x": 90}, {"on": "static9"},
    {"on": "move3", "wait": "ride"},
    {"on": "dis4", "wait": ["until move3 right of 380"]}, {"on": "static10"},
    {"on": "dis6", "wait": ["until move4 left of 170", "until move4 right of 330"]},
    {"on": "move4", "x": 440},
    {"on": "shelf3", "flag": "checkPoint3", "x": 545}, {"on": "static11"}, {"on": "exitShelf", "flag": "exit"},
]


def map_positions(path=MAP):
    """Every named object of the map: its origin (x, y)."""
    with open(path) as f:
        doc = json.load(f)
    where = {}
    for layer in doc["layers"]:
        for o in layer.get("objects", []):
            where[o["name"]] = (o["x"], o["y"])
    return where


def plan(where):
    """The route's steps as (name, x, top, wait), from the map's positions."""
    steps = []
    for step in ROUTE:
        piece = step.get("flag", step["on"])
        if piece not in where:
            sys.exit("route16: the map has no '%s'" % piece)
        x, y = where[piece]
        top = y + FLAG_ABOVE if "flag" in step else y
        steps.append((step["on"], step.get("x", x), top, step.get("wait")))
    return steps


TRACE = re.compile(r"^frame\s+(\d+)\s+x\s+(-?[\d.]+)\s+y\s+(-?[\d.]+)\s+(land|air)\s+attempt\s+(\d+)")


def run(lines):
    path = "/tmp/route16-try-%d.route" % os.getpid()
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    p = subprocess.run([TOOL, path, "--out", path[: -len("route")] + "replay", "--trace"], capture_output=True, text=True)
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
    lines = ["# Made by tools/route-finder/route16.py: the climb, ledge by ledge.", "level 16", "for 3"]
    for i, (name, x, top, slide) in enumerate(plan(map_positions())):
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
    out = os.environ.get("ROUTE16_OUT", OUT)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
