#!/usr/bin/env python3
"""Writes assets/levels/level_04.tmj: the playground (swings, the lift, the lever bridge).

Run from the repository root: python3 tools/levelgen/level04.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmjabs import Map, bush, curve, pebble, rounded_box  # noqa: E402

G = 360          # ground line
DECK = 28        # the high walk: the deck, the landing and the far side
BOTTOM = 460     # land reaches below the fall line; pits open to 440
m = Map(3200, height=540, top=-120)
FAR = 200         # the run-out after the slide: everything past it sits this much further right

# ---- decor (behind everything): trees, the swing frames, the lift gantry, a fence ----
back = m.back

for x, w, h in ((130, 90, 34), (660, 70, 28), (1040, 80, 30), (2560 + FAR, 90, 32), (2880 + FAR, 70, 26)):
    back(bush(x, G, w, h), fill="#FF5DBE3A", line="#FF2F7D22")
back(origin=(520, 215), cls="aSwingFrame")
back(origin=(800, 230), cls="aSwingFrame")
back(origin=(2600 + FAR, 205), cls="aSwingFrame")
back(origin=(1500, -30), cls="aLiftGantry")
back(origin=(2801 + FAR, G), cls="aStandPole")
back(origin=(40, G), cls="aPlaySign")

# ---- terrain ----
land1 = [(-10, G), (180, G)] + curve(180, G, 300, 332, 6) + curve(300, 332, 420, G, 6) + [
    (760, G), (768, 364), (826, 395), (874, 395), (932, 364), (940, G), (1000, G), (1000, BOTTOM), (-10, BOTTOM)]
m.polygon("terrain", "land1", land1, look="grass")

# Stairs up to the lift's lower landing: three 40 px steps, then 42 px.
land2 = [(1000, G), (1090, G), (1092, 324), (1098, 320), (1170, 320), (1172, 284), (1178, 280), (1250, 280),
         (1252, 244), (1258, 240), (1320, 240), (1322, 198), (1328, 194), (1440, 194), (1440, BOTTOM), (1000, BOTTOM)]
m.polygon("terrain", "land2", land2, look="grass")

# The deck: a floating island at the top of the lift, its left end turned up so that a ball
# that has knocked the lever stops there.
land3 = [(1222, 22), (1226, -4), (1234, -10), (1244, -6), (1256, 14), (1270, DECK), (1440, DECK), (1440, 50),
         (1418, 62), (1380, 70), (1330, 72), (1280, 68), (1248, 58), (1228, 42)]
m.polygon("terrain", "land3", land3, look="grass")

# The landing, the lever bridge's pit, the far side, the slide, the ground to the exit with a
# kerb that stops the box under the stand. The slide starts as a parabola flat enough that a
# ball at full speed keeps to it (y = x^2 / 450 holds a ball rolling at 10 m/s),
# runs straight, then bends back to level ground with a long run-out.
def slide(x0, y0, y1, r=450.0, slope=1.2, bend=110.0):
    pts, xp = [], slope * r / 2
    for i in range(1, 9):
        dx = xp * i / 8
        pts.append((x0 + dx, y0 + dx * dx / r))
    xs, ys = pts[-1]
    straight = (y1 - ys - slope * bend / 2) / slope
    xs, ys = xs + straight, ys + slope * straight
    pts.append((xs, ys))
    for i in range(1, 9):
        t = i / 8
        pts.append((xs + bend * t, ys + slope * bend * (t - t * t / 2)))
    return pts

land4 = [(1560, DECK), (1634, DECK), (1634, 440), (2023, 440), (2023, DECK), (2150, DECK)]
land4 += slide(2150, DECK, G)
SLIDE_END = land4[-1][0]
land4 += [(2750 + FAR, G), (2750 + FAR, 340), (2756 + FAR, 338), (2764 + FAR, 342), (2772 + FAR, G), (3210, G),
          (3210, BOTTOM), (1560 + 0.01, BOTTOM)]
m.polygon("terrain", "land4", land4, look="grass")

# ---- moving and named pieces ----
def seat(name, px, py):
    # The swing turns about its pivot; its body is the seat hanging 85 px below.
    pts = [(px - 36, py + 85), (px + 36, py + 85), (px + 34, py + 95), (px - 34, py + 95)]
    m.polygon("terrain", name, pts, origin=(px, py), cls="aSwing")

seat("swing1", 520, 215)
seat("swing2", 800, 230)
seat("swing3", 2600 + FAR, 205)
m.polygon("terrain", "plat1", rounded_box(1500, 120, 120, 16), origin=(1500, 120), cls="aLiftPlank")
# The bridge's top is level with the landing and the far side, so it rolls on and off flat.
m.polygon("terrain", "plat2", rounded_box(1963, DECK + 8, 120, 16), origin=(1963, DECK + 8), cls="aPlayBridge")
m.polygon("terrain", "stand1", [(2762 + FAR, 245), (2840 + FAR, 245), (2838 + FAR, 257), (2764 + FAR, 257)], origin=(2801 + FAR, 251), cls="aStand")
m.polygon("terrain", "box1", rounded_box(2660 + FAR, 335, 50, 50), origin=(2660 + FAR, 335), cls="aToyBlock")

# ---- front: the lever's base, pebbles, flowers ----
back(origin=(1290, 16), cls="aLeverBase", layer="front")
import random
rnd = random.Random(4)
for x in list(range(30, 760, 90)) + list(range(1010, 1090, 60)) + list(range(2560, 3190, 85)):
    back(pebble(x + rnd.uniform(-15, 15), rnd.uniform(392, 410), rnd.uniform(10, 16), rnd.uniform(6, 9)),
         layer="front", look="stone", fill="#FFA8774A", line="#FF8A5C36")
for x in (240, 360, 640, 1030, 1120, 1300, 2090, 2820, 3050, 3100):
    y = {1120: 320, 1300: 198, 2090: DECK}.get(x, G)
    back(origin=(x, y - 8), cls="aFlower", layer="front")

# ---- goals ----
m.point("goals", "lever1", 1290, 22, "aLever")
m.point("goals", "killer1", 826, 395, "aSpikes")
flags = [("checkPoint1", 1030, G - 14), ("checkPoint2", 1370, DECK - 14), ("checkPoint3", 2090, DECK - 14),
         ("exit", 2930 + FAR, G - 14)]
for name, x, y in flags:
    m.point("goals", name, x, y, "aExit" if name == "exit" else "aCheckPoint")
def on_slide(x, lift=18):
    """A point `lift` px above the slide at x: where the rolling ball's centre passes."""
    pts = [p for p in land4 if 2150 <= p[0] <= SLIDE_END]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        if xa <= x <= xb:
            return (x, round(ya + (yb - ya) * (x - xa) / (xb - xa) - lift, 1))
    raise ValueError(x)

silver = [(230, 340), (300, 312), (370, 338), (700, 185), (745, 245), (800, 290), (1125, 238), (1210, 260),
          (1285, 220), (1380, 180), (1620, 10), on_slide(2230), on_slide(2330), on_slide(2420), on_slide(2500),
          (2680 + FAR, 250), (2880 + FAR, 245)]
gold = [(625, 200), (1472, -62), (1830, -35), (2801 + FAR, 215)]
m.stars(silver, gold)

m.point("player", "playerMC", 80, G - 14, "playerMC")
# The gallery's view: the lift, the deck with its lever, the landing and the bridge.
m.rect("regions", "gallery", 1400, -120, 630, 420)
m.save(os.path.join("assets", "levels", "level_04.tmj"))
