#!/usr/bin/env python3
"""Level 13: the press works. Writes assets/levels/level_13.tmj.

    python3 tools/levelgen/level13.py

Left to right: the start on a ledge over the press bed; the two presses that slam shut once
and open again, the spring in the bed between them that throws the ball out over the right
press; the slab and the ramp down; the step with the second spring and the tower; three
platforms going up and down over a pit of spikes; the far ledge with the box; three drains
with loose planks over them; the tunnel under the brick arch; the exit flag on a plank that
tips on its pivot.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, ellipse_pts, pebbles, sign, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_13.tmj")
W = 2660
G = 360
BOTTOM = 470

LEDGE_Y = 240          # the start ledge and the slab over the right press's recess
SLAB_T = 8
# The presses: the origin of press1 is the middle of its right face, of press2 of its left face.
PRESS_W, PRESS_TOP, PRESS_BOTTOM = 80, 252, 324
PRESS1_X, PRESS2_X = 150, 290
PRESS_Y = (PRESS_TOP + PRESS_BOTTOM) / 2
RECESS1 = (20, 103)
RECESS2 = (335, 415)
SPRING1_X = 150
# The step, its spring, the tower, the pit of spikes with its platforms, the far ledge.
STEP = (760, 840, 272)
SPRING2_X = 1700
TOWER = (840, 960, 204)
PIT = (960, 1360)
PIT_FLOOR = 400
PLATS = (1040, 1170, 1300)
PLAT_Y = 110
FAR = (1360, 1580, 190)
DRAINS = (1760, 1920, 2080)
DRAIN_W, DRAIN_D = 80, 30
PIVOT = (2500, 330)
# The hump in the press bed, up in the presses' reach; the passage under the press house.
HUMP = (190, 262, 312)
HOUSE_R = 520
PASSAGE_CEIL = 326

STEEL = {"fill": "#FF8D99A8", "line": "#FF3E4654"}


def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def toothed_face(x_face, side):
    """The press's outline: a block PRESS_W wide behind its face, the face toothed."""
    back = x_face - side * PRESS_W
    pts = [(back, PRESS_TOP), (x_face, PRESS_TOP)]
    teeth = 6
    step = (PRESS_BOTTOM - PRESS_TOP) / teeth
    for i in range(teeth):
        y0 = PRESS_TOP + i * step
        pts += [(x_face, y0 + step * 0.2), (x_face + side * 6, y0 + step * 0.5), (x_face, y0 + step * 0.8)]
    pts += [(x_face, PRESS_BOTTOM), (back, PRESS_BOTTOM)]
    if side < 0:
        pts = [pts[0]] + pts[1:][::-1]
    return pts


def build():
    m = Map(W)
    decor, terrain, cover, front, goals, player, regions = m.add_layers(
        "decor", "terrain", "cover", "front", "goals", "player", "regions")

    # ---- decor: the works' back wall, chimneys, pipes, the press frame ----
    m.back(decor, [(0, 150), (W, 150), (W, BOTTOM), (0, BOTTOM)], (0, 150), fill="#FF9E8C7A", line="#FF9E8C7A")
    for x in range(0, W, 60):
        m.back(decor, rect_pts(x + 4, 156, x + 56, 180), (x, 156), fill="#FFA8927E", line="#FF7E6A58")
    for cx in (620, 1560, 2240):
        m.back(decor, rect_pts(cx - 18, 40, cx + 18, 150), (cx, 150), fill="#FF8A4A36", line="#FF5A2A1E")
        m.back(decor, rect_pts(cx - 22, 34, cx + 22, 46), (cx, 40), fill="#FF5A2A1E", line="#FF3A1A10")
        for k, r in enumerate((10, 14, 18)):
            m.back(decor, ellipse_pts(cx + 8 + k * 14, 22 - k * 10, r, r * 0.7, 12), (cx, 22), fill="#CCDDDDDD", line="#CCBBBBBB")
    # The press frame: the crossbeam over the bed and its two uprights.
    m.back(decor, rect_pts(RECESS1[0], LEDGE_Y - 34, RECESS2[1], LEDGE_Y - 20), (RECESS1[0], LEDGE_Y - 34), **STEEL)
    for x in (RECESS1[1] - 6, RECESS2[0] + 6):
        m.back(decor, rect_pts(x - 5, LEDGE_Y - 34, x + 5, LEDGE_Y), (x, LEDGE_Y), **STEEL)
    # Inside the recesses and the bed: dark.
    m.back(decor, rect_pts(RECESS1[0], LEDGE_Y + SLAB_T, RECESS2[1], G + 2), (RECESS1[0], G), fill="#FF3C3834", line="#FF2A2622")
    # Pipes along the back wall.
    m.back(decor, rect_pts(560, 120, 1700, 130), (560, 120), fill="#FF6F8A9E", line="#FF3E4654")
    for x in (700, 1000, 1400):
        m.back(decor, rect_pts(x - 6, 130, x + 6, 150), (x, 130), fill="#FF6F8A9E", line="#FF3E4654")
    sign(m, decor, 680, G, "arrow")
    sign(m, decor, PIT[0] - 130, STEP[2], "danger")
    sign(m, decor, 1620, G, "arrow")

    # ---- land ----
    # land1: the press house over the right press's recess and the passage under it.
    house = [(RECESS2[0], LEDGE_Y), (HOUSE_R, LEDGE_Y), (HOUSE_R, PASSAGE_CEIL), (RECESS2[1], PASSAGE_CEIL),
             (RECESS2[1], LEDGE_Y + SLAB_T), (RECESS2[0], LEDGE_Y + SLAB_T)]
    m.poly(terrain, "land1", house, (RECESS2[0], LEDGE_Y), look="stone", fill="#FFB5533C", line="#FF6E2C1E")
    # The tunnel's cover: the house's brick front over the passage; its body is the passage only.
    area = (RECESS2[0] + 6, PASSAGE_CEIL + 2)
    m.poly(cover, "tunel1", rect_pts(RECESS2[0] + 2, PASSAGE_CEIL - 8, HOUSE_R + 4, G + 2), area, look="stone",
           fill="#FFA0482F", line="#FF6E2C1E")
    m.rect(regions, "tunel1Area", area[0], area[1], HOUSE_R - area[0] - 4, G - area[1])
    # land2: everything else.
    land = [(0, LEDGE_Y), (RECESS1[1], LEDGE_Y), (RECESS1[1], LEDGE_Y + SLAB_T), (RECESS1[0], LEDGE_Y + SLAB_T), (RECESS1[0], G)]
    land += [(SPRING1_X - 32, G), (SPRING1_X - 32, G + 56), (SPRING1_X + 32, G + 56), (SPRING1_X + 32, G)]
    land += smooth([(HUMP[0], G), (HUMP[0] + 12, HUMP[2]), (HUMP[1] - 12, HUMP[2]), (HUMP[1], G)], 3)
    land += [(STEP[0], G), (STEP[0], STEP[2]), (STEP[1], STEP[2]), (TOWER[0], TOWER[2])] + smooth([(TOWER[1] - 60, TOWER[2]), (TOWER[1] - 40, TOWER[2] + 4), (TOWER[1] - 20, TOWER[2])], 3) + [(TOWER[1] - 8, TOWER[2]), (TOWER[1] - 8, TOWER[2] - 6), (TOWER[1], TOWER[2] - 6), (TOWER[1], TOWER[2]),
             (PIT[0], PIT_FLOOR), (PIT[1], PIT_FLOOR), (FAR[0], FAR[2]), (FAR[1], FAR[2])]
    land += smooth([(FAR[1], FAR[2]), (FAR[1] + 40, FAR[2] + 30), (FAR[1] + 80, G - 30), (FAR[1] + 120, G)], 4)[1:]
    land += [(SPRING2_X - 32, G), (SPRING2_X - 32, G + 56), (SPRING2_X + 32, G + 56), (SPRING2_X + 32, G)]
    for d in DRAINS:
        land += [(d, G), (d, G + DRAIN_D), (d + DRAIN_W, G + DRAIN_D), (d + DRAIN_W, G)]
    land += [(W, G), (W, BOTTOM), (0, BOTTOM)]
    # The tower's far face goes straight down to the pit's floor.
    i = land.index((TOWER[1], TOWER[2]))
    land.insert(i + 1, (TOWER[1], PIT_FLOOR))
    land.remove((PIT[0], PIT_FLOOR))
    land.insert(land.index((PIT[1], PIT_FLOOR)) + 1, (PIT[1], FAR[2]))
    land.remove((FAR[0], FAR[2]))
    m.poly(terrain, "land2", land, (0, G), look="stone", fill="#FFA9A39A", line="#FF5F5A52")

    # ---- moving pieces ----
    m.poly(terrain, "press1", toothed_face(PRESS1_X, 1), (PRESS1_X, PRESS_Y), cls="aPress")
    m.poly(terrain, "press2", toothed_face(PRESS2_X, -1), (PRESS2_X, PRESS_Y), cls="aPressRight")
    m.poly(terrain, "box1", rect_pts(STEP[0] - 45, G - 44, STEP[0] - 1, G), (STEP[0] - 23, G - 22.05), cls="aCrate",
           props={"material": ("string", "0.3,0.5,0")})
    for n, x in enumerate(PLATS, 1):
        m.rect(terrain, "plat%d" % n, x - 60, PLAT_Y - 8, 120, 16, cls="aPlatform")
    for n, d in enumerate(DRAINS, 1):
        cx = d + DRAIN_W / 2
        m.poly(terrain, "plan%d" % n, rect_pts(cx - 55, G - 10, cx + 55, G), (cx, G - 5.05), cls="aPlank")
    # The pivot stands nearer the plank's right end: the long left arm rests on the floor, a ramp
    # up to the flag on the short one.
    m.poly(terrain, "exitPlat", rect_pts(PIVOT[0] - 110, PIVOT[1] - 6, PIVOT[0] + 70, PIVOT[1] + 6), PIVOT, cls="aExitPlank")

    # ---- front: pins, springs, spikes, the pivot's post ----
    for n, (x, y) in enumerate(((PRESS1_X + 9, PRESS_TOP + 18), (PRESS1_X + 9, PRESS_BOTTOM - 18),
                                (PRESS2_X - 9, PRESS_TOP + 34), (PRESS2_X - 9, PRESS_BOTTOM - 34)), 1):
        side = 1 if n <= 2 else -1
        m.poly(front, "pin%d" % n, [(x - side * 14, y - 4), (x + side * 2, y - 4), (x + side * 4, y), (x + side * 2, y + 4), (x - side * 14, y + 4)]
               if side > 0 else [(x - side * 14, y - 4), (x - side * 14, y + 4), (x + side * 2, y + 4), (x + side * 4, y), (x + side * 2, y - 4)],
               (x, y), look="steel")
    m.point(front, "jumper1", SPRING1_X, G + 6, "aLinearSpring")
    m.point(front, "jumper2", SPRING2_X, G + 6, "aLinearSpring")
    spikes = [(PIT[0], PIT_FLOOR)]
    x = PIT[0]
    while x < PIT[1] - 1:
        spikes += [(x + 6, PIT_FLOOR - 18), (x + 12, PIT_FLOOR)]
        x += 12
    spikes += [(PIT[1], PIT_FLOOR + 4), (PIT[0], PIT_FLOOR + 4)]
    m.poly(front, "killer1", spikes, (PIT[0], PIT_FLOOR), look="killer")
    m.back(front, [(PIVOT[0] - 5, PIVOT[1]), (PIVOT[0] + 5, PIVOT[1]), (PIVOT[0] + 14, G + 2), (PIVOT[0] - 14, G + 2)], PIVOT, **STEEL)
    m.back(front, ellipse_pts(PIVOT[0], PIVOT[1], 4, 4, 10), PIVOT, fill="#FF3E4654", line="#FF2A2F38")
    pebbles(m, front, 660, 760, y0=392, y1=410, seed=3)
    pebbles(m, front, 1660, W, y0=398, y1=412, seed=8)

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 600, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", 1440, FAR[2] - 14, "aCheckPoint")
    # The exit rides on the plank's right end; its outline is the pole.
    m.poly(goals, "exit", [(PIVOT[0] + 55 - 3, PIVOT[1] - 6 - 76), (PIVOT[0] + 55 + 3, PIVOT[1] - 6 - 76),
                           (PIVOT[0] + 55 + 3, PIVOT[1] - 6), (PIVOT[0] + 55 - 3, PIVOT[1] - 6)],
           (PIVOT[0] + 55, PIVOT[1] - 6 - 14), cls="aExit")
    stars(m, goals, "silverStar", [
        (80, 215),                                   # the start ledge
        (SPRING1_X + 4, 300), (SPRING1_X + 30, 210),   # thrown up out of the bed
        ((HUMP[0] + HUMP[1]) / 2, 280),              # over the hump
        (660, 340), (700, 340),                      # out of the passage
        (STEP[0] - 23, 290), (TOWER[0] + 30, 150),   # the box, the step and the tower
        (PLATS[0], 70), (PLATS[1] + 55, 24), (PLATS[2], 30),   # over the platforms
        (1404, 92), (1500, 170),                     # the hop down to the far ledge, along it
        (SPRING2_X, 200),                            # over the second spring
        (DRAINS[0] + 40, 330), (DRAINS[1] + 40, 330), (DRAINS[2] + 40, 330),   # over the drains
        (RECESS2[0] + 40, 344), (HOUSE_R + 30, 340),   # through the passage under the press house
        (PIVOT[0] - 40, 314),                        # up the plank
    ])
    stars(m, goals, "goldStar", [
        (SPRING1_X + 42, 156),         # high over the bed: drop onto the spring and let it throw
        (PLATS[1], 8),                 # over the middle platform at its highest
        ((RECESS2[1] + HOUSE_R) / 2, 344),  # hidden in the passage
    ])

    m.point(player, "playerMC", 50, LEDGE_Y - 14, "playerMC")
    # The start looks down on the whole press bed.
    m.rect(regions, "gallery", 0, 0, 630, 420)
    m.rect(regions, "levelFrame", 0, 0, W, 420)
    return m


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
