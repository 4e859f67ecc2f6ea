#!/usr/bin/env python3
"""Writes assets/levels/level_17.tmj: the forest (two heavy swings, the springboards, the cart).

Run from the repository root: python3 tools/levelgen/level17.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmjabs import Map, curve, pebble, rounded_box  # noqa: E402

G = 360            # the forest floor
BOTTOM = 460       # land reaches below the fall line
CLIFF = 225        # the ledge that swing 1 is the step to
BANK = 215         # the banks of the spike gully
ROPE = 140         # a swing's seat hangs this far under its pivot
SEAT_W, SEAT_H = 110, 18
W = 3520
m = Map(W)

back = m.back

# ---- decor: the wood behind the path ----
for x, y, cls in ((40, G, "aForestTree"), (300, G, "aForestPine"), (700, CLIFF, "aForestPine"),
                  (1010, G, "aForestTree"), (1180, G, "aForestPine"), (1560, BANK, "aForestTree"),
                  (2240, BANK, "aForestPine"), (2520, G, "aForestTree"), (2800, G, "aForestPine"),
                  (3080, G + 6, "aForestPine"), (3460, G, "aForestTree")):
    back(origin=(x, y), cls=cls)
# The boughs the swings hang from, and the tree that holds the stand.
back(origin=(470, G - ROPE - 70), cls="aSwingBough")
back(origin=(1900, BANK + 5 - ROPE), cls="aSwingBough")
back(origin=(3302, G), cls="aStandTree")

# ---- terrain ----
# land1: the start, a knoll, swing 1 before the ledge, the ledge and the slope down.
land1 = [(-10, G), (160, G)] + curve(160, G, 240, 340, 4) + curve(240, 340, 320, G, 4) + [
    (556, G), (560, CLIFF + 6), (566, CLIFF), (860, CLIFF)] + curve(860, CLIFF, 1020, G, 8) + [
    (1080, G), (1080, BOTTOM), (-10, BOTTOM)]
m.polygon("terrain", "land1", land1, look="grass")

# land2: the floor to the springboard at the cliff foot, the cliff, the bank and the near
# half of the spike gully (its floor runs to the middle, under the spikes).
GULLY_L, GULLY_R = 1700, 2100
SPIKES_X = 1876
land2 = [(1080, G), (1396, G), (1400, BANK + 6), (1406, BANK), (GULLY_L, BANK), (GULLY_L + 6, BANK + 8)] + \
    curve(GULLY_L + 6, BANK + 8, SPIKES_X - 4, 400, 6, ease="lin") + [(1900, 400), (1900, BOTTOM), (1080, BOTTOM)]
m.polygon("terrain", "land2", land2, look="grass")

# land3: the far half of the gully, the far bank, the way down to the cart's track, the
# track's gentle fall to the stopper and the wall, and the floor to the exit.
TRACK_DROP = 12
WALL_X = 2958
land3 = [(1900, 400), (SPIKES_X + 52, 400)] + curve(SPIKES_X + 52, 400, GULLY_R - 6, BANK + 8, 6, ease="lin") + [
    (GULLY_R, BANK), (2310, BANK)] + curve(2310, BANK, 2500, G, 10) + [
    (2700, G), (WALL_X - 20, G + TRACK_DROP), (3060, G + TRACK_DROP)] + curve(3060, G + TRACK_DROP, 3120, G, 4) + [
    (3168, G), (3168, G + 52), (3232, G + 52), (3232, G), (W + 10, G), (W + 10, BOTTOM), (1900, BOTTOM)]
m.polygon("terrain", "land3", land3, look="grass")

# ---- the moving and named pieces ----
def swing(name, px, py):
    pts = rounded_box(px, py + ROPE + SEAT_H / 2, SEAT_W, SEAT_H)
    m.polygon("terrain", name, pts, origin=(px, py), cls="aLogSwing", look="wood")

swing("swing1", 470, G - 55 - ROPE)          # the seat's top 55 px over the floor: a step to the ledge
swing("swing2", 1900, BANK + 5 - ROPE)       # over the middle of the gully, a little under the banks

# The stand: a plank high in a tree after the wall, with a rail at its far end.
m.polygon("terrain", "stand1", [(3250, 290), (3340, 290), (3340, 280), (3350, 280), (3350, 302), (3250, 302)],
          origin=(3300, 296), cls="aTreeStand", look="wood")

# The cart on its track: a truck and two free wheels.
CART_X = 2580
WHEEL_D = 17
truck_pts = [(-42, -26), (42, -26), (42, 2), (24, 2), (18, 10), (-18, 10), (-24, 2), (-42, 2)]
TRUCK_Y = G - WHEEL_D / 2 - 10
m.polygon("terrain", "truck1", [(CART_X + x, TRUCK_Y + y) for x, y in truck_pts], origin=(CART_X, TRUCK_Y),
          cls="aCartTruck", look="wood")
for i, dx in enumerate((-28, 28)):
    o = m.ellipse("terrain", "wheel%d" % (i + 1), CART_X + dx, TRUCK_Y + 10, WHEEL_D, look="steel")
    o["type"] = "aCartWheel"

# The stopper at the wall's foot, and the wall: a palisade too high to jump.
WALL_TOP = 245
m.polygon("terrain", "stoper1", [(WALL_X - 20, G + TRACK_DROP - 10), (WALL_X, G + TRACK_DROP - 10),
                                 (WALL_X, G + TRACK_DROP + 4), (WALL_X - 20, G + TRACK_DROP + 4)],
          origin=(WALL_X - 10, G + TRACK_DROP - 3), cls="aChock", look="wood")
m.polygon("terrain", "wall1", [(WALL_X, WALL_TOP + 6), (WALL_X + 15, WALL_TOP), (WALL_X + 30, WALL_TOP + 6),
                               (WALL_X + 30, G + TRACK_DROP + 6), (WALL_X, G + TRACK_DROP + 6)],
          origin=(WALL_X + 15, WALL_TOP), cls="aPalisade", look="wood")

# ---- front: ferns, mushrooms, pebbles ----
rnd = random.Random(17)
for x in (120, 390, 640, 800, 1130, 1250, 1500, 1640, 2180, 2620, 2760, 3180, 3380):
    y = CLIFF if 566 <= x <= 860 else (BANK if 1406 <= x <= GULLY_L or GULLY_R <= x <= 2310 else G)
    back(origin=(x, y + 2), cls="aFern" if x % 3 else "aMushroom", layer="front")
for x in list(range(30, 540, 95)) + list(range(1100, 1380, 90)) + list(range(2520, 2700, 80)) + list(range(3130, 3500, 90)):
    back(pebble(x + rnd.uniform(-15, 15), rnd.uniform(392, 410), rnd.uniform(10, 16), rnd.uniform(6, 9)),
         layer="front", look="stone", fill="#FFA8774A", line="#FF8A5C36")

# ---- goals ----
# The springboard leans up toward the cliff; pressed, its free end dips into the floor (the
# level lets the board through land2).
m.point("goals", "jumper1", 1330, G - 6, "aAngularSpring")["rotation"] = -20
# The spring plate lies flush with the floor over its pit.
m.point("goals", "jumper2", 3200, G + 6, "aLinearSpring")
m.point("goals", "killer1", SPIKES_X, 400, "aSpikes")
for name, x, y in (("checkPoint1", 1580, BANK - 14), ("checkPoint2", 2200, BANK - 14), ("exit", 3420, G - 14)):
    m.point("goals", name, x, y, "aExit" if name == "exit" else "aCheckPoint")
silver = [(240, 315), (300, 330), (425, 275), (620, 205), (700, 205), (780, 205), (1120, 340), (1200, 340),
          (1385, 245), (1640, 195), (1780, 140), (2020, 140), (2380, 232), (2460, 315), (2660, 340),
          (2975, 225), (3120, 345), (3400, 340)]
gold = [(578, 165), (1450, 128), (2080, 100), (3188, 250)]
m.stars(silver, gold)

m.point("player", "playerMC", 80, G - 14, "playerMC")
m.rect("regions", "gallery", 1600, 0, 630, 420)
m.save(os.path.join("assets", "levels", "level_17.tmj"))
