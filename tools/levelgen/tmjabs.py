"""A few helpers that write a level map (Tiled JSON) from absolute level pixels.

Pieces are given in level coordinates; each object's origin is chosen by the caller (a moving
piece turns about its origin, so it sits in the middle) and the outline is stored relative to it.
"""
import json
import math


class Map:
    def __init__(self, width, height=420, top=0):
        self.width, self.height, self.top = width, height, top
        self.layers = {name: [] for name in ("decor", "terrain", "front", "goals", "player", "regions")}
        self.next_id = 1
        self.names = set()
        self.backs = 0

    def _add(self, layer, obj, props=None):
        if obj["name"] in self.names:
            raise ValueError("two objects named " + obj["name"])
        self.names.add(obj["name"])
        obj.setdefault("type", "")
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        obj.setdefault("width", 0)
        obj.setdefault("height", 0)
        obj["id"] = self.next_id
        self.next_id += 1
        if props:
            obj["properties"] = [
                {"name": k, "type": "color" if k in ("fill", "line") else
                 ("float" if isinstance(v, float) else ("int" if isinstance(v, int) and not isinstance(v, bool) else
                                                        ("bool" if isinstance(v, bool) else "string"))), "value": v}
                for k, v in props.items()]
        self.layers[layer].append(obj)
        return obj

    def polygon(self, layer, name, points, origin=None, cls="", **props):
        """points: absolute (x, y). origin: absolute; default the first point."""
        ox, oy = origin if origin else points[0]
        pts = [{"x": round(x - ox, 2), "y": round(y - oy, 2)} for x, y in points]
        return self._add(layer, {"name": name, "x": round(ox, 2), "y": round(oy, 2), "polygon": pts, "type": cls}, props)

    def rect(self, layer, name, x, y, w, h, cls="", **props):
        return self._add(layer, {"name": name, "x": x, "y": y, "width": w, "height": h, "type": cls}, props)

    def ellipse(self, layer, name, cx, cy, d, **props):
        return self._add(layer, {"name": name, "x": cx - d / 2, "y": cy - d / 2, "width": d, "height": d,
                                 "ellipse": True}, props)

    def point(self, layer, name, x, y, cls):
        return self._add(layer, {"name": name, "x": x, "y": y, "point": True, "type": cls})

    def back_name(self):
        """The next decor piece's name: back1, back2, ... in the order they are made."""
        self.backs += 1
        return "back%d" % self.backs

    def back(self, points=None, cls="", origin=None, layer="decor", **props):
        """A decor piece: a symbol's point where no outline is given, else the outline."""
        name = self.back_name()
        if points is None:
            return self.point(layer, name, origin[0], origin[1], cls)
        return self.polygon(layer, name, points, origin=origin, cls=cls, **props)

    def stars(self, silver, gold, layer="goals"):
        """silverStar1.. and goldStar1.. at the positions given, numbered in that order."""
        for kind, cls, positions in (("silverStar", "aSilverStar", silver), ("goldStar", "aGoldStar", gold)):
            for n, (x, y) in enumerate(positions, 1):
                self.point(layer, "%s%d" % (kind, n), x, y, cls)

    def save(self, path):
        self.rect("regions", "levelFrame", 0, self.top, self.width, self.height)
        layers = []
        for i, (name, objs) in enumerate(self.layers.items()):
            layers.append({"id": i + 1, "name": name, "type": "objectgroup", "draworder": "index", "opacity": 1,
                           "visible": True, "x": 0, "y": 0, "objects": objs})
        doc = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
               "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
               "width": math.ceil(self.width / 30), "height": math.ceil(self.height / 30),
               "tilewidth": 30, "tileheight": 30, "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
               "tilesets": [], "layers": layers}
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def rounded_box(cx, cy, w, h):
    """A centred rectangle outline, clockwise on screen."""
    return [(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)]


def curve(x0, y0, x1, y1, steps, ease="smooth"):
    """Points from (x0, y0) to (x1, y1), excluding the first, along a smoothstep in y."""
    out = []
    for i in range(1, steps + 1):
        t = i / steps
        s = t * t * (3 - 2 * t) if ease == "smooth" else t
        out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * s))
    return out


def bush(cx, ground, w, h, n=9):
    """A lumpy bush outline standing on `ground`."""
    pts = [(cx - w / 2, ground + 4)]
    for i in range(n + 1):
        a = math.pi - math.pi * i / n
        bump = 1 + 0.12 * math.sin(i * 2.3)
        pts.append((cx + math.cos(a) * w / 2 * bump, ground - math.sin(a) * h * bump))
    pts.append((cx + w / 2, ground + 4))
    return pts


def pebble(cx, cy, w, h, n=8):
    return [(cx + math.cos(2 * math.pi * i / n) * w / 2, cy + math.sin(2 * math.pi * i / n) * h / 2) for i in range(n)]
