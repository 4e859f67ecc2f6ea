#!/usr/bin/env python3
"""Level 7, the dam: writes assets/levels/level_07.tmj (the committed map is the source of truth;
re-run this after editing the layout here: python3 tools/levelgen/level_07.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmjgen import Map, bumpy, stone  # noqa: E402

G = 360            # the valley floor
CREST = 232        # the dam's upstream wall: above the highest water (235)
WEIR = 266         # the weir: a floating wooden ball (bottom 261 at high water) drifts over it
DOOR_TOP = 292     # the door, two welded halves of 98.5 px, a lid over the shaft
DOOR_X = 2458      # its left end; each half rests at its outer end only, on a lip LIP px wide
LIP = 10
DOOR_R = DOOR_X + 197
SHAFT_L, SHAFT_R = DOOR_X - 2, DOOR_R + 2   # the shaft's walls, clear of the halves' ends
# The shaft is a room lined with the lips' steel: its floor runs gently down to the right wall,
# where the plate lies in a notch 48 px wide, its top 2 px under the rims. The wooden ball rolls into
# that corner and stays on the plate; to the player the notch is a dent, so the two never stack, and
# a held jump up the far wall (or from the ball's top) leads out.
FLOOR_L, FLOOR = 362, 370
NOTCH_L, NOTCH_R = DOOR_R - LIP - 59, DOOR_R - LIP - 11
PLATE_X = (NOTCH_L + NOTCH_R) / 2
TUNNEL_X = 2736    # the tunnel's mouth; its floor at G, its roof 34 px over it: no jump over the gap
TUNNEL_ROOF = 326
JUMPER_TILT = -30
m = Map(3300)
for layer in ("decor", "hazards", "water", "terrain", "front", "goals", "player", "regions"):
    m.layers[layer] = []
    m.order.append(layer)

CONCRETE, CONCRETE_LINE = "#FFB9B4AA", "#FF77736A"
WOOD_FILL, WOOD_LINE = "#FFD39A55", "#FF8C5A2B"

d = 0
def back(layer, x, y, pts, **props):
    global d
    d += 1
    m.poly(layer, f"back{d}", x, y, pts, **props)

# ---- decor, behind everything -------------------------------------------------------------
# the dam's wall far behind, a reservoir glimpsed over it, pylons
back("decor", 0, 0, [(2150, 140), (2620, 140), (2640, 360), (2130, 360)], fill="#FFCFCBC0", line="#FF9A958A")
for x in range(2170, 2600, 60):
    back("decor", 0, 0, [(x, 150), (x + 4, 150), (x + 4, 350), (x, 350)], fill="#FFBDB8AC", line="#FFBDB8AC")
back("decor", 0, 0, [(2150, 132), (2620, 132), (2620, 142), (2150, 142)], look="steel")
for x in (420, 1180, 3080):
    back("decor", x, G, [(-3, 0), (-3, -80), (3, -80), (3, 0)], look="steel")
    back("decor", x, G - 86, [(-9, 0), (0, -10), (9, 0), (0, 8)], fill="#FFFFE27A", line="#FF8A6A20")
# bushes on the valley floor
for i, x in enumerate((150, 640, 1320, 2120, 3150)):
    back("decor", x, G + 2, [(-26, 0), (-22, -16), (-8, -26), (8, -24), (22, -14), (26, 0)], look="grass",
         fill="#FF5DBB3A", line="#FF3F8B2A")

# the inflow: a pipe through the upstream wall, pouring into the basin while the lever is on
m.point("front", "flow", 2272, 238, cls="aDamFlow")

# ---- hazards behind the land ------------------------------------------------------------------
spikes = [(0, 12)]
for i in range(0, 29):
    spikes += [(i * 20 + 10, -10), (i * 20 + 20, 12)]
m.poly("hazards", "killer1", 1514, 404, spikes + [(580, 20), (0, 20)], look="killer")

# ---- water behind the land: the basin's walls hide its sides and its bottom ---------------------
m.rect("water", "water1", 2304, 372, 104, 190, look="water")

# ---- terrain -----------------------------------------------------------------------------------
# land1: the valley from the start to the spillway, its far bank, the stairs and the basin, the
# weir and the channel to the door, the plate's bowl under it
valley = [(0, G), (380, G), (470, 318), (560, 306), (650, 330), (720, G), (1512, G),
          (1512, 440), (2098, 440), (2098, G),
          (2140, G), (2140, 318), (2172, 318), (2172, 275), (2204, 275), (2204, CREST), (2300, CREST),
          # the basin: one slope down the upstream side, so a ball in it always gets out
          (2316, 262), (2338, 326), (2356, 398), (2396, 398), (2400, 370), (2406, WEIR),
          (2432, WEIR), (SHAFT_L, DOOR_TOP),
          # the shaft: its floor, the plate's notch by the right wall
          (SHAFT_L, FLOOR_L), (NOTCH_L, FLOOR), (NOTCH_L, FLOOR + 18), (NOTCH_R, FLOOR + 18), (NOTCH_R, FLOOR),
          (SHAFT_R, FLOOR),
          # the far bank, down into the tunnel; the gap, then its floor and the last run to the flag
          (SHAFT_R, DOOR_TOP), (SHAFT_R + 14, DOOR_TOP), (2712, G), (2745, G),
          (2745, 450), (2822, 450), (2822, G), (3300, G), (3300, 460), (0, 460)]
m.poly("terrain", "land1", 0, 0, bumpy(valley, amp=1.5, seed=7), look="grass")
# land2: the weir, the dam's concrete between the basin and the channel
m.poly("terrain", "land2", 0, 0, [(2400, 370), (2403, WEIR + 4), (2406, WEIR), (2432, WEIR), (2440, WEIR + 6),
                                   (2440, 398), (2396, 398)], look="stone", fill=CONCRETE, line=CONCRETE_LINE)
back("front", 0, 0, [(2206, CREST - 8), (2304, CREST - 8), (2304, CREST + 6), (2206, CREST + 6)],
     look="stone", fill=CONCRETE, line=CONCRETE_LINE)
# land3: the hill over the tunnel, its floor beyond the gap and the last run to the flag
# its face is out of reach of a jump from the door or the far bank, and its foot leans back over
# the mouth, so a ball coming down there rolls in: the way on is through the tunnel
hill = [(TUNNEL_X, TUNNEL_ROOF), (TUNNEL_X + 26, 296), (TUNNEL_X + 34, 200), (TUNNEL_X + 44, 150), (2790, 128), (2850, 122), (2920, 130),
        (2975, 170), (3000, 250), (3020, TUNNEL_ROOF)]
m.poly("terrain", "land3", 0, 0, hill, look="grass")
m.rect("terrain", "tunel1", TUNNEL_X, TUNNEL_ROOF, 3020 - TUNNEL_X, G - TUNNEL_ROOF, cls="aTunnel")
# the bridge in the tunnel floor: slides out over the gap while the plate is down
m.box("terrain", "bridge1", 2897, G + 8, 150, 16, cls="aDamBridge")
# the shuttles over the spillway: plat2 low at the banks' height, plat1 high from the dam's step
m.box("terrain", "plat1", 2035, 298, 120, 16, cls="aPlatform")
m.box("terrain", "plat2", 1575, G + 8, 120, 16, cls="aPlatform")
m.point("terrain", "jumper1", 860, G - 6, cls="aAngularSpring")["rotation"] = JUMPER_TILT
m.point("terrain", "lever1", 2228, CREST - 10, cls="aLever")
m.point("front", "back%d" % (d + 1), PLATE_X, FLOOR + 8, cls="aPresserBase")
d += 1
# the door: two halves welded at the seam, over the shaft
# Their inner ends stop short of the seam, the top more than the bottom: welded they never
# touch, and once the weld breaks each swings down about its lip's edge without meeting the other.
def half(sign):
    return [(-49.25 * sign, -8), (sign * (49.25 - SEAM_TOP), -8), (sign * (49.25 - SEAM_FOOT), 8), (-49.25 * sign, 8)]
# The right half's chock stops the wooden ball where its weight shears the weld most: the ball
# never comes to rest near a lip, where the door would hold it.
CHOCK = [(7.25, -8), (9.25, -22), (23.25, -22), (25.25, -8)]
SEAM_TOP, SEAM_FOOT = 3.5, 1
m.poly("terrain", "door1", DOOR_X + 49.25, DOOR_TOP + 8, half(1), cls="aDamDoorLeft")
m.poly("terrain", "door2", DOOR_X + 147.75, DOOR_TOP + 8, (lambda p: p[:3] + CHOCK + p[3:])(half(-1)[::-1]), cls="aDamDoorRight")
# the lips the halves rest on: slick steel linings of the shaft's walls, so that no friction locks
# a sideways force into the weld, and nothing sticks to them (drawn over the ends of the fallen halves)
m.poly("terrain", "lip1", 0, 0, [(SHAFT_L, DOOR_TOP + 16), (DOOR_X + LIP, DOOR_TOP + 16), (DOOR_X + LIP, FLOOR_L + 1),
                                  (SHAFT_L, FLOOR_L)], look="steel")
m.poly("terrain", "lip2", 0, 0, [(DOOR_R - LIP, DOOR_TOP + 16), (SHAFT_R, DOOR_TOP + 16), (SHAFT_R, FLOOR),
                                  (DOOR_R - LIP, FLOOR)], look="steel")
m.point("terrain", "presser1", PLATE_X, FLOOR + 8, cls="aPresser")
m.ellipse("terrain", "ball1", 2372, 350, 70, cls="aDamBall")

# ---- in front: the weir's post hides the water's edge, pebbles ---------------------------------
back("front", 0, 0, [(2428, 226), (2440, 226), (2440, WEIR), (2428, WEIR)], look="steel")
for i, (x, y) in enumerate(((90, 398), (300, 396), (980, 400), (1230, 396), (2150, 398), (3000, 398))):
    d += 1
    stone(m, "front", f"back{d}", x, y, 6 + (i % 3) * 2, seed=i)

# ---- goals -------------------------------------------------------------------------------------
m.point("goals", "checkPoint1", 1400, G - 14, cls="aCheckPoint")
m.point("goals", "checkPoint2", 2114, G - 14, cls="aCheckPoint")
m.point("goals", "exit", 3200, G - 14, cls="aExit")
silver = [(200, 340), (260, 340), (470, 290), (560, 280), (650, 306), (960, 246), (1125, 232), (1180, 340),
          (1460, 340), (1650, 330), (1800, 330), (1950, 330), (2156, 296), (2188, 254), (2250, 204),
          (2420, 236), (2600, 276), (2790, 344), (2950, 344), (3100, 340)]
gold = [(1030, 184), (1700, 258), (2255, 165), (2690, 205)]
m.stars(silver, gold)

m.point("player", "playerMC", 80, G - 14, cls="playerMC")
m.rect("regions", "levelFrame", 0, 0, 3300, 420)
m.rect("regions", "gallery", 2240, 100, 560, 320)

m.save(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_07.tmj"))
