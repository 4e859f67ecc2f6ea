#!/usr/bin/env python3
"""Level 6, the docks: writes assets/levels/level_06.tmj (the committed map is the source of truth;
re-run this after editing the layout here: python3 tools/levelgen/level_06.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmjgen import Map, bumpy, stone  # noqa: E402

G = 360            # quay level
TOP = 240          # the upper quay, 120 px up: out of any jump
m = Map(3000)

WOOD_FILL, WOOD_LINE = "#FFD39A55", "#FF8C5A2B"
SEA, SEA_LINE = "#FF5FB3E6", "#FF2F7FB8"

# ---- decor, behind everything -------------------------------------------------------------
d = 0
def back(x, y, pts, **props):
    global d
    d += 1
    m.poly("decor", f"back{d}", x, y, pts, **props)

# the warehouse wall behind the loft, planks and a window
back(0, 0, [(0, 90), (230, 90), (230, 360), (0, 360)], look="wood", fill="#FFB07A45", line="#FF7A4E26")
back(0, 0, [(70, 200), (150, 200), (150, 260), (70, 260)], fill="#FF9FD8F5", line="#FF7A4E26")
back(0, 0, [(108, 200), (112, 200), (112, 260), (108, 260)], fill="#FF7A4E26", line="#FF7A4E26")
# the crane gantry: two legs, the beam, the hanger of the pan's wheel
back(0, 0, [(436, 40), (664, 40), (664, 54), (436, 54)], look="steel")
back(0, 0, [(436, 54), (448, 54), (448, 240), (436, 240)], look="steel")
back(0, 0, [(652, 54), (664, 54), (664, 240), (652, 240)], look="steel")
back(0, 0, [(466, 54), (474, 54), (474, 84), (466, 84)], look="steel")
back(0, 0, [(606, 54), (614, 54), (614, 58), (606, 58)], look="steel")
# sea along the back of the harbour
back(0, 0, [(1040, 300), (3000, 300), (3000, 362), (1040, 362)], fill=SEA, line=SEA_LINE, alpha=0.35)
# bollards and crates on the quays
for x in (700, 860):
    back(x, TOP, [(-8, 0), (-8, -14), (-11, -18), (11, -18), (8, -14), (8, 0)], look="steel")
for x, y, w, h in ((1500, G, 60, 44), (1560, G, 40, 30), (2700, G, 60, 44), (2760, G, 44, 60), (2100, G, 50, 40)):
    back(x, y, [(0, 0), (0, -h), (w, -h), (w, 0)], look="wood", fill=WOOD_FILL, line=WOOD_LINE)
# lamp posts
for x in (1640, 2180, 2860):
    back(x, G, [(-3, 0), (-3, -90), (3, -90), (3, 0)], look="steel")
    back(x, G - 96, [(-9, 0), (0, -10), (9, 0), (0, 8)], fill="#FFFFE27A", line="#FF8A6A20")
# tunnel portals of the old boat shed
for x in (2214, 2636):
    back(x, 0, [(-10, 296), (10, 296), (10, 362), (-10, 362)], look="wood", fill=WOOD_FILL, line=WOOD_LINE)

# ---- the machines under the land ---------------------------------------------------------------
# The hatch that holds the steel ball: it slides into the loft while the plate is down.
m.box("machines", "plat1", 276, 158, 120, 16, cls="aHatch")

# ---- hazards behind the land ------------------------------------------------------------------
spikes = [(0, 12)]
for i in range(0, 26):
    spikes += [(i * 10 + 5, -8), (i * 10 + 10, 12)]
m.poly("hazards", "killer1", 1800, 408, spikes + [(260, 14), (0, 14)], look="killer")

# ---- terrain -----------------------------------------------------------------------------------
# land1: the loft of the warehouse with its chute down to the pan; the hatch slides into its slab
m.poly("terrain", "land1", 0, 0, [(0, 96), (216, 96), (216, 200), (420, 272), (420, 286), (214, 216), (196, 216),
                                   (196, 170), (40, 170), (40, 362), (0, 362)], look="earth", fill="#FFC98A4E", line="#FF7A4E26")
# land2: the quays, the pits of the pulley, the basin, the spike pit, the shore
ground = [(0, G), (420, G), (420, 420), (520, 420), (520, 334), (526, 330), (554, 330), (560, 334), (560, 392), (660, 392), (660, TOP),
          (900, TOP), (900, 262), (940, 262), (940, 296), (980, 296), (980, 330), (1020, 330), (1020, G),
          (1100, G), (1112, 410), (1380, 410), (1460, G), (1800, G), (1800, 410), (1915, 410), (1915, 330),
          (1945, 330), (1945, 410), (2060, 410), (2060, G), (3000, G), (3000, 460), (0, 460)]
m.poly("terrain", "land2", 0, 0, bumpy(ground, amp=1.5, seed=6), look="grass")
# land3: the boat shed's roof over the tunnel, a hill to climb for the last gold star
roof = [(2220, 300), (2280, 250), (2350, 200), (2430, 180), (2510, 200), (2580, 250), (2640, 300)]
m.poly("terrain", "land3", 0, 0, roof, look="grass")
# the pulley: the lift (left of the upper quay) and the pan under the chute, their stops
m.box("terrain", "stoper1", 610, 384, 80, 16, look="steel")
m.box("terrain", "stoper2", 470, 414, 80, 12, look="steel")
m.box("terrain", "plat4", 610, 248, 94, 16, cls="aLiftDeck")
m.box("terrain", "plat5", 470, 400, 94, 16, cls="aLiftDeck")
# plat2: the bumper hung from the gantry that stops the ball on the pan
m.poly("terrain", "plat2", 528, 0, [(-6, 54), (6, 54), (6, 224), (10, 228), (10, 254), (-10, 254), (-10, 228), (-6, 224)], look="steel")
m.point("terrain", "wheel1", 610, 83, cls="aPulleyWheel")
m.point("terrain", "wheel2", 470, 115, cls="aPulleyWheel")
m.rect("terrain", "tunel1", 2220, 300, 420, 60, cls="aTunnel")
m.point("terrain", "presser1", 636, 230, cls="aPresser")
m.ellipse("terrain", "ball1", 300, 115, 70, cls="aSteelBall")
m.box("terrain", "box1", 1180, 356, 40, 36, look="wood", fill=WOOD_FILL, line=WOOD_LINE)
m.box("terrain", "box2", 1300, 356, 44, 32, look="wood")

# ---- water in front ----------------------------------------------------------------------------
m.rect("water", "water1", 1104, 372, 330, 40, look="water")

# ---- pebbles --------------------------------------------------------------------------------
f = 0
for i, (x, y) in enumerate(((90, 400), (300, 396), (760, 260), (1200, 436), (1600, 402), (2150, 398), (2480, 404), (2820, 396))):
    d += 1
    stone(m, "front", f"back{d}", x, y, 6 + (i % 3) * 2, seed=i)

# ---- goals -------------------------------------------------------------------------------------
m.point("goals", "checkPoint1", 720, TOP - 14, cls="aCheckPoint")
m.point("goals", "checkPoint2", 1700, G - 14, cls="aCheckPoint")
m.point("goals", "exit", 2900, G - 14, cls="aExit")
silver = [(150, 340), (200, 340), (250, 340), (437, 290), (518, 284), (646, 290), (760, 220), (820, 220),
          (950, 242), (1021, 296), (1180, 350), (1296, 333), (1445, 350), (1600, 340), (1850, 300), (2020, 282),
          (2300, 340), (2400, 340), (2500, 340), (2763, 340)]
gold = [(646, 140), (1241, 330), (1936, 258), (2322, 318)]
m.stars(silver, gold)

m.point("player", "playerMC", 80, G - 14, cls="playerMC")
m.rect("regions", "levelFrame", 0, 0, 3000, 420)
m.rect("regions", "gallery", 150, 40, 560, 380)
# the pulley's whole chain (hatch, chute, pan, lift) in one view while the ball is near it
m.rect("regions", "screenHint1", 130, 0, 520, 420)
m.rect("regions", "screen1", 60, 0, 630, 420)

m.save(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_06.tmj"))
