#!/usr/bin/env python3
"""Level 15, the castle yard: writes assets/levels/level_15.tmj (the committed map is the source of
truth; re-run this after editing the layout here: python3 tools/levelgen/level15.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmjgen import Map, bumpy, stone  # noqa: E402

W = 3300
G = 360            # the yards
R = 206            # the wall walks; the spring deck's top when it is up
m = Map(W)

STONE_FILL, STONE_LINE = "#FFB9B2A6", "#FF6D6963"
DARK_STONE = "#FF9C958A"
WOOD_FILL, WOOD_LINE = "#FFC88A4A", "#FF7A4E26"

d = 0
def back(layer, x, y, pts, cls="", **props):
    global d
    d += 1
    return m.poly(layer, f"back{d}", x, y, pts, cls, **props)

def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]

# ---- decor behind everything: the curtain wall, far towers, banners --------------------------
back("decor", 0, 0, [(1160, 360), (1160, 250)] + [p for i in range(15) for p in
     ((1170 + i * 40, 250), (1170 + i * 40, 238), (1190 + i * 40, 238), (1190 + i * 40, 250))] + [(1780, 250), (1780, 360)],
     fill=DARK_STONE, line=STONE_LINE, alpha=0.55)
for x in (120, 330):
    back("decor", 0, 0, rect_pts(x, 250, x + 4, 360), look="wood")   # fence posts of the outer yard
back("decor", 0, 0, rect_pts(100, 290, 360, 296), look="wood")
back("decor", 0, 0, rect_pts(100, 320, 360, 326), look="wood")
# merlons along the back of both wall walks
for x0, x1 in ((612, 1038), (1764, 2698)):
    x = x0
    while x + 16 <= x1:
        if not (840 < x < 920 or 1950 < x < 2050 or 2520 < x < 2600):
            back("decor", 0, 0, [(x, R), (x, R - 16), (x + 16, R - 16), (x + 16, R)], fill=DARK_STONE, line=STONE_LINE)
        x += 28
for x, y in ((1290, 242), (1640, 242)):   # on the curtain wall of the inner yard
    d += 1
    m.point("decor", f"back{d}", x, y, cls="aBanner")

# dark passages behind the gates and the arch, the back of the ball's pit
for x0, x1, y0, y1 in ((850, 910, 150, R), (1960, 2040, 150, R), (2530, 2590, 150, R), (2100, 2180, R, 246)):
    back("decor", 0, 0, rect_pts(x0, y0, x1, y1), fill="#FF5A544E", line="#FF3E3A35")
m.layers.setdefault("machines", []); m.order.append("machines")

# ---- the castle: gatehouse and keep walls (land2, behind the yard's earth) ---------------------
walls = [(460, 400), (460, 322), (510, 322), (510, 284), (560, 284), (560, 246), (610, 246), (610, R),
         (742, R), (742, R + 6), (778, R + 6), (778, R),
         (1040, R), (1040, 244), (1080, 244), (1080, 282), (1120, 282), (1120, 320), (1160, 320), (1160, 380),
         (1780, 380), (1780, R),
         (2100, R), (2100, 246), (2180, 246), (2180, R),
         (2700, R), (2700, 244), (2740, 244), (2740, 282), (2780, 282), (2780, 320), (2820, 320), (2820, 400)]
m.poly("terrain", "land2", 460, 400, [(x - 460, y - 400) for x, y in walls], look="stone", fill=STONE_FILL, line=STONE_LINE)

def wall_span(y):
    """The masonry's x ranges at height y (the gatehouse and the keep)."""
    left = 460 if y > 322 else 510 if y > 284 else 560 if y > 246 else 610
    right = 1040 if y < 244 else 1080 if y < 282 else 1120 if y < 320 else 1160
    kright = 2700 if y < 244 else 2740 if y < 282 else 2780 if y < 320 else 2820
    spans = [(left, right)]
    spans += [(1780, 2100), (2180, kright)] if y < 246 else [(1780, kright)]
    return spans
MORTAR = "#FF9A9388"
for row, y in enumerate(range(230, 360, 24)):
    for x0, x1 in wall_span(y):
        back("front", 0, 0, rect_pts(x0 + 2, y, x1 - 2, y + 1.5), fill=MORTAR, line=MORTAR)
        yt = y - 24
        x = x0 + (30 if row % 2 else 60)
        while x < x1 - 10:
            if all(a + 2 < x < b - 2 for a, b in wall_span(yt + 2)) or any(a + 2 < x < b - 2 for a, b in wall_span(yt + 2)):
                back("front", 0, 0, rect_pts(x, max(yt, R) + 1.5, x + 1.5, y), fill=MORTAR, line=MORTAR)
            x += 60

# ---- the yards (land1): grass, a mound, the ditch before the exit -----------------------------
ground = [(0, G), (230, G), (260, 348), (300, 346), (330, G), (1160, G), (1800, G), (2920, G), (2955, 388), (3030, 388), (3065, G),
          (W, G), (W, 460), (0, 460)]
# the cart's track stays dead flat, so that a cart let go stands where it was left
yard = [p for p in bumpy(ground, amp=1.5, seed=15) if not (1160 < p[0] < 1800 and p[1] < 400)]
m.poly("terrain", "land1", 0, 0, yard, look="grass")

# ---- towers over the gates and the arch (solid roofs: no jumping over a gate) -----------------
def tower(name, x0, x1, top, cls):
    pts = [(x0, 150), (x0, top)]
    x = x0
    while x < x1:
        pts += [(x, top - 18), (min(x + 12, x1), top - 18), (min(x + 12, x1), top)]
        x += 24
    pts += [(x1, top), (x1, 150)]
    return m.poly("terrain", name, x0, 150, [(px - x0, py - 150) for px, py in pts], cls, look="stone",
                  fill=STONE_FILL, line=STONE_LINE)
tower("tower1", 850, 910, -240, "")
tower("tower2", 1960, 2040, -200, "")
tower("tower3", 2530, 2590, -240, "")
# banners on the towers, then windows and arrow slits
for x, y in ((880, 30), (2000, 50), (2560, 30)):
    d += 1
    m.point("front", f"back{d}", x, y, cls="aBanner")
for x, y in ((880, -120), (880, -30), (2000, -90), (2000, 118), (2560, -120), (2560, -30)):
    back("front", x, y, [(-4, -16), (0, -22), (4, -16), (4, 16), (-4, 16)], fill="#FF3A3344", line=STONE_LINE)

# ---- the gallows beam out of the arch tower, and the wrecking ball on its chain ----------------
NAIL = (2140, 16)
m.poly("terrain", "wall1", 2040, 2, [(0, 0), (112, 0), (112, 12), (40, 12), (0, 52)], look="wood",
       fill=WOOD_FILL, line=WOOD_LINE)
m.ellipse("terrain", "nail1", NAIL[0], NAIL[1], 10, cls="aNail")
LINK = 12
for i in range(7):
    y = NAIL[1] + LINK * (i + 1)
    m.poly("terrain", f"rope{i}", NAIL[0], y, [(-3, -LINK - 1), (3, -LINK - 1), (3, 1), (-3, 1)], cls="aChainLink")
m.ellipse("terrain", "ball1", NAIL[0], NAIL[1] + 7 * LINK + 35, 70, cls="aWreckingBall")

# ---- gates: door1/door2 (plate 1), door3/door4 (plate 2) ---------------------------------------
def doors(up, down, x):
    m.poly("machines", up, x, 159, [(-12, -40), (12, -40), (12, 22), (-12, 22)],
           cls="aCastleDoorUp")
    m.poly("machines", down, x, 214, [(-12, -33), (12, -33), (12, 40), (-12, 40)],
           cls="aCastleDoorDown")
doors("door1", "door2", 880)
doors("door3", "door4", 2560)

# ---- the spring cart between its two wards -----------------------------------------------------
CART_X = 1345
m.point("terrain", "spring1", CART_X, 326, cls="aCastleCoil")
m.poly("terrain", "truck1", CART_X, 335, [(-50, -9), (50, -9), (50, 9), (-50, 9)], cls="aCastleCart")
m.ellipse("terrain", "wheel1", CART_X - 30, 351.5, 17, cls="aCastleCartWheel")
m.ellipse("terrain", "wheel2", CART_X + 30, 351.5, 17, cls="aCastleCartWheel")
# the deck is a shallow V: a rider rolls to the plate in its middle, whose pocket holds it
m.poly("terrain", "plat2", CART_X, 314, [(-50, -14), (-18, -10.2), (-18, 0), (18, 0), (18, -10.2), (50, -14), (50, 8), (-50, 8)], cls="aSpringDeck")
# plat1: the wooden landing out of the keep's wall, over the ward, where the raised deck meets it
m.box("terrain", "plat1", 1770, 212, 24, 12, look="wood", fill=WOOD_FILL, line=WOOD_LINE)
m.rect("terrain", "barrierA", 1250, 285, 30, 75, cls="aWard")
m.rect("terrain", "barrierB", 1750, 285, 30, 75, cls="aWard")

# ---- switches ----------------------------------------------------------------------------------
d += 1
m.point("front", f"back{d}", 760, R, cls="aPresserBase")
m.point("front", "presser1", 760, R, cls="aPresser")
d += 1
m.point("front", f"back{d}", 2140, 240, cls="aPresserBase")
m.point("front", "presser2", 2140, 240, cls="aPresser")
m.point("front", "presser3", CART_X, 310, cls="aPresser")
d += 1
m.point("front", f"back{d}", 2250, R - 3, cls="aLeverBase")
m.point("front", "lever1", 2250, R - 9, cls="aLever")

# a sign past the lever: knock it back the way you came
SX = 2320
back("decor", SX, R, [(-3, -48), (3, -48), (3, 4), (-3, 4)], look="wood", fill=WOOD_FILL, line=WOOD_LINE)
back("decor", SX, R - 50, [(-24, -12), (24, -12), (24, 12), (-24, 12)], look="wood", fill=WOOD_FILL, line=WOOD_LINE)
back("decor", SX, R - 50, [(14, -3), (-4, -3), (-4, -8), (-15, 0), (-4, 8), (-4, 3), (14, 3)], fill="#FFFFFFFF", line="#FF6B4524")

# ---- the box of the outer yard -----------------------------------------------------------------
m.box("terrain", "box1", 380, 342, 40, 36, look="wood", fill=WOOD_FILL, line=WOOD_LINE)

# ---- pebbles -----------------------------------------------------------------------------------
for i, (x, y) in enumerate(((60, 396), (380, 402), (1300, 398), (1500, 404), (1700, 396), (2900, 400), (3150, 398))):
    d += 1
    stone(m, "front", f"back{d}", x, y, 6 + (i % 3) * 2, seed=i)

# ---- goals -------------------------------------------------------------------------------------
m.point("goals", "checkPoint1", 1205, G - 14, cls="aCheckPoint")
m.point("goals", "checkPoint2", 1830, R - 14, cls="aCheckPoint")
m.point("goals", "checkPoint3", 2650, R - 14, cls="aCheckPoint")
m.point("goals", "exit", 3180, G - 14, cls="aExit")
silver = [(150, 340), (200, 340), (280, 316), (485, 300), (535, 262), (585, 224), (690, 190), (960, 190),
          (1100, 262), (1420, 340), (1560, 340), (1880, 190), (2000, 190), (2330, 190), (2420, 190), (2500, 190),
          (2620, 190), (2992, 368), (3090, 340)]
gold = [(440, 214), (1500, 140), (2140, 226), (2765, 112)]
m.stars(silver, gold)

m.point("player", "playerMC", 70, G - 14, cls="playerMC")
m.rect("regions", "levelFrame", 0, 0, W, 420)
m.rect("regions", "gallery", 1850, -40, 630, 420)
# the start: the view holds the yard's height; the keep: the nail and the chain in view
m.rect("regions", "screenHint1", 0, -400, 440, 820)
m.rect("regions", "screen1", 0, 0, 630, 420)
m.rect("regions", "screenHint2", 1790, -400, 900, 660)
m.rect("regions", "screen2", 1800, -50, 630, 420)

m.save(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_15.tmj"))
