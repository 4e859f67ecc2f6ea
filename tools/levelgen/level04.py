#!/usr/bin/env python3
"""Writes assets/levels/level_04.tmj: the playground (swings, the lift, the lever bridge).

Run from the repository root: python3 tools/levelgen/level04.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, bush, curve, pebble, rounded_box  # noqa: E402

G = 360          # ground line
DECK = 28        # the high walk: the deck, the landing and the far side
BOTTOM = 460     # land reaches below the fall line; pits open to 440
m = Map(3000, height=540, top=-120)

# ---- decor (behind everything): trees, the swing frames, the lift gantry, a fence ----
decor = []
def back(points=None, cls="", origin=None, layer="decor", **props):
    name = "back%d" % (len(decor) + 1)
    decor.append(name)
    if points is None:
        return m.point(layer, name, origin[0], origin[1], cls)
    return m.polygon(layer, name, points, origin=origin, cls=cls, **props)

for x, w, h in ((130, 90, 34), (660, 70, 28), (1040, 80, 30), (2560, 90, 32), (2880, 70, 26)):
    back(bush(x, G, w, h), fill="#FF5DBE3A", line="#FF2F7D22")
back(origin=(520, 215), cls="aSwingFrame")
back(origin=(850, 230), cls="aSwingFrame")
back(origin=(2600, 205), cls="aSwingFrame")
back(origin=(1500, -30), cls="aLiftGantry")
back(origin=(2801, G), cls="aStandPole")
back(origin=(40, G), cls="aPlaySign")

# ---- terrain ----
land1 = [(-10, G), (180, G)] + curve(180, G, 300, 332, 6) + curve(300, 332, 420, G, 6) + [
    (760, G), (768, 364), (826, 395), (874, 395), (932, 364), (940, G), (1000, G), (1000, BOTTOM), (-10, BOTTOM)]
m.polygon("terrain", "land1", land1, look="grass")

# Stairs up to the lift's lower landing: three 40 px steps, then 42 px.
land2 = [(1000, G), (1090, G), (1092, 324), (1098, 320), (1170, 320), (1172, 284), (1178, 280), (1250, 280),
         (1252, 244), (1258, 240), (1320, 240), (1322, 202), (1328, 198), (1440, 198), (1440, BOTTOM), (1000, BOTTOM)]
m.polygon("terrain", "land2", land2, look="grass")

# The deck: a floating island at the top of the lift, its left end turned up so that a ball
# that has knocked the lever stops there.
land3 = [(1222, 22), (1226, -4), (1234, -10), (1244, -6), (1256, 14), (1270, DECK), (1440, DECK), (1440, 50),
         (1418, 62), (1380, 70), (1330, 72), (1280, 68), (1248, 58), (1228, 42)]
m.polygon("terrain", "land3", land3, look="grass")

# The landing, the lever bridge's pit, the far side, the slide, the ground to the exit with a
# kerb that stops the box under the stand.
land4 = [(1560, DECK), (1634, DECK), (1634, 440), (2023, 440), (2023, DECK), (2150, DECK)]
land4 += curve(2150, DECK, 2330, 196, 9) + [(2380, 200)] + curve(2380, 200, 2540, G, 8)
land4 += [(2750, G), (2750, 340), (2756, 338), (2764, 342), (2772, G), (3010, G), (3010, BOTTOM), (1560 + 0.01, BOTTOM)]
m.polygon("terrain", "land4", land4, look="grass")

# ---- moving and named pieces ----
def seat(name, px, py):
    # The swing turns about its pivot; its body is the seat hanging 85 px below.
    pts = [(px - 36, py + 85), (px + 36, py + 85), (px + 34, py + 95), (px - 34, py + 95)]
    m.polygon("terrain", name, pts, origin=(px, py), cls="aSwing")

seat("swing1", 520, 215)
seat("swing2", 850, 230)
seat("swing3", 2600, 205)
m.polygon("terrain", "plat1", rounded_box(1500, 120, 120, 16), origin=(1500, 120), cls="aLiftPlank")
m.polygon("terrain", "plat2", rounded_box(1963, 40, 120, 16), origin=(1963, 40), cls="aPlayBridge")
m.polygon("terrain", "stand1", [(2762, 245), (2840, 245), (2838, 257), (2764, 257)], origin=(2801, 251), cls="aStand")
m.polygon("terrain", "box1", rounded_box(2660, 335, 50, 50), origin=(2660, 335), cls="aToyBlock")

# ---- front: the lever's base, pebbles, flowers ----
back(origin=(1290, 16), cls="aLeverBase", layer="front")
import random
rnd = random.Random(4)
for x in list(range(30, 760, 90)) + list(range(1010, 1090, 60)) + list(range(2560, 2990, 85)):
    back(pebble(x + rnd.uniform(-15, 15), rnd.uniform(392, 410), rnd.uniform(10, 16), rnd.uniform(6, 9)),
         layer="front", look="stone", fill="#FFA8774A", line="#FF8A5C36")
for x in (240, 360, 640, 1030, 1120, 1300, 2090, 2620, 2850, 2900):
    y = {1120: 320, 1300: 198, 2090: DECK}.get(x, G)
    back(origin=(x, y - 8), cls="aFlower", layer="front")

# ---- goals ----
m.point("goals", "lever1", 1290, 22, "aLever")
m.point("goals", "killer1", 826, 395, "aSpikes")
flags = [("checkPoint1", 1030, G - 14), ("checkPoint2", 1370, DECK - 14), ("checkPoint3", 2090, DECK - 14),
         ("exit", 2930, G - 14)]
for name, x, y in flags:
    m.point("goals", name, x, y, "aExit" if name == "exit" else "aCheckPoint")
silver = [(230, 340), (300, 312), (370, 338), (700, 185), (760, 225), (850, 290), (1130, 300), (1210, 260),
          (1285, 220), (1380, 180), (1620, 10), (2200, 20), (2290, 120), (2450, 250), (2520, 255), (2680, 250),
          (2880, 245)]
for i, (x, y) in enumerate(silver):
    m.point("goals", "silverStar%d" % (i + 1), x, y, "aSilverStar")
gold = [(625, 200), (1530, -60), (1830, -35), (2801, 215)]
for i, (x, y) in enumerate(gold):
    m.point("goals", "goldStar%d" % (i + 1), x, y, "aGoldStar")

m.point("player", "playerMC", 80, G - 14, "playerMC")
m.save(os.path.join("assets", "levels", "level_04.tmj"))
