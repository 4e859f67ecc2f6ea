"""Small helpers to write a level map (Tiled JSON) from Python: one call per object."""
import json
import math


class Map:
    def __init__(self, width, height=420, top=0):
        self.width, self.height, self.top = width, height, top
        self.layers = {}
        self.order = []
        self.next_id = 1

    def _add(self, layer, obj):
        if layer not in self.layers:
            self.layers[layer] = []
            self.order.append(layer)
        obj["id"] = self.next_id
        self.next_id += 1
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        self.layers[layer].append(obj)
        return obj

    @staticmethod
    def _props(look=None, fill=None, line=None, alpha=None, **extra):
        props = []
        if look:
            props.append({"name": "look", "type": "string", "value": look})
        if fill:
            props.append({"name": "fill", "type": "color", "value": fill})
        if line:
            props.append({"name": "line", "type": "color", "value": line})
        if alpha is not None:
            props.append({"name": "alpha", "type": "float", "value": alpha})
        for k, v in extra.items():
            t = "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else "float" if isinstance(v, float) else "string"
            props.append({"name": k, "type": t, "value": v})
        return props

    def poly(self, layer, name, x, y, pts, cls="", **props):
        """Polygon; points relative to (x, y). Runs clockwise on screen, as Tiled draws."""
        o = {"name": name, "type": cls, "x": x, "y": y, "width": 0, "height": 0,
             "polygon": [{"x": round(px, 2), "y": round(py, 2)} for px, py in pts]}
        p = self._props(**props)
        if p:
            o["properties"] = p
        return self._add(layer, o)

    def box(self, layer, name, cx, cy, w, h, cls="", **props):
        """A rectangle outline as a polygon centred on its origin."""
        return self.poly(layer, name, cx, cy, [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)], cls, **props)

    def rect(self, layer, name, x, y, w, h, cls="", **props):
        o = {"name": name, "type": cls, "x": x, "y": y, "width": w, "height": h}
        p = self._props(**props)
        if p:
            o["properties"] = p
        return self._add(layer, o)

    def ellipse(self, layer, name, cx, cy, d, cls="", **props):
        o = {"name": name, "type": cls, "x": cx - d / 2, "y": cy - d / 2, "width": d, "height": d, "ellipse": True}
        p = self._props(**props)
        if p:
            o["properties"] = p
        return self._add(layer, o)

    def point(self, layer, name, x, y, cls=""):
        return self._add(layer, {"name": name, "type": cls, "x": x, "y": y, "width": 0, "height": 0, "point": True})

    def stars(self, silver, gold, layer="goals"):
        """silverStar1.. and goldStar1.. at the positions given, numbered in that order."""
        for kind, cls, positions in (("silverStar", "aSilverStar", silver), ("goldStar", "aGoldStar", gold)):
            for n, (x, y) in enumerate(positions, 1):
                self.point(layer, "%s%d" % (kind, n), x, y, cls)

    def save(self, path):
        layers = []
        for i, name in enumerate(self.order, 1):
            layers.append({"id": i, "name": name, "type": "objectgroup", "draworder": "index", "opacity": 1,
                           "visible": True, "x": 0, "y": 0, "objects": self.layers[name]})
        m = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
             "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
             "width": math.ceil(self.width / 30), "height": math.ceil(self.height / 30),
             "tilewidth": 30, "tileheight": 30, "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
             "layers": layers}
        with open(path, "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")


def bumpy(points, step=40, amp=3.0, seed=1):
    """Adds small rises and dips along the mostly flat top edges of a terrain outline."""
    import random
    rnd = random.Random(seed)
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        out.append((x0, y0))
        if abs(y1 - y0) < 1 and x1 - x0 > 2 * step:
            n = int((x1 - x0) // step)
            for i in range(1, n):
                out.append((x0 + (x1 - x0) * i / n, y0 + rnd.uniform(-amp, amp * 0.3)))
    return out


def stone(m, layer, name, x, y, r, fill="#FFA8774A", line="#FF8A5C36", n=12, seed=0):
    import random
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = -2 * math.pi * i / n
        rr = r * rnd.uniform(0.8, 1.1)
        pts.append((rr * math.cos(a) * 1.4, rr * math.sin(a) * 0.8))
    m.poly(layer, name, x, y, pts, look="stone", fill=fill, line=line)
