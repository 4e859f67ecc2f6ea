#!/usr/bin/env python3
"""Level 9: sky jumps over the valley, the mine cart. Writes assets/levels/level_09.tmj.

    python3 tools/levelgen/level09.py

Left to right: the first sky jump throws the ball over a shallow dip (a short fall rolls
out); the second over the valley, which has no bottom; the mine cart carries the ball through
the tunnel over its spike bed to the buffer; the plate calls the lift down, and the lift
takes the ball up to the tower of the third, highest jump, over the widest valley to the exit.

The jumps' deck is one cubic curve per jump (JUMPS); src/artwork/SkyJumpArt.cpp draws the
same curve from the same numbers, so keep the two tables equal.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, bush, flower, pebbles, sign, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_09.tmj")
W = 4400
TOP = -240          # the frame grows upward for the tower
BOTTOM = 480        # valley floors: below the fall line
START_Y = 290
G = 360
# Sky jumps: name, origin (top of the in-run), flat top, the rounding over the top (radius),
# the in-run's slope (degrees), its straight length, the rounding at the bottom (radius), the lip
# angle (degrees), and the height of the boarded face down the tower's left side (the lift's
# guide), 0 for none. Over the top the deck curves less than a falling ball does, so the ball
# rides the in-run instead of flying off it.
JUMPS = [
    ("skyJump1", (470, START_Y), 20, 150, 30, 40, 120, 12, 0),
    ("skyJump2", (1380, 220), 20, 150, 35, 60, 140, 15, 0),
    ("skyJump3", (3122, -87.2), 30, 160, 40, 160, 180, 12, 410.2),
]
DECK = 10           # deck thickness
BOARD = 8           # the boarded face's thickness
STEPS = 12          # curve samples
# The mine: track level, loading dock, spike bed, buffer and the unloading dock.
T = 390
DOCK_X = 2240
SPIKES = (2344, 2716)
STOPER = (2716, 2740)
MOUTHS = (2296, 2660)
ROOF = T - 80
VALLEY2 = 1790      # the far side of the valley under the second jump
HIGH = 323          # the unloading dock, flush with the lift's deck at the bottom
# The cart: truck centre, wheels.
TRUCK = (DOCK_X + 49, T - 20.5)
WHEEL_DX, WHEEL_DY, WHEEL_D = 30, 12, 17
# The plate and the lift.
LIFT_X = 3072
LIFT_W, LIFT_H = 100, 16
LIFT_LOW, LIFT_HIGH = -79.2, 330.8
PLATE_X = LIFT_X - 72
# After the third jump.
LAND3 = 3660


def deck(top, r1, slope, straight, r2, lip):
    """The deck's upper edge, local to the origin: the flat top, the rounding, the straight, the lip."""
    th, ph = math.radians(slope), math.radians(lip)
    pts = [(0, 0), (top, 0)]
    for i in range(1, STEPS // 3 + 1):
        t = th * i / (STEPS // 3)
        pts.append((top + r1 * math.sin(t), r1 * (1 - math.cos(t))))
    ex, ey = pts[-1][0] + straight * math.cos(th), pts[-1][1] + straight * math.sin(th)
    pts.append((ex, ey))
    cx, cy = ex + r2 * math.sin(th), ey - r2 * math.cos(th)
    n = STEPS - STEPS // 3
    for i in range(1, n + 1):
        t = th + (-ph - th) * i / n
        pts.append((cx - r2 * math.sin(t), cy + r2 * math.cos(t)))
    return pts


def jump_outline(top, r1, slope, straight, r2, lip, wall):
    upper = deck(top, r1, slope, straight, r2, lip)
    lower = [(x, y + DECK) for x, y in upper]
    lower[0] = (0, DECK)
    lower[-1] = (upper[-1][0] - 3, upper[-1][1] + DECK)
    # Under the rounding over the top the underside is straight, so that the rounding is one
    # convex piece: no seams where the ball runs fastest over a crest.
    del lower[2:1 + STEPS // 3]
    if wall:
        lower[0:1] = [(0, wall), (BOARD, wall), (BOARD, DECK)]
    return upper + lower[::-1]


def lip(j):
    x, y = deck(*j[2:8])[-1]
    return j[1][0] + x, j[1][1] + y


def land():
    """land1: one rock from the start to the end, dipping below the fall line in the valleys."""
    j1x, j1y = lip(JUMPS[0])
    j2x, j2y = lip(JUMPS[1])
    j3x, j3y = lip(JUMPS[2])
    pts = [(0, START_Y), (JUMPS[0][1][0], START_Y)]
    # Under the first jump: a slope into the dip, its floor, up to the landing.
    pts += smooth([(JUMPS[0][1][0], START_Y), (JUMPS[0][1][0] + 30, 320), (620, 392), (700, 404), (790, 398), (880, G), (920, G)], 4)[1:]
    # The flat, then the hill up to the second jump.
    pts += smooth([(1100, G), (1180, 330), (1270, 250), (1350, 222), (JUMPS[1][1][0], 220)], 4)
    # Down the valley face under the second jump; no bottom.
    pts += [(1400, 236), (1418, 330), (1436, BOTTOM), (VALLEY2, BOTTOM), (VALLEY2 + 2, 372)]
    # The landing hill down to the mine's flat.
    pts += smooth([(VALLEY2 + 2, 372), (VALLEY2 + 6, 354), (VALLEY2 + 60, 352), (VALLEY2 + 200, 356), (VALLEY2 + 300, G)], 4)[1:]
    pts += [(DOCK_X, G), (DOCK_X, T)]
    # The track through the tunnel to the buffer, the unloading dock.
    pts += [(STOPER[1], T), (STOPER[1], HIGH)]
    # The dock to the lift shaft, its floor, the tower's foot.
    plate0, plate1 = PLATE_X - 20, PLATE_X + 20
    pts += [(plate0, HIGH), (plate0, HIGH + 11), (plate1, HIGH + 11), (plate1, HIGH)]
    pts += [(LIFT_X - LIFT_W / 2, HIGH), (LIFT_X - LIFT_W / 2, LIFT_HIGH + 9), (LIFT_X + LIFT_W / 2, LIFT_HIGH + 9),
            (LIFT_X + LIFT_W / 2, HIGH)]
    pts += [(j3x - 60, HIGH), (j3x - 30, 370), (j3x - 20, BOTTOM)]
    # The landing hill after the big valley: it falls away under the flight, as a ski jump's does.
    pts += [(LAND3, BOTTOM), (LAND3 + 2, 200), (LAND3 + 8, 172)]
    pts += smooth([(LAND3 + 8, 172), (LAND3 + 30, 170), (LAND3 + 105, 182), (LAND3 + 174, 222), (LAND3 + 243, 286),
                   (LAND3 + 317, 348), (LAND3 + 370, G), (LAND3 + 400, G)], 5)[1:]
    pts += [(W, G), (W, BOTTOM + 10), (0, BOTTOM + 10)]
    return pts


def hill_top():
    return smooth([(MOUTHS[0], ROOF - 4), (MOUTHS[0] + 30, 260), (2400, 205), (2480, 190), (2560, 214), (2630, 258), (MOUTHS[1], ROOF - 4)], 5)


def hill_under():
    """The tunnel's roof, right to left, with a chamber over the middle of the spike bed."""
    c0, c1 = 2420, 2560
    return [(MOUTHS[1], ROOF), (c1, ROOF)] + smooth([(c1, ROOF), (c1 - 30, ROOF - 40), (c0 + 30, ROOF - 40), (c0, ROOF)], 5)[1:] + [(MOUTHS[0], ROOF)]


def hill():
    """land2: the hill over the mine tunnel; its underside is the tunnel's roof."""
    return hill_top() + hill_under()


def build():
    m = Map(W, 420 - TOP)
    decor, terrain, front, goals, player, cover, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "cover", "regions")

    # ---- decor: far valley pines, the mine's passage and props, signs ----
    for x, y, s in [(560, 430, 1.1), (640, 440, 0.8), (1620, 470, 1.3), (1700, 460, 1.0), (1800, 475, 1.2),
                    (3540, 470, 1.2), (3620, 460, 0.9), (3710, 475, 1.3)]:
        m.back(decor, [(x, y - 90 * s), (x + 26 * s, y), (x - 26 * s, y)], (x, y), fill="#FF3F8F4A", line="#FF2A6436")
    sign(m, decor, 130, START_Y, "arrow")
    bush(m, decor, 300, START_Y)
    sign(m, decor, 1080, G, "arrow")
    bush(m, decor, 1000, G, 80, 28)
    # The passage: dark rock behind the track, with timber props.
    m.back(decor, [(x, y - 2) for x, y in hill_under()[::-1]] + [(MOUTHS[1] + 4, T + 2), (MOUTHS[0], T + 2)], (MOUTHS[0], T),
           fill="#FF3E2A1C", line="#FF2C1D12")
    for px in (2360, 2440, 2560, 2620):
        m.back(decor, [(px - 4, ROOF), (px + 4, ROOF), (px + 4, T), (px - 4, T)], (px, T), look="wood")
        m.back(decor, [(px - 20, ROOF), (px + 20, ROOF), (px + 20, ROOF + 7), (px - 20, ROOF + 7)], (px, ROOF), look="wood")
    # Rails along the track (sleepers under them) from the dock to the buffer.
    m.back(front, [(DOCK_X, T - 3), (STOPER[0], T - 3), (STOPER[0], T + 1), (DOCK_X, T + 1)], (DOCK_X, T), look="steel")
    sign(m, decor, 2190, G, "danger")
    sign(m, decor, PLATE_X - 50, HIGH, "arrow")
    bush(m, decor, LAND3 + 700, G, 90, 30)
    sign(m, decor, LAND3 + 520, G, "arrow")

    # ---- the jumps (behind the land, so their legs stand in it), the land ----
    for name, (ox, oy), *shape in JUMPS:
        m.poly(terrain, name, [(ox + x, oy + y) for x, y in jump_outline(*shape)], (ox, oy), cls="a" + name[0].upper() + name[1:])
    m.poly(terrain, "land1", land(), (0, START_Y), look="grass")
    m.poly(terrain, "land2", hill(), (MOUTHS[0], ROOF), look="grass")

    # ---- moving pieces ----
    tx, ty = TRUCK
    truck = [(-48, -8), (-42, -8), (-40, 0), (40, 0), (40, -34), (46, -34), (44, 8), (-44, 8)]
    m.poly(terrain, "truck1", [(tx + x, ty + y) for x, y in truck], (tx, ty), cls="aMineCart")
    for n, dx in ((1, -WHEEL_DX), (2, WHEEL_DX)):
        m.ellipse(terrain, "wheel%d" % n, tx + dx, ty + WHEEL_DY, WHEEL_D, cls="aMineCartWheel")
    m.poly(terrain, "stoper1", [(STOPER[0], T - 26), (STOPER[1], T - 26), (STOPER[1], T), (STOPER[0], T)],
           ((STOPER[0] + STOPER[1]) / 2, T - 13), cls="aBuffer")
    m.poly(terrain, "lift1", [(LIFT_X - LIFT_W / 2, LIFT_LOW - LIFT_H / 2), (LIFT_X + LIFT_W / 2, LIFT_LOW - LIFT_H / 2),
                              (LIFT_X + LIFT_W / 2, LIFT_LOW + LIFT_H / 2), (LIFT_X - LIFT_W / 2, LIFT_LOW + LIFT_H / 2)],
           (LIFT_X, LIFT_LOW), cls="aSkyLift",
           props={"movetype": ("int", 1), "direction": ("int", 1), "low": ("float", LIFT_LOW), "high": ("float", LIFT_HIGH),
                  "speed": ("float", 75), "way": ("int", 1), "button": ("string", "presser1")})
    m.point(terrain, "killer1", SPIKES[0], T, "aSpikeBed")
    m.decor += 1
    m.point(front, "back%d" % m.decor, PLATE_X, HIGH + 5, "aPresserBase")
    m.point(front, "presser1", PLATE_X, HIGH + 5, "aPresser")

    # ---- front: pebbles and flowers ----
    pebbles(m, front, 20, 440, 318, 336, seed=1)
    pebbles(m, front, 900, 1100, seed=3)
    pebbles(m, front, 2060, DOCK_X - 10, seed=5)
    pebbles(m, front, LAND3 + 400, W, seed=7)
    for fx in (200, 235, 960, 985, 2080, LAND3 + 560, LAND3 + 575):
        fy = (START_Y if fx < 460 else G) - 8
        flower(m, front, fx, fy, *(("#FFFFFFFF", "#FFB9BCCB") if fx % 2 else ("#FFFF9CC2", "#FFCF6A92")))

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 960, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", 2130, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint3", 2790, HIGH - 14, "aCheckPoint")
    m.point(goals, "exit", LAND3 + 640, G - 14, "aExit")
    stars(m, goals, "silverStar", STAR_SILVER)
    stars(m, goals, "goldStar", STAR_GOLD)

    m.point(player, "playerMC", 80, START_Y - 14, "playerMC")
    # The cover draws the hill over the passage; it fades while the ball is in the passage.
    lip_ = 60
    cover_pts = hill_top() + [(MOUTHS[1], ROOF), (MOUTHS[1] - lip_, ROOF + 4), (MOUTHS[1] - lip_, T),
                              (MOUTHS[0] + lip_, T), (MOUTHS[0] + lip_, ROOF + 4), (MOUTHS[0], ROOF)]
    area_top = ROOF - 40
    m.poly(cover, "tunel1", cover_pts, (MOUTHS[0] + 4, area_top), look="grass")
    m.rect(regions, "tunel1Area", MOUTHS[0] + 4, area_top, MOUTHS[1] - MOUTHS[0] - 8, T - area_top)
    m.rect(regions, "gallery", 2170, 0, 630, 420)
    m.rect(regions, "levelFrame", 0, TOP, W, 420 - TOP)
    return m



# Silver stars follow the ball's way (its centre, from the route's trace).
STAR_SILVER = [
    (200, 276), (250, 276), (300, 276),          # the start
    (610, 315), (705, 325),                      # down the first in-run, off its lip
    (1110, 340), (1150, 324),                    # at the foot of the hill
    (1216, 279), (1296, 226),                    # up the hill
    (1473, 223), (1535, 263),                    # down the second in-run
    (1692, 284),                                 # over the valley
    (2180, 346),                                 # before the cart
    (2436, 355), (2602, 355),                    # riding through the tunnel
    (2900, 309),                                 # on the dock
    (3105, 120),                                 # riding the lift
    (3243, -75), (3334, -3), (3400, 52),         # down the third in-run
    (3480, 80),                                  # at its lip
]
STAR_GOLD = [
    (840, 222),                                  # high over the first jump: jump at the lip
    (1860, 160),                                 # high over the valley
    (2490, 294),                                 # in the chamber over the spikes: a hop from the cart
    (3700, -20),                                 # high over the big valley: jump at the lip
]


if __name__ == "__main__":
    for j in JUMPS:
        print(j[0], "lip at (%.1f, %.1f)" % lip(j))
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
