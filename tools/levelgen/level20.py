#!/usr/bin/env python3
"""Writes assets/levels/level_20.tmj: the fortress hall of the last fight and the rescue.

One screen: the hall between two raised steps, each with a gated tunnel room under it; two
saws in the floor; the cage hangs above the hatch in the ceiling on a chain of ten links.
Run from the repository root: python3 tools/levelgen/level20.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map  # noqa: E402

W = 632
G = 360                 # the hall floor
STEP = 290              # the steps' tops
STEP_IN = 120           # the left step's front (the right one mirrors it)
WALL = 20
CEIL_TOP, CEIL = 40, 70 # the ceiling slab
HATCH = (243, 389)      # the ceiling's opening, doors meeting at its middle
MID = 316
SAW_X, SAW_Y = (214, 418), 372
NAIL_Y = -330           # the nail starts here and lowers the cage to y -160
LINK = 22

m = Map(W)
decor, behind, terrain, pieces = m.add_layers("decor", "behind", "terrain", "pieces")
hidden = m.layer("hidden")   # the tunnel rooms' stars, behind their covers
front, goals, player, show, regions = m.add_layers("front", "goals", "player", "show", "regions")

STONE = "#FF8C8780"
STONE_LINE = "#FF4A4640"
# ---- decor: the hall's back wall, windows, banners, torches ----
m.back(decor, [(WALL, CEIL), (W - WALL, CEIL), (W - WALL, G), (WALL, G)], look="stone",
       fill="#FF6E6A66", line="#FF45413D")
for x in (170, 462):
    m.back(decor, [(x - 18, 150), (x - 18, 120), (x - 10, 108), (x, 104), (x + 10, 108), (x + 18, 120),
                   (x + 18, 150)], look="stone", fill="#FF9FD6F0", line="#FF45413D")
for x in (80, 552):
    m.back(decor, [(x - 22, 90), (x + 22, 90), (x + 22, 200), (x, 186), (x - 22, 200)], look="wood",
           fill="#FFC8306E", line="#FF6A1038")
for x in (262, 370):
    m.back(decor, [(x - 4, 170), (x + 4, 170), (x + 2, 196), (x - 2, 196)], look="wood")
    m.back(decor, [(x, 150), (x + 7, 162), (x, 172), (x - 7, 162)], look="wood", fill="#FFFFB02E", line="#FFE8344A")
# Slots in the floor behind the saws.
for x in SAW_X:
    m.back(decor, [(x - 44, G), (x + 44, G), (x + 40, G + 20), (x - 40, G + 20)], look="stone",
           fill="#FF2A2630", line="#FF1A1620")

# ---- terrain ----
L, R = STEP_IN, W - STEP_IN
hall = [(WALL, STEP), (L, STEP), (L, STEP + 10), (WALL, STEP + 10), (WALL, G),
        (268, G), (292, G + 5), (MID, G + 7), (340, G + 5), (364, G),
        (W - WALL, G), (W - WALL, STEP + 10), (R, STEP + 10), (R, STEP), (W - WALL, STEP), (W - WALL, CEIL),
        (HATCH[1], CEIL), (HATCH[1], CEIL_TOP), (W, CEIL_TOP), (W, 430), (0, 430), (0, CEIL_TOP),
        (HATCH[0], CEIL_TOP), (HATCH[0], CEIL), (WALL, CEIL)]
m.poly(terrain, "land1", hall, origin=(0, G), look="stone", fill=STONE, line=STONE_LINE)
# The battlements on the roof: the left run is land, the right run decor.
def crest(x0, x1):
    pts = [(x0, CEIL_TOP)]
    for t in range(x0, x1 - 30, 44):
        pts += [(t + 8, CEIL_TOP), (t + 8, 22), (t + 30, 22), (t + 30, CEIL_TOP)]
    return pts + [(x1, CEIL_TOP), (x1, CEIL_TOP + 6), (x0, CEIL_TOP + 6)]
m.poly(terrain, "land2", crest(0, HATCH[0] - 10), origin=(0, CEIL_TOP), look="stone", fill=STONE, line=STONE_LINE)
m.back(behind, crest(HATCH[1] + 10, W), look="stone", fill=STONE, line=STONE_LINE)

# ---- the moving pieces ----
DOOR_Y = 47
m.poly(pieces, "door1", [(MID - 73, DOOR_Y), (MID, DOOR_Y), (MID, DOOR_Y + 16), (MID - 73, DOOR_Y + 16)],
       origin=(MID, DOOR_Y), cls="aSlideDoor")
m.poly(pieces, "door2", [(MID, DOOR_Y), (MID + 73, DOOR_Y), (MID + 73, DOOR_Y + 16), (MID, DOOR_Y + 16)],
       origin=(MID, DOOR_Y), cls="aSlideDoorR")
for name, x in (("door3", L), ("door4", R)):
    m.poly(pieces, name, [(x - 8, STEP + 10), (x + 8, STEP + 10), (x + 8, G), (x - 8, G)],
           origin=(x, STEP + 10), cls="aGateLeaf")
# The cage with the captive, the magnet, the chain and the nail.
cage_y = NAIL_Y + LINK * 10 + 18 + 33
m.poly(pieces, "cage1", [(MID - 30, cage_y - 24), (MID - 26, cage_y - 24), (MID - 26, cage_y + 22),
                         (MID + 26, cage_y + 22), (MID + 26, cage_y - 24), (MID + 30, cage_y - 24),
                         (MID + 30, cage_y + 28), (MID - 30, cage_y + 28)], origin=(MID, cage_y), cls="aCage")
m.point(pieces, "pinkMC", MID, cage_y + 8, "pinkMC")
for i, x in enumerate(SAW_X):
    import math
    teeth = [(x + 38 * math.cos(2 * math.pi * k / 24), SAW_Y + 38 * math.sin(2 * math.pi * k / 24)) for k in range(24)]
    m.poly(pieces, "killer%d" % (i + 1), teeth, origin=(x, SAW_Y), cls="aFortressSaw")
m.ellipse(pieces, "nail1", MID, NAIL_Y, 10, cls="aFortressNail")
for i in range(10):
    y = NAIL_Y + LINK * (i + 1)
    m.poly(pieces, "rope%d" % i, [(MID - 3, y - LINK), (MID + 3, y - LINK), (MID + 3, y), (MID - 3, y)],
           origin=(MID, y), cls="aFortressLink")
mag_y = NAIL_Y + LINK * 10 + 9
m.poly(pieces, "magnet1", [(MID - 17, mag_y - 9), (MID + 17, mag_y - 9), (MID + 17, mag_y + 9), (MID - 17, mag_y + 9)],
       origin=(MID, mag_y), cls="aCageMagnet")

# The tunnel rooms under the steps, walled up in stone until the gates open.
def room(x0, x1):
    return [(x0, STEP + 10), (x1, STEP + 10), (x1, G), (x0, G)]
m.poly(front, "tunel1", room(WALL, L - 8), origin=(WALL, STEP + 10), look="stone", fill="#FF7C7873", line=STONE_LINE)
m.poly(front, "tunel2", room(R + 8, W - WALL), origin=(R + 8, STEP + 10), look="stone", fill="#FF7C7873",
       line=STONE_LINE)

# ---- stars: on the arcs of the jumps over the saws and off the steps (the fight's dodges and
# the rescue's way to the captive), one up under the hatch that only a bounce off the opponent
# reaches, and a gold one at the back of each tunnel room, open only in the rescue ----
silver = [(96, 262), (536, 262), (160, 205), (472, 205), (MID, 262)]
for x in SAW_X:
    silver += [(x - 24, 300), (x, 284), (x + 24, 300)]
for i, (x, y) in enumerate(silver):
    m.point(goals, "silverStar%d" % (i + 1), x, y, "aSilverStar")
for i, (x, y) in enumerate(((84, G - 16), (W - 84, G - 16))):
    m.point(hidden, "silverStar%d" % (len(silver) + i + 1), x, y, "aSilverStar")
for i, (x, y) in enumerate(((44, G - 16), (W - 44, G - 16))):
    m.point(hidden, "goldStar%d" % (i + 1), x, y, "aGoldStar")
m.point(goals, "goldStar3", MID, 118, "aGoldStar")

m.point(goals, "checkPoint1", 36, STEP - 14, "aCheckPoint")
m.point(player, "playerMC", 70, STEP - 14, "playerMC")
m.point(player, "blackMC", W - 70, STEP - 14, "blackMC")
# Below the play screen's score and buttons, over the ceiling slab.
m.point(show, "healthShow", MID, 57, "healthShow")
m.point(show, "fight", MID, 190, "fight")

m.rect(regions, "levelFrame", 0, 0, W, 420)
m.rect(regions, "gallery", 1, 0, 630, 420)
m.save(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_20.tmj"))
