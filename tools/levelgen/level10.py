#!/usr/bin/env python3
"""Level 10: the sphinx and the pyramid. Writes assets/levels/level_10.tmj.

    python3 tools/levelgen/level10.py

Left to right: the desert start; the lever that lowers the sphinx's tail over the spike pit;
the passage under the sphinx; the ledge under its chin, where a tug at the beard makes it
lower its raised paw over the chasm; the stepped pyramid, the small stone ball that holds
the plate, the door through the capstone; down the far face to the exit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map, ellipse_pts, smooth, stars  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_10.tmj")
W = 3500
TOP = -300
G = 360
BOTTOM = 520

LEVER_X = 400
PIT = (620, 860)            # the spike pit behind the sphinx
PIT_FLOOR = 410
TAIL_HINGE = (866, 314)     # the tail lies from here to the near bank when the lever is on
TAIL_UP = 38
TUNNEL_FLOOR = [(860, 306), (1000, 306), (1110, 334), (1340, 340)]
ROOF = 56                    # the passage is this tall
LEDGE = (1340, 1466)         # in front of the chest, under the chin
LEDGE_Y = 340
CHIN = (1390, 250)
PAW_HINGE = (1460, 350)
PAW_LEN = 252
CHASM = (1466, 1706)
STEP_H, STEP_W, STEPS = 44.5, 48, 8
PYR_L = 1820
TERRACE_Y = LEDGE_Y - STEP_H * STEPS      # -16
BALL_X = 2290
PLATE_PIT = (2336, 2376)
PLATE_FLOOR = TERRACE_Y + 30
DOOR_X = 2506
GATE_LOW = LEDGE_Y - 50
CAP = (2490, 2650)           # the capstone over the doorway
PASSAGE_TOP = TERRACE_Y - 40
RIGHT_STEP_W = 56
EXIT_X = 3360

SAND_DECOR = "#FFE9C377"


def rot(pts, o, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return [(o[0] + (x - o[0]) * c - (y - o[1]) * s, o[1] + (x - o[0]) * s + (y - o[1]) * c) for x, y in pts]


def left_face(x0, y0, steps, run, rise):
    """Steps up to the right from (x0, y0), each nose bevelled; clockwise points."""
    pts = []
    x, y = x0, y0
    for i in range(steps):
        pts += [(x, y), (x, y - rise + 2), (x + 2, y - rise)]
        y -= rise
        x += run
    return pts, (x, y)


def right_face(x0, y0, steps, run, rise):
    """Steps down to the right from (x0, y0), each nose bevelled."""
    pts = []
    x, y = x0, y0
    for i in range(steps):
        x += run
        pts += [(x - 2, y), (x, y + 2), (x, y + rise)]
        y += rise
    return pts, (x, y)


def build():
    m = Map(W, 420)
    decor, terrain, front, goals, player, regions = m.add_layers(
        "decor", "terrain", "front", "goals", "player", "regions")

    # ---- decor behind: far dunes, palms, the passages' dark insides, obelisk ----
    for cx, w, h in ((260, 520, 60), (1150, 700, 70), (3050, 800, 80)):
        m.back(decor, smooth([(cx - w / 2, G + 2), (cx - w / 4, G - h * 0.7), (cx, G - h), (cx + w / 4, G - h * 0.6), (cx + w / 2, G + 2)], 5),
               (cx, G), fill="#FFEFCB86", line="#FFD9AE62")
    for px in (150, 3420):
        palm(m, decor, px, G)
    # The passage under the sphinx, seen when its side fades.
    inside = [(850, 244)] + [(x, y - ROOF - 6) for x, y in TUNNEL_FLOOR[1:]] + [(1350, 346)] + \
        [(x, y + 6) for x, y in reversed(TUNNEL_FLOOR[1:])] + [(850, 312)]
    m.back(decor, inside, (850, 244), fill="#FF5A3E22", line="#FF3A2614")
    # The capstone's doorway, dark inside.
    m.back(decor, [(CAP[0] - 4, PASSAGE_TOP - 4), (CAP[1] + 4, PASSAGE_TOP - 4), (CAP[1] + 4, TERRACE_Y + 4), (CAP[0] - 4, TERRACE_Y + 4)],
           (CAP[0], PASSAGE_TOP), fill="#FF4A3220", line="#FF2E1E12")
    # An obelisk and a row of small stones on the way out.
    m.back(decor, [(3240, G + 2), (3246, 200), (3256, 186), (3266, 200), (3272, G + 2)], (3256, G), look="sandstone")
    sign(m, decor, LEVER_X + 100, G, "left")

    # ---- land1: desert rock from the start to the exit, the plinth under the sphinx ----
    start = [(0, G)] + smooth([(120, G), (180, 350), (240, 348), (290, 353), (330, G)], 5)[1:] + [(PIT[0], G)]
    pit = [(PIT[0], G), (PIT[0] + 3, PIT_FLOOR), (PIT[1] - 3, PIT_FLOOR), (PIT[1], TUNNEL_FLOOR[0][1])]
    tunnel = smooth(TUNNEL_FLOOR, 5)[1:]
    ledge = [(LEDGE[1], LEDGE_Y), (LEDGE[1] + 2, 380), (LEDGE[1] + 10, BOTTOM - 20), (CHASM[1] - 10, BOTTOM - 20), (CHASM[1] - 2, 380), (CHASM[1], LEDGE_Y)]
    beyond = [(W, LEDGE_Y), (W, BOTTOM), (0, BOTTOM)]
    land1 = start + pit[1:] + tunnel + ledge + beyond
    m.poly(terrain, "land1", land1, (0, G), look="sandstone", props={"material": ("string", "STONE")})

    # ---- the sphinx above its passage, facing right ----
    roof = smooth([(x, y - ROOF) for x, y in TUNNEL_FLOOR], 5)
    back = smooth([(860, 250), (866, 232), (900, 222), (1000, 218), (1120, 222), (1230, 214), (1262, 170), (1290, 124), (1330, 112),
                   (1372, 118), (1398, 142)], 4)
    face = [(1398, 142), (1404, 170), (1412, 196), (1404, 204), (1406, 224), (1398, 236), (1398, 246), (1388, CHIN[1]),
            (1372, 262), (1356, 276), (1346, 284)]
    sphinx = back + face[1:] + list(reversed(roof))[:-1]
    m.poly(terrain, "sphinx1", sphinx, (1100, 250), look="sandstone", props={"material": ("string", "STONE")})

    # ---- moving pieces ----
    # ball1: the small stone ball in its dip on the terrace.
    m.ellipse(terrain, "ball1", BALL_X, TERRACE_Y - 10 + 2.5, 20, "aStoneBall", props={"material": ("string", "1.5,0.4,0.2")})
    # hand1: the forearm and paw, hinged at the elbow on the ledge's edge, raised 45 degrees.
    paw = paw_outline()
    m.poly(terrain, "hand1", [(PAW_HINGE[0] + x, PAW_HINGE[1] + y) for x, y in rot(paw, (0, 0), -45)], PAW_HINGE, cls="aSphinxPaw",
           props={"movetype": ("int", 1), "direction": ("int", 2), "low": ("float", 0), "high": ("float", 45), "speed": ("float", 12), "way": ("int", 1)})
    # beard1: hangs from the chin.
    m.poly(terrain, "beard1", [(CHIN[0] + x, CHIN[1] + y) for x, y in beard_outline()], CHIN, cls="aSphinxBeard")
    # tail1: lies from the rump to the near bank at 0 degrees; the lever off raises it to 38.
    m.poly(terrain, "tail1", [(TAIL_HINGE[0] + x, TAIL_HINGE[1] + y) for x, y in tail_outline()], TAIL_HINGE, cls="aSphinxTail",
           rotation=TAIL_UP,
           props={"movetype": ("int", 1), "direction": ("int", 2), "low": ("float", 0), "high": ("float", 38), "speed": ("float", 25), "way": ("int", -1),
                  "button": ("string", "lever1")})
    # The passage's cover: the sphinx's side over it, fading while the ball is inside.
    cover = [(880, 240), (1340, 276), (1340, 352), (880, 316)]
    m.poly(terrain, "tunel1", cover, (880, 240), look="sandstone", line="#FFE9C677")
    area = [(TUNNEL_FLOOR[0][0] + 12, TUNNEL_FLOOR[0][1] - ROOF + 4)] + \
        [(x, y - ROOF + 4) for x, y in TUNNEL_FLOOR[1:-1]] + [(TUNNEL_FLOOR[-1][0] - 12, TUNNEL_FLOOR[-1][1] - ROOF + 4),
                                                              (TUNNEL_FLOOR[-1][0] - 12, TUNNEL_FLOOR[-1][1])] + \
        [(x, y) for x, y in reversed(TUNNEL_FLOOR[1:-1])] + [(TUNNEL_FLOOR[0][0] + 12, TUNNEL_FLOOR[0][1])]
    m.poly(regions, "tunel1Area", area, (880, 240), props={"alpha": ("float", 0)})
    # door1: the stone slab in the doorway, drawn behind the capstone.
    m.poly(terrain, "door1", [(DOOR_X - 10, -46 - 32), (DOOR_X + 10, -46 - 32), (DOOR_X + 10, -46 + 32), (DOOR_X - 10, -46 + 32)],
           (DOOR_X, -46), cls="aStoneDoor",
           props={"movetype": ("int", 1), "direction": ("int", 1), "low": ("float", -86), "high": ("float", -46), "speed": ("float", 30), "way": ("int", -1),
                  "button": ("string", "presser1")})

    # ---- the pyramid ----
    lf, (tx, ty) = left_face(PYR_L, LEDGE_Y, STEPS, STEP_W, STEP_H)
    terrace = [(tx, ty), (BALL_X - 14, ty), (BALL_X - 8, ty + 2.5), (BALL_X + 8, ty + 2.5), (BALL_X + 14, ty),
               (PLATE_PIT[0], ty + 4), (PLATE_PIT[0] + 1, PLATE_FLOOR), (PLATE_PIT[1] - 1, PLATE_FLOOR), (PLATE_PIT[1], ty),
               (CAP[1] + 70, ty)]
    rf, (bx, by) = right_face(CAP[1] + 70, ty, STEPS, RIGHT_STEP_W, STEP_H)
    pyramid = [(PYR_L, LEDGE_Y + 20)] + lf + terrace[1:] + rf + [(bx, LEDGE_Y + 20)]
    m.poly(terrain, "pyramid1", pyramid, (PYR_L, LEDGE_Y), look="sandstone", props={"material": ("string", "STONE")})
    # The capstone over the doorway, a part of the pyramid's body.
    # Sheer below the eaves (no ball climbs it), stepped to the point above.
    up, _ = left_face(CAP[0] + 6, PASSAGE_TOP - 100, 3, 20, 24)
    down, _ = right_face(CAP[0] + 86, PASSAGE_TOP - 172, 3, 20, 24)
    capstone = [(CAP[0], PASSAGE_TOP), (CAP[0], PASSAGE_TOP - 94), (CAP[0] - 6, PASSAGE_TOP - 100)] + up + \
        [(CAP[0] + 86, PASSAGE_TOP - 172)] + down + [(CAP[1] + 6, PASSAGE_TOP - 100), (CAP[1], PASSAGE_TOP - 94), (CAP[1], PASSAGE_TOP)]
    m.poly(terrain, "pyramid1Cap", capstone, (CAP[0], PASSAGE_TOP), look="sandstone")
    # The gate of the pyramid's court over the far bank: the lowered paw runs in under its
    # lintel; a ball that flies off the raised paw meets its face and drops.
    gx = CHASM[1]
    gate = [(gx, 60), (gx + 8, 50), (gx + 56, 50), (gx + 64, 60), (gx + 60, 70), (gx + 60, GATE_LOW), (gx + 2, GATE_LOW), (gx + 2, 70), (gx, 70)]
    m.poly(terrain, "pyramid1Gate", gate, (gx, GATE_LOW), look="sandstone")
    m.back(decor, [(gx + 4, GATE_LOW - 2), (gx + 58, GATE_LOW - 2), (gx + 58, LEDGE_Y + 2), (gx + 4, LEDGE_Y + 2)], (gx, LEDGE_Y), fill="#FF4A3220", line="#FF2E1E12")

    # ---- front: the pyramid's courses, the sphinx's face and headdress, the lever, the plate, spikes ----
    masonry(m, front, tx, bx)
    sphinx_face(m, front)
    m.decor += 1
    m.point(front, "back%d" % m.decor, LEVER_X, G - 2, "aLeverBase")
    m.point(front, "lever1", LEVER_X, G - 8, "aLever")
    plate_x, plate_y = (PLATE_PIT[0] + PLATE_PIT[1]) / 2, PLATE_FLOOR - 6
    m.decor += 1
    m.point(front, "back%d" % m.decor, plate_x, plate_y, "aPresserBase")
    m.point(front, "presser1", plate_x, plate_y, "aPresser")
    spikes = []
    x = PIT[0] + 4
    while x + 16 <= PIT[1] - 4:
        spikes += [(x, PIT_FLOOR), (x + 8, PIT_FLOOR - 18), (x + 16, PIT_FLOOR)]
        x += 16
    spikes += [(x, PIT_FLOOR + 4), (PIT[0] + 4, PIT_FLOOR + 4)]
    m.poly(front, "killer1", spikes, (PIT[0] + 4, PIT_FLOOR), look="killer")
    # Stones scattered on the sand.
    for i, sx in enumerate((60, 340, 560, 1500 + 290, 3220, 3440)):
        m.back(front, ellipse_pts(sx, G + 30 + (i % 3) * 8, 8, 5), (sx, G + 30), fill="#FFCFA866", line="#FFA07A3C")

    # ---- flags and stars ----
    m.point(goals, "checkPoint1", LEDGE[0] + 18, LEDGE_Y - 14, "aCheckPoint")
    m.point(goals, "checkPoint2", CHASM[1] + 90, LEDGE_Y - 14, "aCheckPoint")
    m.point(goals, "exit", EXIT_X, LEDGE_Y - 14, "aExit")
    stars(m, goals, "silverStar", [
        (180, 324), (240, 322), (300, 328),                    # over the dunes
        (700, 300), (780, 282),                                # along the tail
        (960, 282), (1160, 304), (1260, 312),                  # the passage
        (1512, 318), (1536, 284),                              # over the paw
        (1850, 232), (1966, 181), (2062, 92),                  # up the pyramid
        (2250, -40), (2420, -40),                              # the terrace
        (2780, 0), (2900, 90), (3010, 180),                    # down the far face
        (3250, 322),
    ])
    stars(m, goals, "goldStar", [
        (1050, 186),                # on the sphinx's back
        (1054, 262),                # in the passage's roof chamber
        ((CHASM[0] + CHASM[1]) / 2, 250),   # high over the chasm, a hop from the paw
        ((PLATE_PIT[0] + PLATE_PIT[1]) / 2, TERRACE_Y - 104),  # high over the plate's pit
    ])

    m.point(player, "playerMC", 80, G - 14, "playerMC")
    m.rect(regions, "gallery", 1100, 40, 630, 420)
    m.rect(regions, "levelFrame", 0, TOP, W, 420 - TOP)
    return m


def masonry(m, layer, left_top_x, right_foot_x):
    """The pyramid's dressed blocks, drawn once over the stone: per course a joint along it
    with the joints between blocks standing on it, staggered above and below (one piece a
    course, a comb)."""
    joint = "#FFC99E4A"
    right_top_x = CAP[1] + 70
    for i in range(STEPS):
        foot = LEDGE_Y - STEP_H * i
        top = foot - STEP_H
        x0 = PYR_L + STEP_W * i + 3
        x1 = right_top_x + RIGHT_STEP_W * (STEPS - i) - 3
        mid = top + STEP_H / 2 if i < STEPS - 1 else PLATE_FLOOR + 5
        h = 0.7
        upper, lower = [], []
        x = x0 + (30 if i % 2 else 14)
        while x < x1 - 10:
            if not (i == STEPS - 1 and PLATE_PIT[0] - 4 < x < PLATE_PIT[1] + 4) and not (i == STEPS - 1 and abs(x - BALL_X) < 16):
                upper += [(x, mid - h), (x, top + 3), (x + 1.4, top + 3), (x + 1.4, mid - h)]
            x += 58
        x = x0 + (44 if i % 2 else 58)
        while x < x1 - 10:
            lower += [(x + 1.4, mid + h), (x + 1.4, foot - 3), (x, foot - 3), (x, mid + h)]
            x += 58
        groups = [lower[k:k + 4] for k in range(0, len(lower), 4)]
        back_along = [p for grp in reversed(groups) for p in grp]
        comb = [(x0, mid - h)] + upper + [(x1, mid - h), (x1, mid + h)] + back_along + [(x0, mid + h)]
        m.back(layer, comb, (x0, mid), fill=joint, line=joint)


def paw_outline():
    """The forearm and paw lying flat, the elbow's hinge at the origin: the top of the arm at
    y -10 (flush with the ledge), the toes round at the far end."""
    L = PAW_LEN
    top = [(-10, -6), (-4, -10), (L * 0.55, -10), (L - 30, -11)]
    toes = [(L - 18, -12), (L - 8, -10), (L - 1, -4), (L, 2), (L - 3, 8)]
    under = [(L - 12, 12), (L * 0.6, 12), (40, 14), (4, 13), (-8, 8), (-12, 0)]
    return top + toes + under


def beard_outline():
    """The plaited beard, hanging from the chin at the origin, its tip curled forward."""
    return [(-5, -2), (5, -2), (6, 30), (9, 44), (8, 50), (2, 52), (-3, 48), (-6, 30)]


def tail_outline():
    """The tail lying from the rump (origin) down to the near bank: its top edge a straight
    run for rolling on, tapering to the tuft."""
    tip = (606 - TAIL_HINGE[0], 358 - TAIL_HINGE[1])
    root_top = (0, -8)
    n = 10
    top, under = [], []
    for i in range(n + 1):
        t = i / n
        x = root_top[0] + (tip[0] - root_top[0]) * t
        y = root_top[1] + (tip[1] - root_top[1]) * t
        thick = 16 - 8 * t
        top.append((x, y))
        under.append((x + 1.5 * t, y + thick))
    return top[::-1] + [(14, -8), (14, 10)] + under + [(tip[0] - 4, tip[1] + 2)]


def palm(m, layer, x, ground):
    m.back(layer, [(x - 4, ground + 2), (x - 2, ground - 60), (x + 4, ground - 118), (x + 9, ground - 118), (x + 5, ground - 60), (x + 4, ground + 2)],
           (x, ground), look="wood")
    cx, cy = x + 6, ground - 120
    for a in (200, 240, 290, 330, 20):
        r = math.radians(a)
        tip = (cx + 52 * math.cos(r), cy + 30 * math.sin(r) + 14)
        mid = (cx + 28 * math.cos(r), cy + 26 * math.sin(r) - 6)
        m.back(layer, [(cx, cy - 3), mid, tip, (mid[0], mid[1] + 9), (cx, cy + 4)], (cx, cy), fill="#FF6CC24A", line="#FF2F7D22")


def sign(m, layer, x, ground, symbol):
    m.back(layer, [(x - 3, ground - 48), (x + 3, ground - 48), (x + 3, ground + 4), (x - 3, ground + 4)], (x, ground), look="wood")
    cy = ground - 50
    m.back(layer, [(x - 24, cy - 12), (x + 24, cy - 12), (x + 24, cy + 12), (x - 24, cy + 12)], (x, cy), look="wood")
    # Back from the far side: the arrow points left, to the lever.
    m.back(layer, [(x + 14, cy - 3), (x - 4, cy - 3), (x - 4, cy - 8), (x - 15, cy), (x - 4, cy + 8), (x - 4, cy + 3), (x + 14, cy + 3)],
           (x, cy), fill="#FFFFFFFF", line="#FF6B4524")


def sphinx_face(m, layer):
    """The headdress with its stripes, the ear, the eye, brow, nose and mouth, the chest's
    collar and the near leg lying along the plinth."""
    gold, blue = "#FFF2C14E", "#FF3C6FB8"
    # Headdress lappet falling behind the face to the chest, striped.
    lap = [(1290, 150), (1340, 150), (1352, 270), (1322, 290), (1296, 272)]
    m.back(layer, lap, (1320, 200), fill=gold, line="#FF9A6E1E")
    for i in range(5):
        y = 160 + i * 24
        m.back(layer, [(1292 + i * 0.5, y), (1342 + i * 2, y), (1343 + i * 2, y + 10), (1293 + i * 0.5, y + 10)], (1300, y), fill=blue, line="#FF27487A")
    # Headdress top band over the brow.
    m.back(layer, smooth([(1268, 168), (1290, 126), (1330, 114), (1370, 120), (1396, 144), (1398, 154), (1360, 140), (1320, 140), (1290, 160)], 3),
           (1330, 130), fill=gold, line="#FF9A6E1E")
    for i, x in enumerate((1300, 1322, 1344, 1366)):
        m.back(layer, [(x, 122 + abs(i - 1.5) * 2), (x + 9, 120 + abs(i - 1.5) * 2), (x + 10, 140), (x + 1, 142)], (x, 130), fill=blue, line="#FF27487A")
    # The ear.
    m.back(layer, ellipse_pts(1346, 170, 6, 12, 12), (1346, 170), fill="#FFE8B86A", line="#FF9A6E3A")
    # Brow, eye with its kohl line, nose, mouth.
    m.back(layer, [(1366, 160), (1394, 158), (1394, 162), (1368, 164)], (1380, 160), fill="#FF7A4E22", line="#FF5A3416")
    m.back(layer, [(1372, 170), (1384, 166), (1394, 170), (1384, 174)], (1384, 170), fill="#FFFFFFFF", line="#FF2A2140")
    m.back(layer, ellipse_pts(1386, 170, 3, 3, 10), (1386, 170), fill="#FF2A2140", line="#FF2A2140")
    m.back(layer, [(1370, 171), (1360, 176), (1372, 174)], (1366, 174), fill="#FF2A2140", line="#FF2A2140")
    m.back(layer, [(1402, 196), (1410, 196), (1404, 200)], (1404, 197), fill="#FFB07E3A", line="#FF8A5C2A")
    m.back(layer, [(1392, 214), (1404, 213), (1404, 216), (1394, 217)], (1398, 215), fill="#FFB0503A", line="#FF7A3020")
    # The collar over the chest.
    m.back(layer, smooth([(1320, 282), (1340, 262), (1366, 254), (1386, 254), (1372, 270), (1350, 288), (1330, 296)], 3), (1350, 270),
           fill=blue, line="#FF27487A")
    # The hind leg and haunch along the body, lines for the ribs.
    m.back(layer, smooth([(900, 300), (920, 250), (980, 236), (1030, 250), (1050, 300)], 4), (970, 280), fill="#FFE2B261", line="#FFC99E4A")
    for x in (1130, 1160, 1190):
        m.back(layer, [(x, 230), (x + 3, 230), (x + 8, 262), (x + 5, 262)], (x, 240), fill="#FFC99E4A", line="#FFC99E4A")


if __name__ == "__main__":
    build().save(os.path.abspath(OUT))
    print("wrote", os.path.abspath(OUT))
