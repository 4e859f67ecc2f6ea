#!/usr/bin/env python3
"""Writes assets/levels/level_19.tmj: the race at dusk.

The spiked ball waits up the slope behind the start; after the countdown it rolls after the
player down the valley, over the slots and pits the player must jump, to the flag and on
through the right wall into the basin beyond. Run from the repository root:
python3 tools/levelgen/level19.py. Level pixels, y down; the frame is 3200 x 540 from y -120.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, smooth, stars, ellipse_pts, sign  # noqa: E402

W, TOP, BOTTOM = 3200, -120, 420
DEEP = 470                      # the land's underside, below the fall line

# The race course, left to right: (x, ground y). Pieces break at the slots; pits are dips
# narrow enough for the big ball to roll across and too wide for the player to roll over.
SLOT = 46
DROP = 14                       # the far side of every slot and pit is lower: the big ball lands, not bumps
PIT_DEPTH = 50
course = [
    (-40, 120), (0, 140), (120, 200), (260, 270), (380, 326),   # the killer's slope
    (460, 332), (700, 330), (860, 322), (1000, 316),            # the start straight, rising
]
SLOT1 = 1060
course1_end = [(SLOT1, 316)]
course2 = [(SLOT1 + SLOT, 316 + DROP), (1200, 326), (1400, 318), (1600, 320), (1700, 316)]
PIT1 = (1768, 1814)             # a gold star's pit
course2b = [(1819 + 10, 316), (1900, 326), (2000, 322), (2100, 316), (2160, 316)]
SLOT2 = 2160
course3 = [(SLOT2 + SLOT, 316 + DROP), (2300, 320)]
PIT2 = (2368, 2414)
course3b = [(2419 + 10, 320), (2500, 330), (2600, 326), (2800, 330), (3000, 330), (3200, 330)]
# Beyond the right wall the ball rolls down into a basin and stays there, out of sight.
beyond = [(3260, 334), (3400, 400), (3500, 404), (3560, 380), (3600, 250)]


def ground(x):
    """The ground's y under x on the course (the pits' floors aside)."""
    pts = course + course1_end + course2 + course2b + course3 + course3b
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1 and x1 > x0:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


K_X = int(os.environ.get("K_X", "200"))   # the killer's start on its slope


def pit(x0, x1, y):
    """A square-sided dip: the floor PIT_DEPTH below the near lip; the far lip DROP lower, a wall of 34 px to jump."""
    return [(x0, y), (x0, y + PIT_DEPTH), (x1, y + PIT_DEPTH)]



def land(m, name, top, x_left, x_right, fill, line):
    pts = list(top) + [(x_right, DEEP), (x_left, DEEP)]
    m.poly(m.terrain, name, pts, origin=(top[0][0], top[0][1]), look="grass", fill=fill, line=line)


m = Map(W, BOTTOM - TOP)
m.decor_layer, m.terrain, front, goals, actors, regions = m.add_layers(
    "decor", "terrain", "front", "goals", "player", "regions")

# ---- decor: the dusk hills behind, lanterns and dead trees along the road ----
HILL_FAR, HILL_NEAR = "#FF5B4A7A", "#FF46385F"
for x0, w, h, fill in [(-100, 900, 170, HILL_FAR), (600, 1100, 210, HILL_FAR), (1500, 900, 150, HILL_FAR),
                       (2200, 1200, 200, HILL_FAR), (200, 700, 110, HILL_NEAR), (1200, 800, 130, HILL_NEAR),
                       (2500, 900, 120, HILL_NEAR)]:
    base = 400
    pts = [(x0 + w * i / 16, base - h * math.sin(math.pi * i / 16) ** 1.5) for i in range(17)]
    m.back(m.decor_layer, pts + [(x0 + w, 430), (x0, 430)], (x0, base), fill=fill, line="#00000000")


def tree(x, ground, h):
    """A bare tree, dark against the sky."""
    c = "#FF2E2440"
    m.back(m.decor_layer, [(x - 4, ground + 4), (x - 3, ground - h), (x + 3, ground - h), (x + 4, ground + 4)], (x, ground),
           fill=c, line=c)
    for dx, dy, s in [(-1, 0.55, -1), (1, 0.7, 1), (-1, 0.85, -1)]:
        y = ground - h * dy
        m.back(m.decor_layer, [(x, y), (x + s * h * 0.35, y - h * 0.3), (x + s * h * 0.35 + s * 3, y - h * 0.28),
                               (x + s * 2, y + 5)], (x, y), fill=c, line=c)


for x, h in [(470, 90), (1240, 110), (1930, 80), (2560, 100), (3080, 90)]:
    tree(x, ground(x), h)

# ---- the land ----
GRASS, GRASS_LINE = "#FF7B5B8C", "#FF3B2B4E"     # the grass at dusk: violet-green
top1 = smooth(course, 3) + course1_end
land(m, "land1", top1, -40, SLOT1, GRASS, GRASS_LINE)
top2 = smooth(course2, 3) + pit(*PIT1, 316) + smooth(course2b, 3)
land(m, "land2", top2, SLOT1 + SLOT, SLOT2, GRASS, GRASS_LINE)
top3 = course3 + pit(*PIT2, 320) + smooth(course3b + beyond, 3)
land(m, "land3", top3, SLOT2 + SLOT, 3600, GRASS, GRASS_LINE)

# Spikes down in the slots, so a miss is seen for what it is.
for x in (SLOT1, SLOT2):
    m.point(front, "back%d" % (m.decor + 1), x - 1, 430, "aSpikes")
    m.decor += 1

for x in (640, 1400, 2050, 2900):
    g = ground(x)
    m.point(front, "back%d" % (m.decor + 1), x, g, "aDuskLantern")
    m.decor += 1
sign(m, front, 520, ground(520), "danger")

# ---- the killer and the countdown ----
m.point(actors, "killer1", K_X, ground(K_X) - 38, "aKillerBall")
m.point(actors, "go", 315, 210, "go_321")

# ---- goals ----
row = lambda xs, h=28: [(x, ground(x) - h) for x in xs]
silver = (row([560, 600, 640])                              # the start straight
          + [(1062, 248)]                                   # the tapped jump over the first slot
          + row([1300, 1450, 1600])                         # along the middle
          + [(1791, 268)]                                   # over the first pit
          + row([1950, 2050])
          + [(2184, 248)]                                   # over the second slot
          + [(2391, 272)]                                   # over the second pit
          + row([2600, 2700, 2800]))                        # the run to the flag
stars(m, goals, "silverStar", silver)
gold = [(1098, 206),                # high over the first slot: a held jump from the lip
        (1791, 316 + PIT_DEPTH - 18),   # down in the first pit
        (2200, 206),                # high over the second slot
        (2391, 320 + PIT_DEPTH - 18)]   # down in the second pit
stars(m, goals, "goldStar", gold)
m.point(goals, "exit", 3000, ground(3000) - 14, "aExit")
m.point(actors, "playerMC", 470, ground(470) - 14, "playerMC")
m.rect(regions, "levelFrame", 0, TOP, W, BOTTOM - TOP)
m.rect(regions, "gallery", 0, TOP + 40, 630, 420)

m.save(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_19.tmj"))
print("wrote assets/levels/level_19.tmj")
