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

# (kind, x, y): the ledge's centre and top surface. Slides start at their x and set off right.
LEDGES = [
    ("static", 150, 330), ("static", 262, 262), ("static", 380, 198), ("static", 488, 134),
    ("static", 420, 70), ("dis", 340, 6), ("static", 240, -58), ("crack", 130, -58),
    ("move", 300, -122), ("static", 380, -188), ("crack", 500, -188), ("dis", 150, -188),
    ("dis", 270, -252), ("move", 200, -252), ("static", 250, -316), ("static", 190, -382),
    ("crack", 360, -382), ("move", 300, -446), ("dis", 470, -510), ("static", 540, -574),
    ("crack", 320, -574), ("dis", 100, -574), ("dis", 440, -638), ("move", 300, -702),
    ("crack", 170, -702), ("static", 440, -830), ("dis", 330, -638),
]

# The way up for the route finder (tools/levelgen/route16.py): where to land, in order, and
# for a slide, what to wait for before the hop.
ROUTE = [
    ("static1", 150, 330, None), ("static2", 262, 262, None), ("static3", 380, 198, None),
    ("static4", 488, 134, None), ("shelf1", 555, 70, None), ("static5", 420, 70, None),
    ("dis1", 340, 6, None), ("static6", 240, -58, None),
    ("move1", 220, -122, ["until move1 left of 170", "until move1 right of 185"]),
    ("static7", 380, -188, None), ("dis3", 270, -252, None), ("static8", 250, -316, None),
    ("shelf2", 90, -316, None), ("static9", 190, -382, None),
    ("move3", None, -446, "ride"),
    ("dis4", 470, -510, ["until move3 right of 380"]), ("static10", 540, -574, None), ("dis6", 440, -638, ["until move4 left of 170", "until move4 right of 330"]),
    ("move4", 440, -702, None),
    ("shelf3", 545, -766, None), ("static11", 440, -830, None), ("exitShelf", 540, -840, None),
]


def ledge_outline(x, y):
    # Origin on the middle of the top surface.
    return [(x - 21, y), (x + 21, y), (x + 25, y + 4), (x + 25, y + 14), (x - 25, y + 14), (x - 25, y + 4)]


def build():
    m = Map(630, BOTTOM - TOP)
    decor, terrain, goals, player, regions = m.add_layers("decor", "terrain", "goals", "player", "regions")

    # Decor: banners and windows on the back wall, one per stretch.
    for i, y in enumerate([300, 20, -280, -600]):
        x = 200 + (i % 2) * 230
        m.back(decor, [(x - 16, y - 60), (x + 16, y - 60), (x + 16, y), (x, y - 10), (x - 16, y)], (x, y - 60),
               fill="#FFC0392B" if i % 2 else "#FF2E86C1", line="#FF5B2333")
        wy = y - 130
        m.back(decor, [(x + 90, wy), (x + 90, wy - 40), (x + 110, wy - 58), (x + 130, wy - 40), (x + 130, wy)],
               (x + 110, wy), fill="#FF2A2150", line="#FF6D6963")

    # land2: the left wall with the floor and the shelf of checkpoint 3.
    land2 = [(0, TOP), (LEFT_WALL, TOP), (LEFT_WALL, -316), (140, -316), (140, -300), (LEFT_WALL, -300),
             (LEFT_WALL, FLOOR), (630, FLOOR), (630, BOTTOM), (0, BOTTOM)]
    m.poly(terrain, "land2", land2, (LEFT_WALL, FLOOR), look="stone")
    # land1: the right wall, with the shelves of checkpoints 1 and 2 and the exit's at the top.
    land1 = [(RIGHT_WALL, TOP), (630, TOP), (630, FLOOR - 1), (RIGHT_WALL, FLOOR - 1), (RIGHT_WALL, 86), (520, 86),
             (520, 70), (RIGHT_WALL, 70), (RIGHT_WALL, -750), (490, -750), (490, -766), (RIGHT_WALL, -766),
             (RIGHT_WALL, -824), (490, -824), (490, -840), (RIGHT_WALL, -840)]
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
    m.point(goals, "checkPoint2", 92, -330, "aCheckPoint")
    m.point(goals, "checkPoint3", 540, -780, "aCheckPoint")
    m.point(goals, "exit", 540, -854, "aExit")
    stars(m, goals, "silverStar", [
        (150, 300), (262, 232), (380, 168), (488, 104), (340, -24), (240, -88), (380, -218), (270, -282),
        (250, -346), (190, -412), (470, -540), (440, -668), (440, -860)])
    stars(m, goals, "goldStar", [(420, 40), (540, -604), (545, -800)])

    m.point(player, "playerMC", 90, FLOOR - 14, "playerMC")
    m.rect(regions, "levelFrame", 0, TOP, 630, BOTTOM - TOP)
    m.rect(regions, "gallery", 0, -560, 630, 420)
    m.save(OUT)


if __name__ == "__main__":
    build()
