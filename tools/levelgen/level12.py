#!/usr/bin/env python3
"""Level 12: the harbour crane. Writes assets/levels/level_12.tmj.

    python3 tools/levelgen/level12.py

Left to right: the start on the quay; the crane's control booth (the lever, the plate that
lowers the magnet, the plate that runs the crane); the hold with two steel boxes lying flush
in it; the high quay wall that needs a box carried to its foot; the stack of three boxes on
the high quay; the ramp down to the harbour basin; the spring; the way out.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, ellipse_pts, pebbles, sign, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_12.tmj")
W = 2640
G = 360
BOTTOM = 470

# The crane: its rail, the cabin (runs between x 392 and 1189), the magnet under it.
RAIL_Y = 22          # top of the rail beam
CAB_X, CAB_Y = 594, 58
MAG_X, MAG_Y = 594, 126   # the magnet's origin; its ring (the rope's end) is 12 px up, at y 114
# The booth: the lever, then the plate that lowers the magnet, then the plate that runs the crane.
LEVER_X = 700
P2_X, P1_X = 420, 510
PLATE_PIT_W, PLATE_PIT_D = 44, 20
# The hold: two boxes lie in it, their tops flush with the quay.
HOLD = (562, 675)
HOLD_FLOOR = 410
BOX = 50
# The high quay: its wall is out of reach of any jump; a box at its foot is the step up.
WALL_X = 935
HQ = 232
RAMP = (1480, 1600)
# The harbour basin.
BASIN = (1700, 2000)
WATER_Y = 368
BASIN_FLOOR = 412
SPRING_X = 2180

STEEL_LOOK = {"fill": "#FF9AA3B0", "line": "#FF4E5666"}


def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def box(m, layer, name, cx, cy):
    h = BOX / 2
    m.poly(layer, name, rect_pts(cx - h, cy - h, cx + h, cy + h), (cx, cy), cls="aSteelBox")


def bollard(m, layer, x):
    m.back(layer, [(x - 7, G + 2), (x - 7, G - 14), (x - 10, G - 18), (x - 10, G - 24), (x + 10, G - 24), (x + 10, G - 18),
                   (x + 7, G - 14), (x + 7, G + 2)], (x, G), fill="#FF3F4A5C", line="#FF1F2530")


def tower(m, layer, x, top, bottom):
    """A lattice leg of the gantry: two posts and their braces."""
    for px in (x - 12, x + 12):
        m.back(layer, rect_pts(px - 3, top, px + 3, bottom), (px, bottom), fill="#FFE0A526", line="#FF7A5410")
    y = top + 10
    while y + 30 < bottom:
        m.back(layer, [(x - 10, y), (x - 6, y), (x + 10, y + 28), (x + 6, y + 28)], (x, y), fill="#FFC88C1A", line="#FF7A5410")
        y += 32


def build():
    m = Map(W)
    decor, terrain, front, goals, player, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "regions")

    # ---- decor: the far harbour, a ship at the basin, the gantry's legs ----
    # The sea wall far behind, low and pale, with a lighthouse at the end.
    m.back(decor, [(0, 300), (W, 300), (W, G + 4), (0, G + 4)], (0, 300), fill="#FF8FB8D8", line="#FF8FB8D8")
    m.back(decor, rect_pts(2400, 196, 2424, 300), (2412, 300), fill="#FFF4F1E8", line="#FF8A8478")
    for y in (214, 250):
        m.back(decor, rect_pts(2400, y, 2424, y + 12), (2412, y), fill="#FFE8344A", line="#FF7A1422")
    m.back(decor, [(2396, 196), (2428, 196), (2420, 180), (2404, 180)], (2412, 196), fill="#FFFFE08A", line="#FF8A8478")
    # Warehouses behind the start and the high quay.
    m.back(decor, [(30, G), (30, 250), (110, 214), (190, 250), (190, G)], (30, G), fill="#FFB5533C", line="#FF6E2C1E")
    m.back(decor, rect_pts(92, 300, 128, G), (92, G), fill="#FF6B4524", line="#FF3A2212")
    m.back(decor, [(1320, HQ), (1320, 140), (1400, 112), (1480, 140), (1480, HQ)], (1320, HQ), fill="#FF5E7FA8", line="#FF2F4563")
    for wx in (1340, 1380, 1420):
        m.back(decor, rect_pts(wx, 160, wx + 22, 178), (wx, 160), fill="#FFFFE08A", line="#FF2F4563")
    # A moored ship behind the basin: hull, deck house, funnel.
    m.back(decor, [(1660, 300), (2060, 300), (2030, 372), (1700, 372)], (1660, 300), fill="#FF2F4563", line="#FF1A2638")
    m.back(decor, rect_pts(1660, 300, 2060, 312), (1660, 300), fill="#FFE8344A", line="#FF7A1422")
    m.back(decor, rect_pts(1880, 250, 1990, 300), (1880, 300), fill="#FFF4F1E8", line="#FF8A8478")
    m.back(decor, rect_pts(1920, 214, 1946, 250), (1920, 250), fill="#FFE8A526", line="#FF7A5410")
    for wx in (1892, 1920, 1948):
        m.back(decor, ellipse_pts(wx + 8, 272, 6, 6, 10), (wx + 8, 272), fill="#FF8FB8D8", line="#FF4E5666")
    # The gantry: two lattice legs and the rail beam the cabin runs on.
    tower(m, decor, 330, RAIL_Y + 10, G + 2)
    tower(m, decor, 1262, RAIL_Y + 10, HQ + 2)
    m.back(decor, rect_pts(300, RAIL_Y, 1292, RAIL_Y + 12), (300, RAIL_Y), fill="#FFE0A526", line="#FF7A5410")
    for x in range(310, 1290, 28):
        m.back(decor, [(x, RAIL_Y + 3), (x + 3, RAIL_Y + 3), (x + 3, RAIL_Y + 9), (x, RAIL_Y + 9)], (x, RAIL_Y + 3),
               fill="#FF7A5410", line="#FF7A5410")
    sign(m, decor, 250, G, "arrow")
    # The inside of the hold and of the spring's pit, dark behind what lies in them.
    m.back(decor, rect_pts(HOLD[0], G - 2, HOLD[1], HOLD_FLOOR + 2), (HOLD[0], G), fill="#FF4A4640", line="#FF2E2B27")
    for x in (P2_X, P1_X):
        m.back(decor, rect_pts(x - PLATE_PIT_W / 2, G - 2, x + PLATE_PIT_W / 2, G + PLATE_PIT_D + 2), (x, G), fill="#FF4A4640", line="#FF2E2B27")
    m.back(decor, rect_pts(SPRING_X - 32, G - 2, SPRING_X + 32, G + 58), (SPRING_X, G), fill="#FF4A4640", line="#FF2E2B27")
    sign(m, decor, 1060, HQ, "arrow")

    # ---- land: the quay, the booth, the hold, the high quay, the basin, the far quay ----
    def plate_pit(x):
        return [(x - PLATE_PIT_W / 2, G), (x - PLATE_PIT_W / 2, G + PLATE_PIT_D), (x + PLATE_PIT_W / 2, G + PLATE_PIT_D),
                (x + PLATE_PIT_W / 2, G)]

    land = [(0, G)]
    # A shallow hollow between the plates, where a ball hopping from one to the other settles.
    mid = (P2_X + P1_X) / 2
    land += plate_pit(P2_X) + smooth([(mid - 20, G), (mid, G + 3), (mid + 20, G)], 3) + plate_pit(P1_X)
    land += [(HOLD[0], G), (HOLD[0], HOLD_FLOOR), (HOLD[1], HOLD_FLOOR), (HOLD[1], G)]
    # The wall's coping juts out over its face, so a ball spinning against the wall cannot climb it.
    land += [(WALL_X, G), (WALL_X, HQ + 12), (WALL_X - 18, HQ + 12), (WALL_X - 18, HQ), (RAMP[0], HQ)]
    land += smooth([(RAMP[0], HQ), (RAMP[0] + 40, HQ + 20), (RAMP[1] - 40, G - 20), (RAMP[1], G)], 4)[1:]
    land += [(BASIN[0], G), (BASIN[0], BASIN_FLOOR - 20)] + \
        smooth([(BASIN[0], BASIN_FLOOR - 20), (BASIN[0] + 10, BASIN_FLOOR), (BASIN[1] - 10, BASIN_FLOOR), (BASIN[1], BASIN_FLOOR - 20)], 3)[1:-1] + \
        [(BASIN[1], BASIN_FLOOR - 20), (BASIN[1], G)]
    # The spring's pit: its plate lies flush with the quay, the coil below it.
    land += [(SPRING_X - 32, G), (SPRING_X - 32, G + 56), (SPRING_X + 32, G + 56), (SPRING_X + 32, G)]
    land += [(W, G), (W, BOTTOM), (0, BOTTOM)]
    m.poly(terrain, "land1", land, (0, G), look="stone", fill="#FFB7B0A4", line="#FF5F5A52")

    # ---- moving pieces ----
    # The hold's boxes, then the three on the high quay (two side by side, one on top).
    box(m, terrain, "box1", MAG_X, HOLD_FLOOR - BOX / 2)
    box(m, terrain, "box2", MAG_X + 54, HOLD_FLOOR - BOX / 2)
    box(m, terrain, "box3", 1110, HQ - BOX / 2)
    box(m, terrain, "box4", 1162, HQ - BOX / 2)
    box(m, terrain, "box5", 1136, HQ - BOX * 1.5)
    # The rail's end blocks, each with its pulley.
    for name, x, side in (("cabine1WheelOut1", 300, -1), ("cabine1WheelOut2", 1292, 1)):
        pts = [(x, RAIL_Y - 6), (x + 14 * side, RAIL_Y - 6), (x + 18 * side, RAIL_Y + 6), (x + 14 * side, RAIL_Y + 18), (x, RAIL_Y + 18)]
        if side < 0:
            pts = [pts[0], pts[4], pts[3], pts[2], pts[1]]
        m.poly(terrain, name, pts, (x, RAIL_Y + 6), cls="aRailEnd")
    # The cabin: a box under the rail, its sheave housing below, the cab's window bay in front.
    cab = [(-46, -14), (30, -14), (36, -24), (48, -24), (50, -4), (50, 18), (20, 18), (12, 26), (-12, 26), (-20, 18), (-50, 18), (-50, -6)]
    m.poly(terrain, "cabine1", [(CAB_X + x, CAB_Y + y) for x, y in cab], (CAB_X, CAB_Y), cls="aCrane")
    mag = [(-8, -12), (8, -12), (26, -6), (28, 8), (24, 12), (-24, 12), (-28, 8), (-26, -6)]
    m.poly(terrain, "magnet1", [(MAG_X + x, MAG_Y + y) for x, y in mag], (MAG_X, MAG_Y), cls="aMagnet")

    # ---- front: the booth's switches, the basin, the spring, bollards and pebbles ----
    m.decor += 1
    m.point(front, "lever1", LEVER_X, G - 9, "aLever")
    m.point(front, "back%d" % m.decor, LEVER_X, G - 10, "aLeverBase")
    for name, x in (("presser2", P2_X), ("presser1", P1_X)):
        m.decor += 1
        m.point(front, "back%d" % m.decor, x, G + PLATE_PIT_D - 6, "aPresserBase")
        m.point(front, name, x, G + PLATE_PIT_D - 6, "aPresser")
    m.rect(front, "water1", BASIN[0], WATER_Y, BASIN[1] - BASIN[0], BOTTOM - WATER_Y, "aWater")
    m.point(front, "jumper1", SPRING_X, G + 6, "aLinearSpring")
    for x in (160, 340, 890, 2060, 2300):
        bollard(m, front, x)
    pebbles(m, front, 20, HOLD[0] - 10, y0=392, y1=410, seed=2)
    pebbles(m, front, HOLD[1] + 20, BASIN[0] - 10, y0=392, y1=410, seed=5)
    pebbles(m, front, BASIN[1] + 20, W, y0=392, y1=410, seed=7)

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 1010, HQ - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", 1640, G - 14, "aCheckPoint")
    m.point(goals, "exit", 2540, G - 14, "aExit")
    stars(m, goals, "silverStar", [
        (110, 340), (170, 340), (230, 340),          # the start
        (LEVER_X, 290),                              # the hop over the lever
        (P2_X, 330), (P1_X, 330),                    # over the plates
        (621, 330), (680, 330), (800, 340),          # over the hold, on to the wall
        (WALL_X - 30, 250),                          # the jump from the box up the wall
        (1010, 190), (1210, 210),                    # on the high quay
        (1136, 100),                                 # on top of the stack
        (RAMP[0] + 40, 230), (RAMP[1] - 30, 320),    # down the ramp
        (1760, 352), (1880, 352),                    # along the basin's surface
        (2450, 340), (2480, 340), (2510, 340),       # the way out
    ])
    stars(m, goals, "goldStar", [
        (862, 212),                    # high over the carried box: the step needs jumping well
        (1136, 58),                    # a held jump from the top of the stack
        ((BASIN[0] + BASIN[1]) / 2, 398),   # on the basin's floor: dive for it
        (SPRING_X + 4, 176),           # over the spring: thrown from a jump onto it
    ])

    m.point(player, "playerMC", 80, G - 14, "playerMC")
    # From the booth to the wall the view holds still: the booth, the hold and the wall in it.
    m.rect(regions, "screenHint1", 330, 0, 570, 420)
    m.rect(regions, "screen1", 320, 0, 630, 420)
    m.rect(regions, "gallery", 320, 0, 630, 420)
    m.rect(regions, "levelFrame", 0, 0, W, 420)
    return m


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
