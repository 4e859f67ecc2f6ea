#!/usr/bin/env python3
"""Level 2: hills with the first tunnel and spikes. Writes assets/levels/level_02.tmj.

    python3 tools/levelgen/level02.py

Left to right: a run with a row of stars; the spikes in a shallow trough (the first
killer, right after the start, so a miss costs a few seconds); the hill with the tunnel
whose cover fades (a hidden chamber inside, the hill top over it); the shuttle over the
gap; the balk to push against the high step; a calm run down to the exit.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, bush, flower, pebbles, sign, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_02.tmj")
W = 3300
G = 360        # ground
BOTTOM = 440

# Spike trough
TROUGH = (470, 630)
TROUGH_Y = 372
SPIKES_X = 526
# Tunnel
MOUTH_L, MOUTH_R = 834, 1190
CEIL = 304
DOME = (970, 1054, 266)
# Gap under the shuttle
BANK_L, BANK_R = 1317, 1780
# Balk stretch: a step down into a trough, the balk in it, the high wall beyond
STEP_X, TROUGH2_Y = 2060, 398
WALL_X, WALL_TOP = 2330, 298


def build():
    m = Map(W)
    decor, terrain, front, goals, player, cover, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "cover", "regions")

    # ---- decor behind the land ----
    sign(m, decor, 130, G, "arrow")
    sign(m, decor, 410, G, "danger")
    bush(m, decor, 330, G)
    bush(m, decor, 760, G, 70, 26)
    # The passage inside the hill: dark earth with two wooden props.
    passage = [(MOUTH_L + 2, CEIL - 2), (DOME[0], CEIL - 2)] + \
        smooth([(DOME[0], CEIL - 2), (DOME[0] + 8, DOME[2] + 4), ((DOME[0] + DOME[1]) / 2, DOME[2] - 4),
                (DOME[1] - 8, DOME[2] + 4), (DOME[1], CEIL - 2)], 5)[1:] + \
        [(MOUTH_R - 2, CEIL - 2), (MOUTH_R - 2, G + 2), (MOUTH_L + 2, G + 2)]
    m.back(decor, passage, (MOUTH_L, G), fill="#FF4A2E1A", line="#FF3A2212")
    for px in (910, 1120):
        m.back(decor, [(px - 4, CEIL), (px + 4, CEIL), (px + 4, G), (px - 4, G)], (px, G), look="wood")
        m.back(decor, [(px - 22, CEIL), (px + 22, CEIL), (px + 22, CEIL + 7), (px - 22, CEIL + 7)], (px, CEIL), look="wood")
    bush(m, decor, 1880, G, 80, 28)
    bush(m, decor, 2560, WALL_TOP, 100, 34)
    sign(m, decor, 2960, G, "arrow")
    bush(m, decor, 3230, G, 90, 30)

    # ---- land ----
    # land1: the start, the spike trough, the tunnel floor and the dock before the gap.
    land1 = [(0, G), (TROUGH[0] - 20, G)] + smooth([(TROUGH[0] - 20, G), (TROUGH[0] + 10, TROUGH_Y), (TROUGH[1] - 10, TROUGH_Y), (TROUGH[1] + 20, G)], 4)[1:] + \
        smooth([(TROUGH[1] + 20, G), (705, G), (750, 351), (795, G), (815, G)], 4)[1:] + \
        smooth([(MOUTH_R + 20, G), (1262, G + 5), (BANK_L - 6, G), (BANK_L, G)], 6)[1:] + [(BANK_L - 2, 380), (BANK_L + 2, 402), (BANK_L - 4, BOTTOM), (0, BOTTOM)]
    m.poly(terrain, "land1", land1, (0, G), look="grass")
    # land2: the hill over the tunnel, its underside the passage's roof with the chamber.
    top = smooth([(MOUTH_L, CEIL - 4), (880, 280), (935, 236), (985, 200), (1025, 190), (1065, 204), (1110, 236), (1160, 278), (MOUTH_R, CEIL - 4)], 5)
    under = [(MOUTH_R - 4, CEIL), (DOME[1], CEIL)] + \
        smooth([(DOME[1], CEIL), (DOME[1] - 8, DOME[2] + 4), ((DOME[0] + DOME[1]) / 2, DOME[2] - 4), (DOME[0] + 8, DOME[2] + 4), (DOME[0], CEIL)], 5)[1:] + \
        [(MOUTH_L + 6, CEIL)]
    m.poly(terrain, "land2", top + under, (MOUTH_L, CEIL), look="grass")
    # land3: the far bank, the ridge that keeps the balk from the gap, the high step and the way down.
    land3 = [(BANK_R, G), (STEP_X, G), (STEP_X + 2, G + 4), (STEP_X - 1, TROUGH2_Y - 3), (STEP_X + 3, TROUGH2_Y),
             (WALL_X, TROUGH2_Y), (WALL_X - 2, WALL_TOP + 2), (WALL_X + 2, WALL_TOP)] + \
        smooth([(2640, WALL_TOP), (2700, 310), (2770, 340), (2840, G), (2880, G)], 5) + \
        [(W, G), (W, BOTTOM), (BANK_R + 4, BOTTOM), (BANK_R - 2, 400), (BANK_R + 2, 378)]
    m.poly(terrain, "land3", land3, (BANK_R, G), look="grass")

    # The balk, the shuttle and the spikes.
    bx, bw, bh = 2200, 90, 24
    by = TROUGH2_Y
    m.poly(terrain, "balk1", [(bx - bw / 2, by - bh), (bx + bw / 2, by - bh), (bx + bw / 2, by), (bx - bw / 2, by)],
           (bx, by - bh / 2 - 0.05), cls="aBalk", props={"material": ("string", "0.7,0.3,0.2")})
    # The shuttle starts over the middle of the gap and sets off toward the dock.
    sx = 1560
    m.poly(terrain, "plat1", [(sx - 60, G), (sx + 60, G), (sx + 60, G + 16), (sx - 60, G + 16)], (sx, G + 8), cls="aShuttle",
           props={"movetype": ("int", 0), "direction": ("int", 0), "low": ("float", 1377), "high": ("float", 1720),
                  "speed": ("float", 100), "way": ("int", -1)})
    m.point(terrain, "killer1", SPIKES_X, TROUGH_Y, "aSpikes")

    # ---- pebbles and flowers over the land ----
    pebbles(m, front, 20, BANK_L - 20, seed=1)
    pebbles(m, front, BANK_R + 20, STEP_X - 10, seed=5)
    pebbles(m, front, STEP_X + 12, WALL_X - 10, 406, 414, step=70, seed=2)
    pebbles(m, front, WALL_X + 20, W, seed=7)
    pebbles(m, front, 2350, 2640, 300, 340, step=100, seed=3)
    for fx in (170, 215, 640, 1270, 1830, 1905, 2420, 2435, 3050, 3070):
        fy = WALL_TOP - 8 if 2330 < fx < 2640 else G - 8
        flower(m, front, fx, fy, *(("#FFFFFFFF", "#FFB9BCCB") if fx % 2 else ("#FFFF9CC2", "#FFCF6A92")))

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 672, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", 1262, G - 12, "aCheckPoint")
    m.point(goals, "checkPoint3", 1900, G - 14, "aCheckPoint")
    m.point(goals, "exit", 3150, G - 14, "aExit")
    stars(m, goals, "silverStar", [
        (200, 340), (250, 340), (300, 340),                 # the first row
        (500, 300), (546, 276), (592, 300),                 # the arc over the spikes
        (730, 334), (770, 332),                             # the bump
        (880, 346), (925, 346), (1100, 346), (1145, 346),   # inside the tunnel
        (1225, 338),                                        # the dock
        (1450, 334), (1650, 334),                           # riding the shuttle
        (1850, 340), (2000, 340),                           # the far bank
        (2400, 278), (2500, 278), (2745, 303),              # the high step and the way down
    ])
    stars(m, goals, "goldStar", [
        (546, 246),    # high over the spikes: a held jump
        (1012, 290),   # in the chamber in the tunnel roof
        (1025, 162),   # on the hill top over the tunnel
        (1548, 262),   # over the gap, jumped from the shuttle
    ])

    # ---- the ball, the cover, the frame ----
    m.point(player, "playerMC", 80, G - 14, "playerMC")
    # The cover is the hill as it looks from outside, down to the passage floor; it fades
    # while the ball is in the passage (the region `tunel1Area`, its sensor).
    area_top = CEIL - 14
    # The mouths stay open a little way in, so the passage reads as a way through.
    lip = 26
    cover_pts = top + [(MOUTH_R, CEIL), (MOUTH_R - lip, CEIL + 4), (MOUTH_R - lip, G), (MOUTH_L + lip, G),
                       (MOUTH_L + lip, CEIL + 4), (MOUTH_L, CEIL)]
    m.poly(cover, "tunel1", cover_pts, (MOUTH_L + 4, area_top), look="grass")
    m.rect(regions, "tunel1Area", MOUTH_L + 4, area_top, MOUTH_R - MOUTH_L - 8, G - area_top)
    m.rect(regions, "gallery", 860, 0, 630, 420)   # the gallery's view: the hollow hill and the dock
    m.rect(regions, "levelFrame", 0, 0, W, 420)
    return m


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
