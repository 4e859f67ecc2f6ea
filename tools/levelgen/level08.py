#!/usr/bin/env python3
"""Level 8: the skull cave. Writes assets/levels/level_08.tmj.

    python3 tools/levelgen/level08.py

One cave from the start to its mouth: the rock is one piece (`land1`), floor, back wall and
ceiling, so the only way out is the jaw-shaped double gate in the rock tooth near the end.
Its three lamps light one by one as the three gold stars are taken, and the gate opens when
all three burn: the wooden skull pushed under the first star, a held jump high over the
bottomless pit for the second, the climb over the stalagmites to the shelf beside the gate
for the third. The exit stands outside, in daylight.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, ellipse_pts, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_08.tmj")
W = 3000
G = 360          # the cave floor
BOTTOM = 470
TOP = -40        # the rock above the view
CEIL = 62        # the ceiling's underside between stalactites
WALL_X = 46      # the cave's back wall at the start
# The skull: drawn 64 wide and 56 tall, built at SKULL_SCALE of that (light enough to push), centred.
SKULL_X, SKULL_SCALE = 430, 0.7
SKULL_W, SKULL_H = 64 * SKULL_SCALE, 56 * SKULL_SCALE
# The step the skull cannot be pushed up, the bottomless pit and the shelf floor round it.
STEP_X, HIGH = 900, 315
PIT = (1250, 1420)
DOWN_X = 1700
# The stalagmites: low, high, low.
MOUND = [(1890, 1950, 310), (1950, 2050, 260), (2050, 2090, 310)]
# The rock tooth that holds the gate, the shelf on its left face, the cave mouth.
TOOTH = (2215, 2290)
DOOR_X = 2252.5
DOOR_TOP = 220
SHELF = (2118, 200)        # left end, top
MOUTH_X = 2480
# Cave colours (the rock is earth: it feels like ground).
ROCK = "#FF7D6656"
ROCK_LINE = "#FF3E3029"
BACK = "#FF4A3C3A"
BACK_LINE = "#FF2E2424"


def stalactite(x, w, depth):
    """Points of a hanging point along the ceiling, right to left (the ceiling runs leftward)."""
    return [(x + w / 2, CEIL), (x + w / 5, CEIL + depth * 0.7), (x, CEIL + depth), (x - w / 5, CEIL + depth * 0.7), (x - w / 2, CEIL)]


def land():
    pts = [(-30, TOP), (W + 30, TOP)]
    # Right of the mouth there is only sky; the ceiling's end comes down to meet the cave.
    pts += [(MOUTH_X + 40, TOP)] if False else []
    ceiling = []   # right to left
    ceiling += smooth([(MOUTH_X + 50, TOP), (MOUTH_X + 40, 20), (MOUTH_X + 10, 70), (MOUTH_X - 30, 92), (MOUTH_X - 90, 88)], 4)
    ceiling += [(2400, 84), (2360, 104), (2330, 82)]
    # The tooth: down to the gate's lintel, the shelf on its left face.
    ceiling += [(TOOTH[1] + 6, 76), (TOOTH[1], 110), (TOOTH[1], DOOR_TOP - 6), (TOOTH[1] - 6, DOOR_TOP),
                (TOOTH[0] + 6, DOOR_TOP), (TOOTH[0], DOOR_TOP - 4), (SHELF[0] + 10, DOOR_TOP - 4),
                (SHELF[0], SHELF[1] + 8), (SHELF[0] + 4, SHELF[1]), (TOOTH[0] - 20, SHELF[1]), (TOOTH[0], SHELF[1] - 8),
                (TOOTH[0], 120), (TOOTH[0] - 8, 86), (TOOTH[0] - 30, 66)]
    for x, w, d in [(1990, 40, 40), (1820, 60, 58), (1640, 36, 34), (1530, 50, 44), (1140, 44, 50),
                    (1010, 30, 30), (870, 56, 60), (560, 40, 36), (330, 60, 56), (190, 30, 28)]:
        ceiling += stalactite(x, w, d)
    ceiling += [(WALL_X + 40, CEIL - 2), (WALL_X + 8, 90)]
    pts = [(-30, TOP), (MOUTH_X + 50, TOP)] + ceiling[1:]
    # The back wall down to the floor.
    pts += smooth([(WALL_X + 8, 90), (WALL_X, 160), (WALL_X + 6, 250), (WALL_X, G - 30), (WALL_X + 20, G)], 3)[1:]
    # The floor, left to right.
    floor = [(WALL_X + 20, G), (STEP_X - 6, G), (STEP_X - 2, G - 20), (STEP_X, HIGH + 6), (STEP_X + 8, HIGH)]
    floor += [(PIT[0] - 4, HIGH), (PIT[0], HIGH + 8), (PIT[0] + 6, 400), (PIT[0] + 10, BOTTOM - 12),
              (PIT[1] - 10, BOTTOM - 12), (PIT[1] - 4, 400), (PIT[1], HIGH + 8), (PIT[1] + 4, HIGH)]
    floor += smooth([(DOWN_X - 40, HIGH), (DOWN_X, HIGH + 4), (DOWN_X + 30, G - 16), (DOWN_X + 70, G)], 3)[1:]
    # The stalagmites: near-vertical faces of 50, flat tops to stand on.
    (a0, a1, at), (b0, b1, bt), (c0, c1, ct) = MOUND
    floor += [(a0 - 4, G), (a0, at + 6), (a0 + 6, at), (b0, at), (b0, bt + 6), (b0 + 6, bt), (b1 - 6, bt), (b1, bt + 6),
              (b1, ct), (c1 - 6, ct), (c1, ct + 6), (c1 + 4, G)]
    floor += [(MOUTH_X + 60, G)] + smooth([(MOUTH_X + 60, G), (2640, G - 4), (2720, G - 2), (2780, G)], 3)[1:]
    floor += [(W + 30, G), (W + 30, BOTTOM), (-30, BOTTOM)]
    pts += floor[1:]
    return pts


def skull_outline():
    """The skull's silhouette about its centre: dome, cheekbones, the jaw flat on the ground."""
    hw, hh, k = 32, 28, SKULL_SCALE
    # A broad, flat crown, so that the ball can stand on it.
    dome = [(hw * math.cos(math.radians(a)), -28 * math.sin(math.radians(a)) ** 0.22) for a in range(180, -1, -15)]
    pts = dome + [(hw, 8), (hw - 4, 18), (hw - 6, hh - 3), (hw - 9, hh), (-hw + 9, hh), (-hw + 6, hh - 3), (-hw + 4, 18), (-hw, 8)]
    return [(x * k, y * k) for x, y in pts]


def gate_outline(upper):
    """A steel leaf 22 wide, 70 long from its hinge, with three teeth at its free end."""
    if upper:
        return [(-11, -2), (11, -2), (11, 60), (7, 70), (3.5, 60), (0, 70), (-3.5, 60), (-7, 70), (-11, 60)]
    return [(-11, 2), (-11, -60), (-7, -70), (-3.5, -60), (0, -70), (3.5, -60), (7, -70), (11, -60), (11, 2)]


def build():
    m = Map(W)
    decor, terrain, front, goals, player, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "regions")

    # ---- decor: the cave's back wall, its light, bones and crystals ----
    m.back(decor, [(0, -10), (MOUTH_X + 30, -10), (MOUTH_X + 30, 60), (MOUTH_X - 20, 120), (MOUTH_X, 250), (MOUTH_X - 30, G + 10),
                   (0, G + 10)], (0, 0), fill=BACK, line=BACK_LINE)
    # Lighter patches of rock in the back wall.
    for cx, cy, rx, ry in [(260, 200, 90, 50), (700, 150, 120, 40), (1330, 230, 70, 90), (1900, 170, 110, 45)]:
        m.back(decor, ellipse_pts(cx, cy, rx, ry, 14), (cx, cy), fill="#FF574845", line="#FF574845")
    # A shaft of daylight from a crack over the pit, and glowing crystals.
    m.back(decor, [(1310, 60), (1350, 60), (1420, 420), (1250, 420)], (1330, 60), fill="#FFFFF3C0", line="#00FFFFFF",
           props={"alpha": ("float", 0.12)})
    for cx, cy, s in [(150, G - 4, 1), (980, HIGH - 4, 0.8), (1620, HIGH - 4, 1.1), (2140, G - 4, 0.9)]:
        for dx, h, lean in [(-7, 20, -0.3), (0, 30, 0), (7, 16, 0.35)]:
            x = cx + dx * s
            m.back(decor, [(x - 4 * s, cy + 2), (x + lean * h * s, cy - h * s), (x + 4 * s, cy + 2)], (x, cy), fill="#FF8FE3F0", line="#FF2F8BA8")
    # Bones on the floor.
    for bx, by, rot in [(640, G - 3, 8), (1520, HIGH - 3, -10), (2420, G - 3, 4)]:
        m.back(decor, [(bx - 14, by - 2), (bx + 14, by - 2), (bx + 14, by + 2), (bx - 14, by + 2)], (bx, by), fill="#FFF2EAD6", line="#FF8C7F66")
        for ex in (-15, 15):
            m.back(decor, ellipse_pts(bx + ex, by - 2, 3, 3, 8), (bx + ex, by - 2), fill="#FFF2EAD6", line="#FF8C7F66")
            m.back(decor, ellipse_pts(bx + ex, by + 2, 3, 3, 8), (bx + ex, by + 2), fill="#FFF2EAD6", line="#FF8C7F66")
    # A warning mark on the wall before the pit: a painted skull.
    m.back(decor, ellipse_pts(1200, 200, 16, 14, 14), (1200, 200), fill="#FFE8344A", line="#FF7A1422")
    for ex in (-6, 6):
        m.back(decor, ellipse_pts(1200 + ex, 199, 4, 4, 8), (1200 + ex, 199), fill=BACK, line=BACK)
    m.back(decor, [(1192, 210), (1208, 210), (1205, 220), (1195, 220)], (1200, 214), fill="#FFE8344A", line="#FF7A1422")

    # ---- the rock ----
    m.poly(terrain, "land1", land(), (0, 0), look="earth", fill=ROCK, line=ROCK_LINE)

    # ---- moving pieces ----
    m.poly(terrain, "skull1", [(SKULL_X + x, G - SKULL_H / 2 + y) for x, y in skull_outline()], (SKULL_X, G - SKULL_H / 2 - 0.05),
           cls="aSkull")
    m.poly(terrain, "gate1", [(DOOR_X + x, DOOR_TOP + y) for x, y in gate_outline(True)], (DOOR_X, DOOR_TOP), cls="aGateUpper")
    m.poly(terrain, "gate2", [(DOOR_X + x, G + y) for x, y in gate_outline(False)], (DOOR_X, G), cls="aGateLower")

    # ---- front: the lamps on the tooth, grass outside ----
    for n, y in enumerate((96, 132, 168), 1):
        m.point(front, "starShow%d" % n, DOOR_X, y, "aStarShow")
    for gx in range(MOUTH_X + 80, W, 70):
        m.back(front, [(gx - 9, G + 2), (gx - 5, G - 9), (gx - 2, G - 2), (gx + 1, G - 12), (gx + 4, G - 2), (gx + 7, G - 8), (gx + 10, G + 2)],
               (gx, G), fill="#FF71CF3F", line="#FF3F9B2C")

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 1050, HIGH - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", 1800, G - 14, "aCheckPoint")
    m.point(goals, "exit", 2860, G - 14, "aExit")
    stars(m, goals, "silverStar", [
        (200, 340), (250, 340), (300, 340),          # the start
        (560, 340), (610, 340),                      # the skull's way
        (930, 290),                                  # up the step
        (1100, 295), (1150, 295),                    # before the pit
        (1480, 295), (1530, 295), (1580, 295),       # after it
        (1740, 330),                                 # down
        (1920, 285), (2000, 235), (2070, 285),       # over the stalagmites
        (2180, 340),                                 # before the gate
        (2350, 340), (2400, 340),                    # through it
        (2600, 340), (2650, 340), (2700, 340),       # outside
    ])
    stars(m, goals, "goldStar", [
        (720, 215),                                  # high in the air: push the skull under it
        ((PIT[0] + PIT[1]) / 2, 205),                # high over the pit: a held jump
        (SHELF[0] + 44, SHELF[1] - 14),              # on the shelf by the lamps
    ])

    m.point(player, "playerMC", 110, G - 14, "playerMC")
    m.rect(regions, "levelFrame", 0, 0, W, 420)
    m.rect(regions, "gallery", DOOR_X - 250, 0, 500, 420)
    return m


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
