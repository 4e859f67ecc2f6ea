#!/usr/bin/env python3
"""Level 16: the tower climb. Writes assets/levels/level_16.tmj.

    python3 tools/levelgen/level16.py

A shaft between two stone walls, 630 wide and 1330 high (y 420 up to -910). The ball jumps by
itself all the way; the player only steers. Twenty-seven ledges of one outline (50 wide,
bevelled, the origin in the middle of the top surface): fixed stone, brass-rimmed slides that
shuttle between x 153 and 466, cracked slabs that never hold (they break under whatever falls
on them) and glassy slabs that hold once and burst. Shelves in the walls carry the flags and
the exit; spikes on the floor make a fall from the first stretch cost the attempt.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_16.tmj")
TOP, BOTTOM = -910, 420
FLOOR = 400
LEFT_WALL, RIGHT_WALL = 40, 590

# (kind, x, y): the ledge's centre and top surface, bottom to top. Slides start at their x.
LEDGES = [
    ("static", 150, 330), ("static", 262, 262), ("static", 380, 198), ("static", 488, 134),
    # checkpoint 1 on the right shelf (y 70)
    ("dis", 452, 6),
    ("move", 300, -58),
    ("static", 130, -122), ("crack", 250, -122),
    ("dis", 210, -188),
    ("move", 400, -252), ("crack", 520, -252),
    # checkpoint 2 on the right shelf (y -316)
    ("static", 436, -382), ("crack", 316, -382),
    ("dis", 250, -446),
    ("move", 200, -510),
    ("static", 120, -574), ("dis", 240, -574),
    ("move", 420, -638), ("crack", 530, -638),
    # checkpoint 3 on the left shelf (y -700)
    ("static", 186, -766), ("dis", 300, -766),
    ("static", 400, -828), ("dis", 150, -828), ("crack", 260, -828),
    ("static", 270, 70), ("static", 560, -446), ("dis", 520, -700),
]


def ledge_outline(x, y):
    # Origin on the middle of the top surface.
    return [(x - 21, y), (x + 21, y), (x + 25, y + 4), (x + 25, y + 14), (x - 25, y + 14), (x - 25, y + 4)]


def build():
    m = Map(630, BOTTOM - TOP)
    decor = m.layer("decor")
    terrain = m.layer("terrain")
    goals = m.layer("goals")
    player = m.layer("player")
    regions = m.layer("regions")

    # Decor: banners and windows on the back wall, one per stretch.
    for i, y in enumerate([300, 20, -280, -600]):
        x = 200 + (i % 2) * 230
        m.back(decor, [(x - 16, y - 60), (x + 16, y - 60), (x + 16, y), (x, y - 10), (x - 16, y)], (x, y - 60),
               fill="#FFC0392B" if i % 2 else "#FF2E86C1", line="#FF5B2333")
        wy = y - 130
        m.back(decor, [(x + 90, wy), (x + 90, wy - 40), (x + 110, wy - 58), (x + 130, wy - 40), (x + 130, wy)],
               (x + 110, wy), fill="#FF2A2150", line="#FF6D6963")

    # land2: the left wall with the floor and the shelf of checkpoint 3.
    land2 = [(0, TOP), (LEFT_WALL, TOP), (LEFT_WALL, -700), (140, -700), (140, -684), (LEFT_WALL, -684),
             (LEFT_WALL, FLOOR), (630, FLOOR), (630, BOTTOM), (0, BOTTOM)]
    m.poly(terrain, "land2", land2, (LEFT_WALL, FLOOR), look="stone")
    # land1: the right wall, with the shelves of checkpoints 1 and 2 and the exit's at the top.
    land1 = [(RIGHT_WALL, TOP), (630, TOP), (630, FLOOR - 1), (RIGHT_WALL, FLOOR - 1), (RIGHT_WALL, 86), (520, 86),
             (520, 70), (RIGHT_WALL, 70), (RIGHT_WALL, -300), (500, -300), (500, -316), (RIGHT_WALL, -316),
             (RIGHT_WALL, -824), (470, -824), (470, -840), (RIGHT_WALL, -840)]
    m.poly(terrain, "land1", land1, (RIGHT_WALL, FLOOR), look="stone")

    counts = {"static": 0, "move": 0, "crack": 0, "dis": 0}
    cls = {"static": "aLedge", "move": "aSlideLedge", "crack": "aCrackedLedge", "dis": "aFadingLedge"}
    for kind, x, y in LEDGES:
        counts[kind] += 1
        m.poly(terrain, "%s%d" % (kind, counts[kind]), ledge_outline(x, y), (x, y), cls=cls[kind])
    assert counts == {"static": 11, "move": 4, "crack": 5, "dis": 7}, counts

    m.point(terrain, "killer1", 300, FLOOR, "aSpikes")
    m.point(terrain, "killer2", 470, FLOOR, "aSpikes")

    m.point(goals, "checkPoint1", 556, 56, "aCheckPoint")
    m.point(goals, "checkPoint2", 545, -330, "aCheckPoint")
    m.point(goals, "checkPoint3", 92, -714, "aCheckPoint")
    m.point(goals, "exit", 540, -854, "aExit")
    stars(m, goals, "silverStar", [
        (150, 300), (262, 232), (380, 168), (488, 104), (452, -24), (130, -152), (210, -218), (400, -282),
        (436, -412), (250, -476), (120, -604), (420, -668), (186, -796), (400, -858)])
    stars(m, goals, "goldStar", [(270, 40), (560, -476), (520, -730)])

    m.point(player, "playerMC", 90, FLOOR - 14, "playerMC")
    m.rect(regions, "levelFrame", 0, TOP, 630, BOTTOM - TOP)
    m.rect(regions, "gallery", 0, -560, 630, 420)
    m.save(OUT)


if __name__ == "__main__":
    build()
