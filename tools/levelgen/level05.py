#!/usr/bin/env python3
"""Writes assets/levels/level_05.tmj: the quarry (boxes on ropes, two lifts, the stamping hammers).

Run from the repository root: python3 tools/levelgen/level05.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmjabs import Map, bush, curve, pebble, rounded_box  # noqa: E402

RIM = 71         # the quarry's rim: level with a lift's plank at the top of its run (y 79)
PIT = 367        # the pit floor: level with a lift's plank at the bottom of its run (y 375)
BOTTOM = 470
m = Map(3200, height=600, top=-180)
rnd = random.Random(5)

back = m.back

def bumpy(x0, x1, y, step=40, amp=0.0):
    """A top edge from x0 to x1 at y (amp > 0 makes it uneven; resting balls would roll)."""
    pts, x = [], x0
    while x < x1:
        pts.append((x, y + rnd.uniform(-amp, amp) if x0 < x < x1 else y))
        x += step
    pts.append((x1, y))
    return pts

# ---- decor: the far quarry face, the cranes' jibs, the hammer house, the lifts' towers ----
back([(1240, PIT + 40), (1290, 150), (1420, 110), (1600, 140), (1800, 95), (2050, 120), (2250, 100),
      (2420, 140), (2470, PIT + 40)], look="stone", fill="#FFB9B2A6", line="#FF8F8880")
for x, w, h in ((150, 80, 26), (700, 60, 22), (2700, 90, 30), (3020, 70, 24)):
    back(bush(x, RIM, w, h), fill="#FF5DBE3A", line="#FF2F7D22")
back(origin=(420, -95), cls="aQuarryJib")
back(origin=(1560, 190), cls="aQuarryJib")
back(origin=(2090, -10), cls="aHammerHouse")
back(origin=(1310, -20), cls="aLiftTower")
back(origin=(2400, -20), cls="aLiftTower")
back(origin=(40, RIM), cls="aQuarrySign")

# ---- terrain ----
TUNNEL_TOP = RIM - 46   # both tunnels are 46 px high: the ball rolls through, no jump fits
def hump(x0, x1, top):
    """A rock hump standing on the rim over a tunnel: its underside is the tunnel's roof."""
    n, pts = 10, []
    for i in range(n + 1):
        t = i / n
        pts.append((x0 + (x1 - x0) * t, TUNNEL_TOP - (TUNNEL_TOP - top) * (4 * t * (1 - t)) ** 0.6
                    + rnd.uniform(-2, 2) * (0 < i < n)))
    return pts

# The rim where the level starts, down to the cliff beside the first lift's shaft.
land1 = bumpy(-10, 1250, RIM) + [(1250, BOTTOM), (-10, BOTTOM)]
m.polygon("terrain", "land1", land1, look="grass")
# The pit floor with its pool and a spike dip, the hammer walk, under the second lift's shaft
# (out of reach: below the fall line) to the far rim and the exit.
POOL0, POOL1, POOL_Y = 1470, 1650, PIT + 50
land2 = [(1370, PIT)] + bumpy(1370, POOL0, PIT)[1:] + [(POOL0 + 10, POOL_Y), (POOL1 - 10, POOL_Y), (POOL1, PIT)]
land2 += bumpy(POOL1, 1760, PIT)[1:] + [(1768, PIT + 22), (1832, PIT + 22), (1840, PIT)]
# Between the hammers the walk dips a little, so that a waiting ball rests out of their way.
def dip(cx, w=64, d=9):
    return [(cx - w / 2 + w * i / 8, PIT + d * (1 - (2 * i / 8 - 1) ** 2)) for i in range(9)]
land2 += dip(1905) + dip(2025) + dip(2155) + [(2340, PIT), (2340, 440), (2460, 440), (2460, RIM)] + bumpy(2460, 3210, RIM)[1:]
land2 += [(3210, BOTTOM), (1370, BOTTOM)]
m.polygon("terrain", "land2", land2, look="stone")
# The hump over the first tunnel runs on as a roof over the first lift's shaft and a wall on
# its far side, which leaves a door only at the foot: the pit is reached by the lift.
HUMP1 = hump(780, 1160, -50)
land3 = [p for p in HUMP1 if p[0] < 1120] + [(1150, -62), (1400, -62), (1400, PIT - 40), (1370, PIT - 40),
                                             (1370, -30), (1180, -30), (1160, TUNNEL_TOP)]
m.polygon("terrain", "land3", land3, look="stone")
land4 = hump(2700, 3000, -30)
m.polygon("terrain", "land4", land4, look="grass")

# ---- the named moving pieces ----
def block(name, cx, cy):
    m.polygon("terrain", name, rounded_box(cx, cy, 40, 40), origin=(cx, cy), cls="aQuarryBlock")

block("box1", 420, 15)            # hangs 85 px below (420, -95): its rope ring 25 px above its middle
block("box2", 1560, 300)          # over the pool, from (1560, 190)
m.polygon("terrain", "lift1", rounded_box(1310, 79, 120, 16), origin=(1310, 79), cls="aQuarryLift")
m.polygon("terrain", "lift2", rounded_box(2400, 375, 120, 16), origin=(2400, 375), cls="aQuarryLift")

def hammer(name, x, y):
    # The origin is the rod's middle; the head's face is 160 px below it.
    t = [(-7, -150), (7, -150), (7, 120), (26, 120), (26, 160), (-26, 160), (-26, 120), (-7, 120)]
    m.polygon("terrain", name, [(x + dx, y + dy) for dx, dy in t], origin=(x, y), cls="aHammer")

# Three hammers, out of step: the first at the top of its stroke, the second half way, the
# third at the bottom.
hammer("hammer1", 1960, 155)
hammer("hammer2", 2090, 193)
hammer("hammer3", 2220, 232)

# ---- the tunnels: the passage behind, the cover over it ----
for x0, x1 in ((780, 1160), (2700, 3000)):
    m.rect("decor", m.back_name(), x0, TUNNEL_TOP, x1 - x0, RIM - TUNNEL_TOP, cls="aTunnel")
def cover(name, pts):
    m.polygon("front", name, pts + [(pts[-1][0], RIM + 4), (pts[0][0], RIM + 4)], origin=pts[0], look="stone")
cover("tunel1", [(p[0], p[1] + 4) for p in HUMP1])
cover("tunel2", [(p[0], p[1] + 4) for p in land4])

# ---- goals and objects ----
m.point("goals", "killer1", 1776, PIT + 22, "aSpikes")
m.rect("goals", "water1", POOL0 + 6, PIT + 12, POOL1 - POOL0 - 12, POOL_Y - PIT - 12, look="water")
# The levers ride the lifts, each 20 px left of its middle, on the base drawn on the plank.
m.point("goals", "lever1", 1290, RIM - 6, "aLever")
m.point("goals", "lever2", 2380, PIT - 6, "aLever")
flags = [("checkPoint1", 660, RIM - 14), ("checkPoint2", 1700, PIT - 14), ("checkPoint3", 2600, RIM - 14),
         ("exit", 3100, RIM - 14)]
for name, x, y in flags:
    m.point("goals", name, x, y, "aExit" if name == "exit" else "aCheckPoint")
silver = [(200, 50), (260, 50), (320, 50), (860, 40), (920, 40), (980, 40), (1040, 40), (1100, 40),
          (1420, 345), (1700, 340), (1880, 345), (2025, 345), (2155, 345), (2280, 345), (2320, 345),
          (2700, 50), (2800, 50), (2900, 50)]
gold = [(420, -60), (1560, 215), (2155, 300), (2440, -40)]
m.stars(silver, gold)
m.point("player", "playerMC", 60, RIM - 14, "playerMC")
m.rect("regions", "gallery", 1700, 0, 630, 420)
m.save(os.path.join("assets", "levels", "level_05.tmj"))
