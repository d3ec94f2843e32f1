"""A small SVG writer in world units: y up, the origin at the sprite's centre, 100 pixels a unit.

Only what the game's SVG loader draws: paths, polygons, circles, ellipses, rectangles, solid and gradient fills,
strokes with round caps. No text, filters or masks.
"""
import os


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(v):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in v)


def darker(c, f):
    return _hex([x * (1 - f) for x in _rgb(c)])


def lighter(c, f):
    return _hex([x + (255 - x) * f for x in _rgb(c)])


def mix(a, b, f):
    return _hex([x + (y - x) * f for x, y in zip(_rgb(a), _rgb(b))])


class Svg:
    def __init__(self, width, height, scale=100):
        self.w, self.h, self.s = width, height, scale
        self.parts = []
        self.defs = []

    def pt(self, p):
        return "%.1f %.1f" % ((p[0] + self.w / 2) * self.s, (self.h / 2 - p[1]) * self.s)

    def _paint(self, fill, stroke, width, opacity):
        out = ' fill="%s"' % (fill or "none")
        if stroke:
            out += ' stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"' % (
                stroke, width * self.s)
        if opacity is not None:
            out += ' opacity="%.2f"' % opacity
        return out

    def polyline(self, points, colour, width, opacity=None):
        self.parts.append('<polyline points="%s"%s/>' % (
            " ".join(self.pt(p).replace(" ", ",") for p in points), self._paint(None, colour, width, opacity)))

    def polygon(self, points, fill, stroke=None, width=0, opacity=None):
        self.parts.append('<polygon points="%s"%s/>' % (
            " ".join(self.pt(p).replace(" ", ",") for p in points), self._paint(fill, stroke, width, opacity)))

    def circle(self, c, r, fill, stroke=None, width=0, opacity=None):
        x, y = self.pt(c).split()
        self.parts.append('<circle cx="%s" cy="%s" r="%.1f"%s/>' % (x, y, r * self.s,
                                                                     self._paint(fill, stroke, width, opacity)))

    def ellipse(self, c, rx, ry, fill, stroke=None, width=0, opacity=None):
        x, y = self.pt(c).split()
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%.1f" ry="%.1f"%s/>' % (
            x, y, rx * self.s, ry * self.s, self._paint(fill, stroke, width, opacity)))

    def rect(self, x0, y0, x1, y1, fill, stroke=None, width=0, radius=0, opacity=None):
        left, top = self.pt((x0, y1)).split()
        self.parts.append('<rect x="%s" y="%s" width="%.1f" height="%.1f" rx="%.1f"%s/>' % (
            left, top, (x1 - x0) * self.s, (y1 - y0) * self.s, radius * self.s,
            self._paint(fill, stroke, width, opacity)))

    def path(self, d, fill, stroke=None, width=0, opacity=None):
        self.parts.append('<path d="%s"%s/>' % (d, self._paint(fill, stroke, width, opacity)))

    def gradient(self, name, stops, radial=False, start=None, end=None):
        """Stops are (offset, colour, opacity). A radial gradient fills its shape's box from the centre; a
        linear one runs from `start` to `end`, points in world units."""
        body = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % s for s in stops)
        if radial:
            self.defs.append('<radialGradient id="%s">%s</radialGradient>' % (name, body))
        else:
            (x1, y1), (x2, y2) = (self.pt(start).split(), self.pt(end).split())
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                             'y2="%s">%s</linearGradient>' % (name, x1, y1, x2, y2, body))
        return "url(#%s)" % name

    def text(self):
        w, h = round(self.w * self.s), round(self.h * self.s)
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s\n%s\n</svg>\n'
                % (w, h, w, h, defs, "\n".join(self.parts)))

    def save(self, path):
        with open(path, "w") as f:
            f.write(self.text())


class Sheet:
    """Sprites registered by name with their size in units, each written as one SVG into a folder."""

    def __init__(self):
        self.sprites = {}

    def sprite(self, name, w, h):
        def register(fn):
            self.sprites[name] = (w, h, fn)
            return fn
        return register

    def write(self, out):
        for name, (w, h, fn) in self.sprites.items():
            s = Svg(w, h)
            fn(s)
            s.save(os.path.join(out, name + ".svg"))
