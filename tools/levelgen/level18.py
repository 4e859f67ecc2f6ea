#!/usr/bin/env python3
"""Writes assets/levels/level_18.tmj: the mountain pass flown by helicopter.

The map is the source of truth; this script is how it was first laid out. Edit the numbers
here and run it again (python3 tools/levelgen/level18.py), or edit the .tmj in Tiled.
Coordinates are level pixels, y down; the view keeps y 0..420 (no vertical follow).
"""
import json
import math
import os

objects = {"decor": [], "terrain": [], "front": [], "goals": [], "player": [], "regions": []}
next_id = [1]


def obj(layer, name, x, y, cls="", points=None, props=None, **extra):
    o = {"id": next_id[0], "name": name, "type": cls, "x": x, "y": y, "rotation": 0, "visible": True,
         "width": 0, "height": 0}
    next_id[0] += 1
    if points is not None:
        o["polygon"] = [{"x": round(px - x, 2), "y": round(py - y, 2)} for px, py in points]
    if props:
        o["properties"] = [{"name": k, "type": t, "value": v} for k, (t, v) in props.items()]
    o.update(extra)
    objects[layer].append(o)
    return o


def point(layer, name, cls, x, y):
    return obj(layer, name, x, y, cls, point=True)


def rect(layer, name, x, y, w, h, cls="", props=None):
    return obj(layer, name, x, y, cls, props=props, width=w, height=h)


look = lambda v: {"look": ("string", v)}
ROCK = {"look": ("string", "earth"), "fill": ("color", "#FF9C8F86"), "line": ("color", "#FF5A4F4A")}

# ---- the numbers the level is built around ----
GROUND = 360
HELI_Y = GROUND - 39.25            # the helicopter's origin: its skids stand on the ground
HELI1_X, HELI2_X = 130, 2330       # where it parks, and the middle of the second pad
DOCK = HELI_Y + 17.25              # the ledge in front of the cabin: level with its floor
CEIL, FLOOR = 140, 340             # the slot through the pass
GATE_X, GATE_LEN = 1990, 100

decor_n = [0]


def back(layer, x, y, cls="", points=None, props=None):
    decor_n[0] += 1
    if points is None:
        return point(layer, "back%d" % decor_n[0], cls, x, y)
    return obj(layer, "back%d" % decor_n[0], x, y, cls, points, props)


# ---- decor: far peaks with snow, pines ----
def peak(cx, base, half, height, alpha):
    top = (cx, base - height)
    back("decor", cx, base, points=[(cx - half, base), top, (cx + half, base)],
         props={"fill": ("color", "#%02XA9B8C8" % int(alpha * 255)), "line": ("color", "#00000000")})
    s = 0.28
    back("decor", cx, base - height, points=[(cx - half * s, base - height * (1 - s)), top, (cx + half * s, base - height * (1 - s)),
                                             (cx + half * s * 0.4, base - height * (1 - s * 0.8)), (cx, base - height * (1 - s * 0.65)),
                                             (cx - half * s * 0.5, base - height * (1 - s * 0.85))],
         props={"fill": ("color", "#%02XFFFFFF" % int(alpha * 255)), "line": ("color", "#00000000")})


for cx, base, half, h, a in [(420, 360, 260, 250, 0.55), (980, 380, 320, 300, 0.5), (1500, 380, 280, 270, 0.55),
                             (2250, 360, 300, 280, 0.5), (2850, 360, 280, 240, 0.55)]:
    peak(cx, base, half, h, a)


def pine(x, ground, h):
    back("decor", x, ground, points=[(x - 3, ground + 4), (x - 3, ground - h * 0.3), (x + 3, ground - h * 0.3), (x + 3, ground + 4)],
         props=look("wood"))
    for k in range(3):
        w = h * (0.36 - k * 0.08)
        y0 = ground - h * (0.22 + k * 0.24)
        back("decor", x, y0, points=[(x - w, y0), (x, y0 - h * 0.42), (x + w, y0)],
             props={"fill": ("color", "#FF2F8A4A"), "line": ("color", "#FF1D5A30")})


for x, g, h in [(250, DOCK, 70), (600, 318, 60), (2560, GROUND, 80), (2660, GROUND, 64), (3080, GROUND, 76)]:
    pine(x, g, h)

# ---- terrain ----
# land1: the pad by the left wall, the dock in front of the cabin, a wall too high to jump, the
# first peak, and the cliff down into the lake.
land1 = [(-10, GROUND), (205, GROUND), (205, DOCK), (560, DOCK), (572, DOCK - 8), (580, DOCK - 60), (586, 205),
         (600, 190), (640, 182), (680, 176), (715, 172), (745, 174), (770, 184), (800, 210), (830, 250), (855, 295),
         (875, 335), (888, 372), (896, 440), (-10, 440)]
obj("terrain", "land1", -10, GROUND, points=land1, props=look("grass"))
# land2: the ice spire in the lake, and low rocks further on, joined under the water.
land2 = [(1110, 440), (1140, 392), (1158, 335), (1172, 290), (1186, 256), (1200, 238), (1218, 230), (1240, 230),
         (1258, 238), (1272, 262), (1284, 300), (1298, 350), (1318, 400), (1340, 440), (1400, 440), (1420, 404),
         (1448, 390), (1480, 394), (1505, 410), (1520, 440), (1520, 452), (1110, 452)]
obj("terrain", "land2", 1110, 440, points=land2, props=ROCK)
# land3: the floor of the slot, the second pad, the run to the flag.
land3 = [(1600, 440), (1608, 400), (1618, 362), (1632, 345), (1650, FLOOR), (2040, FLOOR), (2062, 346), (2085, 356),
         (2110, GROUND), (2560, GROUND), (2720, GROUND), (2760, 352), (2800, 346), (2840, 346), (2880, 352),
         (2920, GROUND), (3210, GROUND), (3210, 460), (1600, 460)]
obj("terrain", "land3", 1600, 440, points=land3, props=look("grass"))
# land4: the rock over the slot, too tall to fly over.
land4 = [(1640, -1400), (2010, -1400), (2010, 112), (1992, CEIL), (1662, CEIL), (1640, 118)]
obj("terrain", "land4", 1640, CEIL, points=land4, props=ROCK)

# The gates close the slot's far end: one hangs from the rock, one stands on the floor.
obj("terrain", "gate1", GATE_X, CEIL, "aPassGateDown",
    points=[(GATE_X - 8, CEIL), (GATE_X + 8, CEIL), (GATE_X + 8, CEIL + GATE_LEN - 4), (GATE_X + 4, CEIL + GATE_LEN),
            (GATE_X - 4, CEIL + GATE_LEN), (GATE_X - 8, CEIL + GATE_LEN - 4)])
obj("terrain", "gate2", GATE_X, FLOOR, "aPassGateUp",
    points=[(GATE_X - 8, FLOOR), (GATE_X - 8, FLOOR - GATE_LEN + 4), (GATE_X - 4, FLOOR - GATE_LEN),
            (GATE_X + 4, FLOOR - GATE_LEN), (GATE_X + 8, FLOOR - GATE_LEN + 4), (GATE_X + 8, FLOOR)])
point("terrain", "lever1", "aLever", 270, DOCK - 10)
point("terrain", "helicopter1", "aHelicopter", HELI1_X, HELI_Y)
point("terrain", "killer1", "aIceSpikes", 1229, 232)
point("terrain", "killer2", "aIcicles", 1790, CEIL)
rect("terrain", "water1", 880, 382, 760, 70, "aWater")

# Strata and cracks on the overhang, so that it reads as rock.
STRATA = {"fill": ("color", "#FF857970"), "line": ("color", "#00000000")}
for x0, y0, w, tilt in [(1660, 30, 170, 6), (1850, 60, 140, -5), (1700, 95, 230, 4), (1670, -20, 120, -3), (1880, 10, 110, 5)]:
    back("front", x0, y0, points=[(x0, y0), (x0 + w, y0 + tilt), (x0 + w - 8, y0 + tilt + 5), (x0 + 6, y0 + 6)], props=STRATA)
for x0, y0 in [(1760, 112), (1935, 80)]:
    back("front", x0, y0, points=[(x0, y0), (x0 + 9, y0 + 14), (x0 + 4, y0 + 22), (x0 + 12, y0 + 28), (x0 + 7, y0 + 30),
                                   (x0 - 1, y0 + 21), (x0 + 4, y0 + 14), (x0 - 3, y0 + 2)], props=STRATA)

# The pads: plates drawn over the ground, and the regions the level turns into pad sensors.
back("front", HELI1_X + 25, GROUND, "aHeliPad")
back("front", HELI2_X + 25, GROUND, "aHeliPad")
rect("regions", "pad1", HELI1_X - 75, GROUND - 6, 190, 12)
rect("regions", "pad2", HELI2_X - 125, GROUND - 6, 290, 12)
# A sign by the lever: an arrow pointing at the gates far ahead.
back("front", 300, DOCK, points=[(297, DOCK + 4), (297, DOCK - 40), (303, DOCK - 40), (303, DOCK + 4)], props=look("wood"))
back("front", 300, DOCK - 46, points=[(280, DOCK - 54), (310, DOCK - 54), (310, DOCK - 60), (324, DOCK - 47), (310, DOCK - 34),
                                      (310, DOCK - 40), (280, DOCK - 40)], props=look("wood"))

# ---- goals ----
silver = [(390, DOCK - 14), (430, DOCK - 14), (470, DOCK - 14),        # along the dock
          (166, 230),                                                  # straight up from the pad
          (600, 120), (720, 95), (840, 115),                           # over the first peak
          (980, 140), (1090, 115),                                     # over the lake
          (1230, 70),                                                  # high over the spikes
          (1420, 185), (1550, 245),                                    # down toward the slot
          (1700, 282), (1790, 282), (1880, 282),                       # through the slot
          (2120, 262), (2372, 225),                                    # out of the gates, down to the pad
          (2680, GROUND - 14), (2820, 332)]                            # the walk to the flag
for i, (x, y) in enumerate(silver, 1):
    point("goals", "silverStar%d" % i, "aSilverStar", x, y)
gold = [(1262, 120),   # low over the spike tips
        (1790, 230),   # up under the icicles
        (2430, 70)]    # high over the second pad
for i, (x, y) in enumerate(gold, 1):
    point("goals", "goldStar%d" % i, "aGoldStar", x, y)
point("goals", "checkPoint1", "aCheckPoint", 530, DOCK - 14)
point("goals", "checkPoint2", "aCheckPoint", 2600, GROUND - 14)
point("goals", "exit", "aExit", 3010, GROUND - 14)
point("player", "playerMC", "playerMC", 330, DOCK - 14)
rect("regions", "levelFrame", 0, 0, 3200, 420)
# What the gallery shows of the level: the slot, its icicles and the gates.
rect("regions", "gallery", 1640, 0, 500, 420)

layers = []
for i, name in enumerate(["decor", "terrain", "front", "goals", "player", "regions"], 1):
    layers.append({"id": i, "name": name, "type": "objectgroup", "draworder": "index", "opacity": 1, "visible": True,
                   "x": 0, "y": 0, "objects": objects[name]})
tmj = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
       "renderorder": "right-down", "infinite": False, "compressionlevel": -1, "width": 107, "height": 14,
       "tilewidth": 30, "tileheight": 30, "nextlayerid": len(layers) + 1, "nextobjectid": next_id[0],
       "tilesets": [], "layers": layers}
out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_18.tmj")
with open(out, "w") as f:
    json.dump(tmj, f, indent=1)
    f.write("\n")
print("wrote", os.path.normpath(out))
