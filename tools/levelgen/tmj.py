"""Small helpers to write a level map (Tiled JSON) from Python.

A level script builds a Map, adds objects to its layers in drawing order and saves it;
the .tmj it writes is the source the game reads. Coordinates are level pixels, y down.
Land outlines run clockwise on screen (top edge left to right) so that grass grows on top.
"""
import json
import math

EARTH_PEBBLE = ("#FFA8774A", "#FF8A5C36")


class Map:
    def __init__(self, width, height=420):
        self.width, self.height = width, height
        self.layers = []
        self.next_id = 1
        self.decor = 0

    def layer(self, name):
        objs = []
        self.layers.append({"type": "objectgroup", "name": name, "draworder": "index",
                            "id": len(self.layers) + 1, "opacity": 1, "visible": True,
                            "x": 0, "y": 0, "objects": objs})
        return objs

    def add_layers(self, *names):
        """The layers named, made in this order (their order in the file)."""
        return [self.layer(name) for name in names]

    def _obj(self, layer, name, x, y, cls="", props=None, **extra):
        o = {"id": self.next_id, "name": name, "type": cls, "x": round(x, 2), "y": round(y, 2),
             "rotation": extra.pop("rotation", 0), "visible": True,
             "width": extra.pop("width", 0), "height": extra.pop("height", 0)}
        o.update(extra)
        if props:
            o["properties"] = [{"name": k, "type": t, "value": v} for k, (t, v) in props.items()]
        self.next_id += 1
        layer.append(o)
        return o

    def point(self, layer, name, x, y, cls):
        return self._obj(layer, name, x, y, cls, point=True)

    def rect(self, layer, name, x, y, w, h, cls="", props=None):
        return self._obj(layer, name, x, y, cls, props, width=w, height=h)

    def ellipse(self, layer, name, x, y, d, cls="", props=None):
        # Tiled keeps an ellipse by its top-left corner.
        return self._obj(layer, name, x - d / 2, y - d / 2, cls, props, width=d, height=d, ellipse=True)

    def poly(self, layer, name, pts, origin=None, cls="", look=None, fill=None, line=None, props=None, rotation=0):
        """A polygon from absolute points; `origin` defaults to the first point."""
        ox, oy = origin if origin else pts[0]
        p = dict(props or {})
        if look:
            p["look"] = ("string", look)
        if fill:
            p["fill"] = ("color", fill)
        if line:
            p["line"] = ("color", line)
        return self._obj(layer, name, ox, oy, cls, p or None, rotation=rotation,
                         polygon=[{"x": round(x - ox, 2), "y": round(y - oy, 2)} for x, y in pts])

    def back(self, layer, pts, origin=None, **kw):
        self.decor += 1
        return self.poly(layer, "back%d" % self.decor, pts, origin, **kw)

    def save(self, path):
        doc = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
               "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
               "width": math.ceil(self.width / 30), "height": math.ceil(self.height / 30),
               "tilewidth": 30, "tileheight": 30, "nextlayerid": len(self.layers) + 1,
               "nextobjectid": self.next_id, "tilesets": [], "layers": self.layers}
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


# ---- shapes (absolute points) ----

def ellipse_pts(cx, cy, rx, ry, n=16):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def arc(cx, cy, r, a0, a1, n):
    """Points on a circle from angle a0 to a1 (degrees, clockwise on screen from +x)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def smooth(pts, steps=4):
    """Rounds a path's corners with quadratic curves through edge midpoints (ends kept)."""
    out = [pts[0]]
    for i in range(1, len(pts) - 1):
        a, b, c = pts[i - 1], pts[i], pts[i + 1]
        m0 = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        m1 = ((b[0] + c[0]) / 2, (b[1] + c[1]) / 2)
        for k in range(steps + 1):
            t = k / steps
            out.append(((1 - t) ** 2 * m0[0] + 2 * (1 - t) * t * b[0] + t * t * m1[0],
                        (1 - t) ** 2 * m0[1] + 2 * (1 - t) * t * b[1] + t * t * m1[1]))
    out.append(pts[-1])
    # drop points closer than half a pixel
    clean = [out[0]]
    for p in out[1:]:
        if math.hypot(p[0] - clean[-1][0], p[1] - clean[-1][1]) > 0.5:
            clean.append(p)
    return clean


# ---- decor ----

def bush(m, layer, x, y, w=94, h=32, fill="#FF5DBE3A", line="#FF2F7D22"):
    """A round bush of three bumps standing on the ground at (x, y)."""
    pts = [(x - w / 2 + 2, y + 6)]
    bumps = 3
    r = w / bumps / 2 + 5
    for i in range(bumps):
        cx = x - w / 2 + 4 + (w - 8) * (i + 0.5) / bumps
        hb = h if i == 1 else h * 0.78
        cy = y - hb + r
        pts += [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(200, 341, 20)]
    pts.append((x + w / 2 - 2, y + 6))
    m.back(layer, pts, (x, y), fill=fill, line=line)


def flower(m, layer, x, y, petal="#FFFF9CC2", petal_line="#FFCF6A92"):
    pts = []
    for i in range(5):
        a0 = i * 72
        pts += [(x + 5.5 * math.cos(math.radians(a0 + d)), y + 5.5 * math.sin(math.radians(a0 + d))) for d in (-22, 0, 22)]
        pts.append((x + 2 * math.cos(math.radians(a0 + 36)), y + 2 * math.sin(math.radians(a0 + 36))))
    m.back(layer, pts, (x, y), fill=petal, line=petal_line)
    m.back(layer, ellipse_pts(x, y, 2, 2, 8), (x, y), fill="#FFFFCC33", line="#FFE09A1A")


def pebble(m, layer, x, y, rx=8, ry=5):
    m.back(layer, ellipse_pts(x, y, rx, ry), (x, y), look="stone", fill=EARTH_PEBBLE[0], line=EARTH_PEBBLE[1])


def sign(m, layer, x, ground, symbol="arrow"):
    """A wooden sign on a post: `arrow` (white, pointing right), `up` (up-right) or `danger`."""
    m.back(layer, [(x - 3, ground - 48), (x + 3, ground - 48), (x + 3, ground + 4), (x - 3, ground + 4)], (x, ground), look="wood")
    cy = ground - 50
    m.back(layer, [(x - 24, cy - 12), (x + 24, cy - 12), (x + 24, cy + 12), (x - 24, cy + 12)], (x, cy), look="wood")
    if symbol == "arrow":
        m.back(layer, [(x - 14, cy - 3), (x + 4, cy - 3), (x + 4, cy - 8), (x + 15, cy), (x + 4, cy + 8), (x + 4, cy + 3), (x - 14, cy + 3)],
               (x, cy), fill="#FFFFFFFF", line="#FF6B4524")
    elif symbol == "danger":
        m.back(layer, [(x, cy - 10), (x + 11, cy + 8), (x - 11, cy + 8)], (x, cy), fill="#FFE8344A", line="#FF7A1422")
        m.back(layer, [(x - 1.6, cy - 4), (x + 1.6, cy - 4), (x + 1, cy + 2), (x - 1, cy + 2)], (x, cy), fill="#FFFFFFFF", line="#FFFFFFFF")
        m.back(layer, ellipse_pts(x, cy + 5, 1.6, 1.6, 8), (x, cy), fill="#FFFFFFFF", line="#FFFFFFFF")


def pebbles(m, layer, x0, x1, y0=392, y1=410, step=90, seed=1):
    x = x0 + (seed * 37) % 40
    i = seed
    while x < x1:
        pebble(m, layer, x, y0 + (i * 13) % (y1 - y0))
        x += step * (0.6 + ((i * 53) % 10) / 12)
        i += 1


def stars(m, layer, kind, positions, start=1):
    cls = "aSilverStar" if kind == "silverStar" else "aGoldStar"
    for n, (x, y) in enumerate(positions, start):
        m.point(layer, "%s%d" % (kind, n), x, y, cls)
