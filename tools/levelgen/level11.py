#!/usr/bin/env python3
"""Level 11: the spring garden on the edge of the oasis. Writes assets/levels/level_11.tmj.

    python3 tools/levelgen/level11.py

Left to right: the oasis pond and palms by the start; the first plate spring in a pit before
a terrace too high to jump; the first springboard over a dry ditch (a miss only rolls you
back); the mirrored springboard at the foot of the high step; a plate spring on the ledge;
the pergola with its two wooden balls swinging on springy ropes over the cactus bed, the
stand between them; the last spring up to a gold star under the beam; the calm run out.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, bush, ellipse_pts, flower, pebbles, sign, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_11.tmj")
W = 3700
G = 360
BOTTOM = 460

# Plate springs sit flush in pits: the plate's top on the ground, its coil on the pit floor.
PLATE_W, PIT_W, PIT_D = 60, 66, 56
LJ1_X = 470                     # before the terrace
TERRACE = (540, 930, 240)       # the first terrace: x from, x to, top
AJ1_X = 1230                    # the first springboard's hinge
SHELF = (1400, 1690, 225)       # the shelf it throws the ball up onto
AJ_REST = -20                   # a springboard's rest angle, degrees (end raised)
PIT = (1690, 1880)              # the open pit after the shelf, the mirrored board over it
AJ2 = (1872, 330)               # its hinge
STEP_TOP = 215                  # the high step beyond it
LJ2_X = 2300                    # on the high step: a spring to a gold star
# The pergola: ropes from its beam; the cactus bed between the rims, the stand in it.
PLAT = 250                      # the pergola's plateau, so its jumps pass through the balls' sweep
RIM_L, RIM_R = 2800, 3050
BED_Y = 430
STAND_X, STAND_TOP = 2925, PLAT
LJ3_X = 2590
LJ4_X = 3190
AJ3_X = 2400


def plate_pit(x, top=G):
    """The outline points of a spring's pit in the ground line, left to right."""
    return [(x - PIT_W / 2, top), (x - PIT_W / 2, top + PIT_D), (x + PIT_W / 2, top + PIT_D), (x + PIT_W / 2, top)]


def palm(m, layer, x, ground, h=150, lean=18):
    """A date palm: a leaning, ringed trunk and a crown of drooping fronds."""
    tx, ty = x + lean, ground - h
    m.back(layer, [(x - 9, ground + 4), (x + 9, ground + 4), (tx + 5, ty), (tx - 5, ty)], (x, ground),
           fill="#FFB07A45", line="#FF6E4424")
    for k in range(1, 7):
        yy = ground - h * k / 7
        xx = x + lean * k / 7
        m.back(layer, [(xx - 8, yy - 2), (xx + 8, yy - 2), (xx + 7, yy + 2), (xx - 7, yy + 2)], (xx, yy),
               fill="#FF8E5C30", line="#FF6E4424")
    for dx, dy, L in ((-1, 0.15, 62), (1, 0.1, 66), (-0.7, -0.6, 48), (0.8, -0.55, 50), (-1, 0.7, 50), (1, 0.75, 54)):
        ex, ey = tx + dx * L, ty + dy * L * 0.6 + 14
        mx, my = tx + dx * L * 0.5, ty + dy * L * 0.3 - 8
        m.back(layer, [(tx, ty - 3), (mx, my - 6), (ex, ey), (mx, my + 5), (tx, ty + 4)], (tx, ty),
               fill="#FF4FAE3A", line="#FF2F7D22")
    for dx in (-6, 4):
        m.back(layer, ellipse_pts(tx + dx, ty + 8, 5, 6, 8), (tx + dx, ty + 8), fill="#FF9E5A2A", line="#FF6E3A1A")


def cactus(m, layer, x, ground, h=46):
    m.back(layer, [(x - 7, ground + 3), (x - 7, ground - h + 7), (x - 3, ground - h), (x + 3, ground - h), (x + 7, ground - h + 7), (x + 7, ground + 3)],
           (x, ground), fill="#FF5FA34A", line="#FF2F6A2A")
    m.back(layer, [(x - 7, ground - h * 0.45), (x - 17, ground - h * 0.45), (x - 19, ground - h * 0.8), (x - 13, ground - h * 0.82), (x - 12, ground - h * 0.56), (x - 7, ground - h * 0.56)],
           (x, ground), fill="#FF5FA34A", line="#FF2F6A2A")


def build():
    m = Map(W)
    decor, terrain, front, goals, player, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "regions")

    # ---- decor: the oasis, signs, the pergola ----
    m.back(decor, ellipse_pts(190, G + 2, 120, 12, 20), (190, G), fill="#FF5CC3F0", line="#FF2F86C0")
    palm(m, decor, 60, G, 170, 16)
    palm(m, decor, 300, G, 140, -14)
    palm(m, decor, 1080, G, 160, 20)
    palm(m, decor, 3560, G, 150, -18)
    bush(m, decor, 400, G, 70, 26)
    sign(m, decor, 380, G, "none")
    # An arrow up on the sign before the first spring: this way is up, not on.
    m.back(decor, [(377, 323), (383, 323), (383, 312), (389, 312), (380, 300), (371, 312), (377, 312)], (380, 310), fill="#FFFFFFFF", line="#FF6B4524")
    sign(m, decor, 1160, G, "arrow")
    sign(m, decor, 1830, G, "arrow")
    sign(m, decor, 2560, G, "danger")
    for px in (2700, 3150):
        m.back(decor, [(px - 7, -20), (px + 7, -20), (px + 7, PLAT + 4), (px - 7, PLAT + 4)], (px, PLAT), look="wood")
    m.back(decor, [(2680, -20), (3170, -20), (3170, 2), (2680, 2)], (2925, -8), look="wood")
    # Vine leaves hanging from the beam, so it reads as a garden arbour at the top of the view.
    for i, lx in enumerate(range(2690, 3170, 22)):
        ly = 6 + (i * 7) % 9
        m.back(decor, ellipse_pts(lx, ly, 9, 6, 10), (lx, ly), fill="#FF5DBE3A", line="#FF2F7D22")
    for px in (2733, 3114):
        m.back(decor, ellipse_pts(px, -7.5, 4, 4, 8), (px, -7.5), look="steel")
    for cx in (1700, 2480, 3320):
        cactus(m, decor, cx, G)

    # ---- land ----
    # land1: the start, the first spring's pit, the terrace, the slope down, the first
    # springboard and the dry ditch with a ramp to roll back out.
    t0, t1, ttop = TERRACE
    land1 = [(0, G)] + plate_pit(LJ1_X) + [(t0, G), (t0, ttop)] + \
        smooth([(t0, ttop), (t1, ttop), (t1 + 90, 300), (t1 + 170, G), (t1 + 220, G)], 5)[1:] + \
        [(SHELF[0], G), (SHELF[0], SHELF[2])] + [(SHELF[1], SHELF[2]), (SHELF[1] + 4, SHELF[2] + 20), (PIT[0], BOTTOM), (0, BOTTOM)]
    m.poly(terrain, "land1", land1, (0, G), look="grass")
    # land2: the trough, the high step, its spring, the way down to the pergola's near rim.
    land2 = [(PIT[1], STEP_TOP), (2200, STEP_TOP)] + plate_pit(LJ2_X, STEP_TOP) + \
        smooth([(2440, STEP_TOP), (2500, 232), (2560, PLAT), (2600, PLAT)], 5)[1:] + plate_pit(LJ3_X, PLAT) + \
        [(RIM_L, PLAT), (RIM_L + 2, PLAT + 20), (RIM_L + 8, BED_Y), (RIM_L + 30, BOTTOM), (PIT[1] + 4, BOTTOM), (PIT[1] - 4, STEP_TOP + 20)]
    m.poly(terrain, "land2", land2, (PIT[1], STEP_TOP), look="grass")
    # land3: the cactus bed's floor and far rim, the last spring, the way down and the calm run.
    land3 = [(RIM_L + 30, BED_Y + 6), (RIM_R - 10, BED_Y + 6), (RIM_R - 6, BED_Y - 40), (RIM_R - 2, PLAT + 20), (RIM_R, PLAT)] + \
        plate_pit(LJ4_X, PLAT) + smooth([(3270, PLAT), (3330, 265), (3400, 340), (3440, G)], 5)[1:] + \
        [(W, G), (W, BOTTOM), (RIM_L + 30, BOTTOM)]
    m.poly(terrain, "land3", land3, (RIM_R, PLAT), look="grass")

    # ---- the pergola's balls and the stand ----
    m.ellipse(terrain, "ball1", 2830, 101, 80, "aWoodBall")
    m.ellipse(terrain, "ball2", 3019.5, 102, 80, "aWoodBall")
    sw, sp = 70, 12
    stand = [(STAND_X - sw / 2, STAND_TOP), (STAND_X + sw / 2, STAND_TOP), (STAND_X + sw / 2, STAND_TOP + 14),
             (STAND_X + sp / 2, STAND_TOP + 14), (STAND_X + sp / 2, BED_Y + 8), (STAND_X - sp / 2, BED_Y + 8),
             (STAND_X - sp / 2, STAND_TOP + 14), (STAND_X - sw / 2, STAND_TOP + 14)]
    m.poly(terrain, "stand1", stand, (STAND_X, STAND_TOP), cls="aGardenStand")
    # The cactus bed: four clumps along the floor, deadly to touch.
    kx, ky = (RIM_L + RIM_R) / 2 - 115, BED_Y - 26
    clumps = [(kx + cx, ky + 30 - h) for cx, h in ((22, 28), (82, 24), (148, 30), (208, 25))]
    kill = [(kx, ky + 30)] + [p for cx, top in clumps for p in ((cx - 14, ky + 22), (cx - 8, top), (cx + 8, top), (cx + 14, ky + 22))] + [(kx + 230, ky + 30)]
    m.poly(terrain, "killer1", kill, (kx, ky), cls="aCactusBed")

    # ---- springs (front, so they draw over the land's pit edges) ----
    for name, x, y in (("lJumper1", LJ1_X, G + 6), ("lJumper2", LJ2_X, STEP_TOP + 6), ("lJumper3", LJ3_X, PLAT + 6), ("lJumper4", LJ4_X, PLAT + 6)):
        m.point(front, name, x, y, "aLinearSpring")
    m.point(front, "aJumper1", AJ1_X, G + 7, "aAngularSpring")["rotation"] = AJ_REST
    j2 = m.point(front, "aJumper2", AJ2[0], AJ2[1], "aAngularSpring")
    j2["rotation"] = 180 - AJ_REST
    j2["properties"] = [{"name": "invert", "type": "int", "value": -1}]
    m.point(front, "aJumper3", AJ3_X, STEP_TOP, "aAngularSpring")["rotation"] = AJ_REST

    pebbles(m, front, 20, LJ1_X - 50, seed=2)
    pebbles(m, front, 1100, SHELF[0], seed=3)
    pebbles(m, front, RIM_R + 20, W, seed=6)
    for fx in (150, 170, 700, 720, 1150, 1750, 2150, 2640, 3390, 3410, 3600):
        fy = (TERRACE[2] if TERRACE[0] < fx < TERRACE[1] else STEP_TOP if PIT[1] < fx < 2420 else SHELF[2] if SHELF[0] < fx < SHELF[1] else G) - 8
        flower(m, front, fx, fy, *(("#FFFFFFFF", "#FFB9BCCB") if fx % 20 else ("#FFFF9CC2", "#FFCF6A92")))

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 1130, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", 1560, SHELF[2] - 14, "aCheckPoint")
    m.point(goals, "checkPoint3", 2690, PLAT - 14, "aCheckPoint")
    m.point(goals, "exit", 3560, G - 14, "aExit")
    stars(m, goals, "silverStar", [
        (200, 340), (260, 340),
        (LJ1_X, 290), (LJ1_X + 20, 240),
        (650, TERRACE[2] - 20), (750, TERRACE[2] - 20), (850, TERRACE[2] - 20),
        (1000, 270),
        (1330, 250), (1660, SHELF[2] - 20), (1600, SHELF[2] - 20),
        (1890, 178),
        (2150, STEP_TOP - 20), (2250, STEP_TOP - 20),
        (2400, 104),
        (2850, 190), (STAND_X, STAND_TOP - 20), (3000, 190),
        (LJ4_X, 190), (3380, 320), (3470, 340),
    ])
    stars(m, goals, "goldStar", [
        (LJ1_X + 12, 172),   # straight up from the first spring: a jump timed with its throw
        (1466, 150),          # over the shelf: a jump timed with the springboard's throw
        (LJ2_X + 15, 45),     # over the high step's spring
        (STAND_X, 146),       # straight up from the stand, between the two balls' sweeps
    ])

    m.point(player, "playerMC", 100, G - 14, "playerMC")
    m.rect(regions, "gallery", 2610, 0, 630, 420)
    m.rect(regions, "levelFrame", 0, 0, W, 420)
    return m


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
