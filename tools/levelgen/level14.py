#!/usr/bin/env python3
"""Level 14: the farm. Writes assets/levels/level_14.tmj.

    python3 tools/levelgen/level14.py

Left to right: the farmyard with the pig, who grunts when the ball bumps him; the first
spring before the hay stack and two more to bounce on; the seesaw over the pit, held down at
its far end by the heavy ball, its raised near end reached from a spring; the lift up the
barn's side with its plate on the deck, the hayloft; the hay slope down, the tunnel through
the haystack; the bouncing bridge of springs over the ditch; the calm run to the exit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, bush, ellipse_pts, flower, pebbles, sign, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_14.tmj")
W = 3800
TOP = -300            # the frame grows up to the hayloft
G = 360
BOTTOM = 460
HAY, HAY_LINE = "#FFF2CF5C", "#FFB98F2E"

PIT_W, PIT_D = 66, 56
PIG_X = 330
J1_X = 600
STACK = (680, 860, 240)          # the hay stack: from, to, top
J2_X, J3_X = 1010, 1090
SEESAW_PIT = (1300, 1640)
PIVOT = (1470, 303)
PLANK_L, PLANK_T = 340, 14
J4_X = 1245
LIFT_X, LIFT_LOW, LIFT_HIGH = 1990, 298, -8
LIFT_W, LIFT_T = 110, 16
RAMP = (1830, 1932)              # the ramp up to the lift's deck at its low stop
LOFT = (2048, 2460, -16)         # the hayloft floor: from, to, top
MOUND = (2460, 2860)             # the hay slope down from the loft
TUNNEL = (2960, 3200, 296)       # the passage through the haystack: from, to, its roof
BRIDGE_XS = [3340 + 64 * i for i in range(5)]   # a bed of five springs side by side


def plate_pit(x, top=G):
    return [(x - PIT_W / 2, top), (x - PIT_W / 2, top + PIT_D), (x + PIT_W / 2, top + PIT_D), (x + PIT_W / 2, top)]


def pig_outline(x, ground):
    """The pig standing on the ground at x, facing left: the body, the head, the legs."""
    body = [(x + 62 * math.cos(math.radians(a)), ground - 40 + 30 * math.sin(math.radians(a))) for a in range(200, 341, 20)]
    # rump down to the back legs, the legs, the belly, the front legs, the chest up to the head
    return [(x - 58, ground - 42)] + body + [(x + 62, ground - 34), (x + 56, ground - 18), (x + 50, ground), (x + 36, ground), (x + 34, ground - 12),
            (x - 22, ground - 12), (x - 24, ground), (x - 38, ground), (x - 42, ground - 16), (x - 70, ground - 24), (x - 82, ground - 30),
            (x - 84, ground - 44), (x - 76, ground - 58), (x - 60, ground - 62)]


def fence(m, layer, x0, x1, ground):
    for x in range(int(x0), int(x1) + 1, 60):
        m.back(layer, [(x - 4, ground - 46), (x + 4, ground - 46), (x + 4, ground + 3), (x - 4, ground + 3)], (x, ground), look="wood")
    for y in (ground - 38, ground - 20):
        m.back(layer, [(x0 - 6, y - 4), (x1 + 6, y - 4), (x1 + 6, y + 4), (x0 - 6, y + 4)], (x0, y), look="wood")


def bale(m, layer, x, y, w=60, h=34):
    m.back(layer, [(x - w / 2, y), (x + w / 2, y), (x + w / 2, y + h), (x - w / 2, y + h)], (x, y), fill=HAY, line=HAY_LINE)
    for dx in (-w / 4, w / 4):
        m.back(layer, [(x + dx - 2, y), (x + dx + 2, y), (x + dx + 2, y + h), (x + dx - 2, y + h)], (x, y), fill="#FFC9863A", line="#FFC9863A")


def build():
    m = Map(W, G - TOP + 60)
    decor, terrain, front, goals, player, cover, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "cover", "regions")

    # ---- decor: the farmhouse, fences, the barn ----
    m.back(decor, [(40, G + 4), (40, 250), (220, 250), (220, G + 4)], (40, G), fill="#FFF4E6C8", line="#FF9E7A4A")
    m.back(decor, [(25, 254), (130, 186), (235, 254)], (130, 254), fill="#FFC4493A", line="#FF7A2418")
    m.back(decor, [(110, G + 2), (110, 300), (146, 300), (146, G + 2)], (110, G), look="wood")
    m.back(decor, [(166, 290), (166, 266), (200, 266), (200, 290)], (166, 290), fill="#FFFFE08A", line="#FF6B4524")
    fence(m, decor, 250, 470, G)
    sign(m, decor, 560, G, "arrow")
    bush(m, decor, 950, G, 80, 28)
    sign(m, decor, 1200, G, "danger")
    # The barn: red planks from the ground up past the loft, its roof, the loft door.
    m.back(decor, [(2030, G + 4), (2030, -110), (2480, -110), (2480, G + 4)], (2030, G), fill="#FFC4493A", line="#FF7A2418")
    for x in range(2060, 2480, 36):
        m.back(decor, [(x - 1, -108), (x + 1, -108), (x + 1, G), (x - 1, G)], (x, G), fill="#FFA33A2E", line="#FFA33A2E")
    m.back(decor, [(2010, -106), (2255, -220), (2500, -106)], (2255, -106), fill="#FF8A5C36", line="#FF4A2E1A")
    m.back(decor, [(2180, -20), (2180, -96), (2330, -96), (2330, -20)], (2180, -20), fill="#FF4A2E1A", line="#FF3A2212")
    m.back(decor, [(2200, G + 2), (2200, 240), (2310, 240), (2310, G + 2)], (2200, G), fill="#FFFFFFFF", line="#FF7A2418")
    m.back(decor, [(2206, G), (2206, 246), (2304, 246), (2304, G)], (2206, G), fill="#FFA33A2E", line="#FF7A2418")
    # The lift's shaft: two posts and the pulley beam over the loft.
    for px in (LIFT_X - LIFT_W / 2 - 1, LIFT_X + LIFT_W / 2 + 1):
        m.back(decor, [(px - 5, -70), (px + 5, -70), (px + 5, G + 4), (px - 5, G + 4)], (px, G), look="wood")
    m.back(decor, [(LIFT_X - LIFT_W / 2 - 20, -80), (LIFT_X + LIFT_W / 2 + 20, -80), (LIFT_X + LIFT_W / 2 + 20, -66), (LIFT_X - LIFT_W / 2 - 20, -66)],
           (LIFT_X, -73), look="wood")
    for y in (200, 120, 40):
        bale(m, decor, 2100 + (y % 80), y if y < 200 else 200)
    fence(m, decor, 3660, 3780, G)
    bush(m, decor, 3250, G, 70, 26)

    # ---- land ----
    s0, s1, stop = STACK
    land1 = [(0, G), (J1_X - PIT_W / 2, G)] + plate_pit(J1_X)[1:] + [(s0, G), (s0, stop)] + \
        smooth([(s0, stop), (s1, stop), (s1 + 50, 320), (s1 + 100, G), (s1 + 120, G)], 5)[1:] + \
        plate_pit(J2_X) + plate_pit(J3_X) + plate_pit(J4_X) + \
        [(SEESAW_PIT[0], G), (SEESAW_PIT[0] - 4, G + 30), (SEESAW_PIT[0] + 4, BOTTOM), (0, BOTTOM)]
    m.poly(terrain, "land1", land1, (0, G), look="grass")
    # land2: the far bank, its dip where the heavy ball keeps the plank down, the ramp to the
    # lift, the barn's wall under the loft, the hay slope down, the ditch's banks and the way out.
    fb = SEESAW_PIT[1]
    land2 = [(fb, G)] + smooth([(fb, G), (fb + 40, G + 14), (fb + 90, G + 14), (fb + 130, G)], 3)[1:] + \
        [(RAMP[0], G)] + smooth([(RAMP[0], G), (RAMP[0] + 60, 310), (RAMP[1], LIFT_LOW - 8)], 4)[1:] + \
        [(RAMP[1], G + 60), (LOFT[0], G + 60), (LOFT[0], LOFT[2] + 16), (LOFT[0] + 12, LOFT[2] + 16), (LOFT[0] + 12, G),
         (LOFT[1], G), (LOFT[1], LOFT[2])] + \
        smooth([(LOFT[1], LOFT[2]), (LOFT[1] + 60, 20), (MOUND[1] - 150, 300), (MOUND[1], G), (MOUND[1] + 20, G)], 6)[1:] + \
        [(BRIDGE_XS[0] - 33, G), (BRIDGE_XS[0] - 33, G + PIT_D), (BRIDGE_XS[-1] + 33, G + PIT_D), (BRIDGE_XS[-1] + 33, G),
         (W, G), (W, BOTTOM), (fb - 4, BOTTOM), (fb + 4, G + 30)]
    m.poly(terrain, "land2", land2, (fb, G), look="grass")

    # ---- the pig ----
    m.poly(terrain, "svin", pig_outline(PIG_X, G), (PIG_X, G), cls="aPig")

    # ---- the seesaw ----
    tri = [(PIVOT[0], PIVOT[1] + 4), (PIVOT[0] + 50, 440), (PIVOT[0] - 50, 440)]
    m.poly(terrain, "triangle1", tri, (PIVOT[0], PIVOT[1] + 4), cls="aTrestle")
    ang = math.degrees(math.asin((G - 6 - PIVOT[1]) / (PLANK_L / 2)))
    hl = PLANK_L / 2
    m.poly(terrain, "plat1", [(PIVOT[0] - hl, PIVOT[1] - PLANK_T / 2), (PIVOT[0] + hl, PIVOT[1] - PLANK_T / 2),
                              (PIVOT[0] + hl, PIVOT[1] + PLANK_T / 2), (PIVOT[0] - hl, PIVOT[1] + PLANK_T / 2)], PIVOT, cls="aSeesaw", rotation=round(ang, 2))
    # The heavy ball in the far bank's dip against the plank's far end.
    m.ellipse(terrain, "ball1", fb + 60, G + 14 - 35, 70, "aHeavyBall")

    # ---- the lift and the loft ----
    m.poly(terrain, "lift1", [(LIFT_X - LIFT_W / 2, LIFT_LOW - LIFT_T / 2), (LIFT_X + LIFT_W / 2, LIFT_LOW - LIFT_T / 2),
                              (LIFT_X + LIFT_W / 2, LIFT_LOW + LIFT_T / 2), (LIFT_X - LIFT_W / 2, LIFT_LOW + LIFT_T / 2)], (LIFT_X, LIFT_LOW), cls="aLift")
    m.poly(terrain, "plat2", [(LOFT[0], LOFT[2]), (LOFT[1], LOFT[2]), (LOFT[1], LOFT[2] + 16), (LOFT[0], LOFT[2] + 16)], (LOFT[0], LOFT[2]), cls="aLoft")

    # ---- the tunnel through the haystack ----
    t0, t1, troof = TUNNEL
    m.decor += 1
    m.rect(decor, "back%d" % m.decor, t0, troof - 4, t1 - t0, G - troof + 8, props={"look": ("string", "earth"), "fill": ("color", "#FF6E4A24")})

    # ---- springs ----
    for i, (x, y) in enumerate([(J1_X, G), (J2_X, G), (J3_X, G), (J4_X, G)] + [(x, G) for x in BRIDGE_XS], 1):
        m.point(front, "jump%d" % i, x, y + 6, "aLinearSpring")
    # The plate on the lift's deck: it rides up with the ball on it.
    m.point(front, "presser1", LIFT_X + 34, LIFT_LOW - LIFT_T / 2 - 6, "aPresser")

    pebbles(m, front, 20, J1_X - 50, seed=2)
    pebbles(m, front, fb + 140, RAMP[0], seed=4)
    pebbles(m, front, BRIDGE_XS[-1] + 40, W, seed=6)
    for fx in (300, 520, 940, 1160, 1780, 3240, 3660, 3700):
        flower(m, front, fx, G - 8, *(("#FFFFFFFF", "#FFB9BCCB") if fx % 40 else ("#FFFF9CC2", "#FFCF6A92")))

    # The haystack over the passage: its cover fades while the ball is inside.
    hs = [(t0 - 40, G + 2)] + smooth([(t0 - 40, G + 2), (t0 + 20, 250), ((t0 + t1) / 2, 222), (t1 - 20, 250), (t1 + 40, G + 2)], 6)[1:]
    m.poly(cover, "tunel1", hs, (t0 - 40, troof), fill=HAY, line=HAY_LINE)
    m.rect(regions, "tunel1Area", t0 - 40, troof, t1 - t0 + 80, G - troof)

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", 1170, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", 1780, G - 14, "aCheckPoint")
    m.point(goals, "checkPoint3", 2880, G - 14, "aCheckPoint")
    m.point(goals, "exit", 3720, G - 14, "aExit")
    stars(m, goals, "silverStar", [
        (PIG_X - 40, 280), (PIG_X + 10, 270), (PIG_X + 60, 280),
        (J1_X, 300), (760, STACK[2] - 20), (820, STACK[2] - 20),
        (J2_X, 260), (J3_X, 260),
        (1390, 262), (1550, 262),
        (LIFT_X + 44, 150), (LIFT_X + 44, 20),
        (2150, -40), (2300, -40), (2420, -40),
        (3080, 340),
        (BRIDGE_XS[1], 318), (3615, 300),
        (3660, 340),
    ])
    stars(m, goals, "goldStar", [
        (PIG_X + 8, 226),               # high over the pig's back
        (fb + 60, 210),                 # over the heavy ball
        (2505, -95),                    # off the end of the loft, with a held jump
        ((t0 + t1) / 2, 318),           # in the tunnel, under the haystack
        (BRIDGE_XS[2], 165),            # high over the bed of springs: a jump timed with a throw
    ])

    m.point(player, "playerMC", 90, G - 14, "playerMC")
    m.rect(regions, "gallery", 1200, 0, 630, 420)
    m.rect(regions, "levelFrame", 0, TOP, W, G - TOP + 60)
    return m


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
