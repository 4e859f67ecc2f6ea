#!/usr/bin/env python3
"""Level 3: the old mill. Writes assets/levels/level_03.tmj.

    python3 tools/levelgen/level03.py

Left to right: the mill by the start; two wooden gears meshing over a pit, turning freely
under the ball; the box that drops into the pressure plate's pit and holds it down, so the
two bridge halves swing down over the stream; the axe swinging on its pivot; the way out.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, bush, ellipse_pts, flower, pebbles, sign, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_03.tmj")
# The stream lies far enough from the plate that a ball which only stood on the plate finds
# the bridge halves standing again when it gets there (they rise as fast as they fell).
DX = 430
W = 3200 + DX
G = 360
BOTTOM = 470

# The gears: same size, meshing over the pit between x PIT[0] and PIT[1].
GEAR_R, GEAR_ROOT, GEAR_TEETH = 60, 50, 10
GEAR_Y = 395
GEAR1_X, GEAR2_X = 765, 879
PIT = (695, 950)
# The plate's pit and the box before it.
BOX_X, BOX_W, BOX_H = 1300, 56, 50
PLATE_PIT = (1400, 1470)
PLATE_FLOOR = 418
# The stream and its bridge halves, each BRIDGE_L long, hinged on the bank edges.
STREAM = (1530 + DX, 1830 + DX)
BRIDGE_L, BRIDGE_T = 150, 16
FAR_BANK = 320
WATER_Y = 392
# The axe.
AXE_X, AXE_Y, AXE_L = 2250 + DX, 190, 120
AXE_START = 75   # degrees clockwise from hanging straight down: raised to the left


def gear_outline(cx, cy):
    pts = []
    step = 360 / GEAR_TEETH
    for i in range(GEAR_TEETH):
        a = i * step
        for d, r in ((-0.25, GEAR_ROOT), (-0.14, GEAR_R), (0.14, GEAR_R), (0.25, GEAR_ROOT)):
            t = math.radians(a + d * step)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def rotate(pts, ox, oy, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in pts]


def blade_outline(ox, oy):
    """The axe head below the end of the handle: a crescent, edge down, 76 px across."""
    top = [(ox - 10, oy - 6), (ox + 10, oy - 6)]
    right = [(ox + 22, oy + 2), (ox + 34, oy + 10)]
    edge = [(ox + 38 * math.sin(math.radians(a)), oy + 8 + 27 * math.cos(math.radians(a))) for a in range(80, -81, -20)]
    left = [(ox - 34, oy + 10), (ox - 22, oy + 2)]
    return top + right + edge + left


def build():
    m = Map(W)
    decor, terrain, front, goals, player, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "regions")

    # ---- decor: the mill, the axe's gallows, signs ----
    # The mill house: stone walls, a wooden gable, a door and a window, a wheel at its side.
    m.back(decor, [(190, G + 4), (190, 250), (380, 250), (380, G + 4)], (190, G), look="stone")
    m.back(decor, [(175, 254), (285, 180), (395, 254)], (285, 254), fill="#FFB5533C", line="#FF6E2C1E")
    m.back(decor, [(262, G + 2), (262, 310), (300, 310), (300, G + 2)], (262, G), fill="#FF6B4524", line="#FF3A2212")
    m.back(decor, [(322, 300), (322, 272), (354, 272), (354, 300)], (322, 300), fill="#FFFFE08A", line="#FF6B4524")
    # A spare millstone leaning on the wall.
    m.back(decor, ellipse_pts(160, G - 34, 22, 34, 20), (160, G - 34), fill="#FFAAA59E", line="#FF6D6963")
    m.back(decor, ellipse_pts(160, G - 34, 5, 8, 10), (160, G - 34), fill="#FF6D6963", line="#FF4A4743")
    sign(m, decor, 560, G, "arrow")
    bush(m, decor, 470, G, 80, 28)
    bush(m, decor, 1100, G, 90, 30)
    sign(m, decor, 1200, G, "arrow")
    # The gallows the axe hangs from.
    for px in (AXE_X - 110, AXE_X + 110):
        m.back(decor, [(px - 6, AXE_Y - 14), (px + 6, AXE_Y - 14), (px + 6, G + 4), (px - 6, G + 4)], (px, G), look="wood")
    m.back(decor, [(AXE_X - 124, AXE_Y - 24), (AXE_X + 124, AXE_Y - 24), (AXE_X + 124, AXE_Y - 8), (AXE_X - 124, AXE_Y - 8)],
           (AXE_X, AXE_Y - 16), look="wood")
    sign(m, decor, AXE_X - 172, G, "danger")
    bush(m, decor, 2700 + DX, G, 100, 34)
    bush(m, decor, 3120 + DX, G, 80, 28)
    bush(m, decor, 1640, G, 90, 30)
    sign(m, decor, 1800, G, "arrow")

    # ---- land ----
    # land1: the start to the gears' pit.
    land1 = [(0, G)] + smooth([(420, G), (470, 350), (520, 346), (570, 350), (620, G)], 4) + \
        [(PIT[0], G), (PIT[0] - 2, 400), (PIT[0] + 4, BOTTOM - 10), (PIT[1] - 4, BOTTOM - 10), (PIT[1] + 2, 400), (PIT[1], G),
         (PIT[1] + 30, G), (PIT[1] + 30, BOTTOM), (0, BOTTOM)]
    m.poly(terrain, "land1", land1, (0, G), look="grass")
    # land2: past the gears to the stream: the box's run, the plate's pit, the near bank and the
    # stream bed with a beach to climb out on.
    land2 = [(PIT[1] + 30, G), (PLATE_PIT[0], G), (PLATE_PIT[0] + 1, PLATE_FLOOR), (PLATE_PIT[1] - 1, PLATE_FLOOR), (PLATE_PIT[1], G),
             (STREAM[0], G), (STREAM[0] + 1, WATER_Y - 12)] + \
        smooth([(STREAM[0] + 1, WATER_Y - 12), (STREAM[0] + 24, WATER_Y - 10), (STREAM[0] + 70, WATER_Y + 20), (STREAM[0] + 120, 455), (STREAM[0] + 170, 462)], 4)[1:] + \
        [(STREAM[1] - 2, 462), (STREAM[1] - 2, BOTTOM), (PIT[1] + 30, BOTTOM)]
    m.poly(terrain, "land2", land2, (PIT[1] + 30, G), look="grass")
    # land3: the far bank, higher than the near one, the axe's ground and the way to the exit.
    land3 = [(STREAM[1], FAR_BANK), (STREAM[1] + 150, FAR_BANK)] + \
        smooth([(STREAM[1] + 150, FAR_BANK), (STREAM[1] + 200, 340), (STREAM[1] + 240, G), (STREAM[1] + 280, G)], 4)[1:] + \
        smooth([(2560 + DX, G), (2620 + DX, 350), (2680 + DX, 346), (2740 + DX, 350), (2800 + DX, G)], 4) + \
        [(W, G), (W, BOTTOM), (STREAM[1] - 2, BOTTOM), (STREAM[1] - 2, 462), (STREAM[1], 440), (STREAM[1] - 2, 400)]
    m.poly(terrain, "land3", land3, (STREAM[1], FAR_BANK), look="grass")

    # ---- moving pieces ----
    m.poly(terrain, "box1", [(BOX_X - BOX_W / 2, G - BOX_H), (BOX_X + BOX_W / 2, G - BOX_H), (BOX_X + BOX_W / 2, G), (BOX_X - BOX_W / 2, G)],
           (BOX_X, G - BOX_H / 2 - 0.05), cls="aCrate", props={"material": ("string", "0.3,0.4,0.05")})
    # Bridge halves stand up on their hinges (0 degrees); the plate swings them down by 90.
    h1 = (STREAM[0], G + BRIDGE_T)
    m.poly(terrain, "bridge1", [(h1[0] - BRIDGE_T, h1[1] - BRIDGE_L), (h1[0], h1[1] - BRIDGE_L), h1, (h1[0] - BRIDGE_T, h1[1])], h1, cls="aBridgeLeft",
           props={"movetype": ("int", 1), "direction": ("int", 2), "low": ("float", 0), "high": ("float", 90),
                  "speed": ("float", 30), "way": ("int", 1), "button": ("string", "button1")})
    h2 = (STREAM[1], FAR_BANK + BRIDGE_T)
    m.poly(terrain, "bridge2", [(h2[0], h2[1] - BRIDGE_L), (h2[0] + BRIDGE_T, h2[1] - BRIDGE_L), (h2[0] + BRIDGE_T, h2[1]), h2], h2, cls="aBridgeRight",
           props={"movetype": ("int", 1), "direction": ("int", 2), "low": ("float", -90), "high": ("float", 0),
                  "speed": ("float", 30), "way": ("int", -1), "button": ("string", "button1")})
    m.poly(terrain, "gear1", gear_outline(GEAR1_X, GEAR_Y), (GEAR1_X, GEAR_Y), cls="aGear")
    # The second gear turned by half a tooth, so the teeth mesh.
    m.poly(terrain, "gear2", gear_outline(GEAR2_X, GEAR_Y), (GEAR2_X, GEAR_Y), cls="aGear", rotation=18)
    # The axe: its handle from the pivot, the blade welded at its end; both raised to the left.
    handle = [(AXE_X - 6, AXE_Y - 8), (AXE_X + 6, AXE_Y - 8), (AXE_X + 5, AXE_Y + AXE_L), (AXE_X - 5, AXE_Y + AXE_L)]
    m.poly(terrain, "axe1", handle, (AXE_X, AXE_Y), cls="aAxe", rotation=AXE_START)
    bx, by = rotate([(AXE_X, AXE_Y + AXE_L)], AXE_X, AXE_Y, AXE_START)[0]
    blade = [(x - AXE_X + bx, y - AXE_Y - AXE_L + by) for x, y in blade_outline(AXE_X, AXE_Y + AXE_L)]
    blade_local = [(x - bx, y - by) for x, y in blade]
    m.poly(terrain, "blade1", [(bx + x, by + y) for x, y in blade_local], (bx, by), cls="aAxeBlade", rotation=AXE_START)

    # ---- front: pebbles, flowers, the plate and its housing, the stream ----
    pebbles(m, front, 20, PIT[0] - 10, seed=2)
    pebbles(m, front, PIT[1] + 40, PLATE_PIT[0] - 10, seed=4)
    pebbles(m, front, PLATE_PIT[1] + 10, STREAM[0] - 10, seed=5)
    pebbles(m, front, STREAM[1] + 20, W, seed=6)
    for fx in (120, 140, 600, 1010, 1030, 1700, 1720, 1960 + DX, 1985 + DX, 2500 + DX, 2900 + DX, 2925 + DX):
        fy = (FAR_BANK if STREAM[1] < fx < STREAM[1] + 150 else G) - 8
        flower(m, front, fx, fy, *(("#FFFFFFFF", "#FFB9BCCB") if fx % 2 else ("#FFFF9CC2", "#FFCF6A92")))
    plate_x, plate_y = (PLATE_PIT[0] + PLATE_PIT[1]) / 2, PLATE_FLOOR - 6
    m.decor += 1
    m.point(front, "back%d" % m.decor, plate_x, plate_y, "aPresserBase")
    m.point(front, "button1", plate_x, plate_y, "aPresser")
    m.rect(front, "water1", STREAM[0], WATER_Y, STREAM[1] - STREAM[0], BOTTOM - WATER_Y, "aWater")

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 1050, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", STREAM[1] + 75, FAR_BANK - 14, "aCheckPoint")
    m.point(goals, "exit", 3060 + DX, G - 14, "aExit")
    stars(m, goals, "silverStar", [
        (250, 340), (300, 340), (350, 340),          # by the mill
        (520, 322),                                  # on the bump
        (GEAR1_X, 312), (GEAR2_X, 312),              # over the gears
        (1120, 340), (1170, 340),                    # the box's run
        (1435, 360),                                 # over the plate's pit
        (1600, 340), (1750, 340), (1900, 340),       # on to the stream
        (1600 + DX, 336), (1760 + DX, 296),          # along the bridge
        (2010 + DX, 300), (2130 + DX, 340),          # down from the far bank
        (AXE_X - 60, 340), (AXE_X + 80, 294),        # under the axe and the hop past it
        (2680 + DX, 322), (2850 + DX, 340),          # the way out
    ])
    stars(m, goals, "goldStar", [
        ((GEAR1_X + GEAR2_X) / 2, 236),   # high over the meshing teeth
        (BOX_X + 10, 198),                # over the box: jump from it before it goes
        ((STREAM[0] + STREAM[1]) / 2, 250),  # over the middle of the stream
        (AXE_X, 262),                     # where the axe swings through
    ])

    m.point(player, "playerMC", 80, G - 14, "playerMC")
    # From the plate to the stream the view holds still with the plate and the near half in it.
    m.rect(regions, "screenHint1", PLATE_PIT[0] - 20, 0, STREAM[0] - PLATE_PIT[0] + 20, 420)
    m.rect(regions, "screen1", PLATE_PIT[0] - 25, 0, 630, 420)
    m.rect(regions, "gallery", PLATE_PIT[0] - 25, 0, 630, 420)   # the gallery's view: plate and near half
    m.rect(regions, "levelFrame", 0, 0, W, 420)
    return m


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
