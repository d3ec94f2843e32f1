"""Icons and panels of the interface and the map, and the portraits: one SVG each in content/sprites/.

Icons are drawn on a 1 x 1 canvas (the UI stretches them to their rectangle, which is square for icons).
Run from the repository root: python3 scripts/art/ui.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import characters  # noqa: E402
from figure import OUTLINE, add, direction, figure, pose, STAND  # noqa: E402
from props import SPRITES as PROPS  # noqa: E402
from svg import Svg, darker, lighter  # noqa: E402

OUT = characters.OUT
SPRITES = {}


def sprite(name, w=1, h=1):
    def register(fn):
        SPRITES[name] = (w, h, fn)
        return fn
    return register


def button(s, colour):
    """The round face of an on-screen button."""
    s.circle((0, 0), 0.46, darker(colour, 0.35), OUTLINE, 0.04)
    s.circle((0, 0.02), 0.4, colour)
    s.ellipse((0, 0.2), 0.28, 0.14, lighter(colour, 0.35), None, 0, 0.6)


def star_points(c, r, inner=0.45):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(90 + i * 36)
        pts.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
    return pts


@sprite("Arrow Left")
def arrow_left(s):
    button(s, "#3c4a63")
    s.polygon([(-0.25, 0), (0.05, 0.22), (0.05, 0.09), (0.24, 0.09), (0.24, -0.09), (0.05, -0.09), (0.05, -0.22)],
              "#ffffff", OUTLINE, 0.03)


@sprite("Arrow Right")
def arrow_right(s):
    button(s, "#3c4a63")
    s.polygon([(0.25, 0), (-0.05, 0.22), (-0.05, 0.09), (-0.24, 0.09), (-0.24, -0.09), (-0.05, -0.09),
               (-0.05, -0.22)], "#ffffff", OUTLINE, 0.03)


@sprite("Arrow Up")
def arrow_up(s):
    button(s, "#3c4a63")
    s.polygon([(0, 0.25), (0.22, -0.05), (0.09, -0.05), (0.09, -0.24), (-0.09, -0.24), (-0.09, -0.05),
               (-0.22, -0.05)], "#ffffff", OUTLINE, 0.03)


@sprite("Arrow Down")
def arrow_down(s):
    button(s, "#3c4a63")
    s.polygon([(0, -0.25), (0.22, 0.05), (0.09, 0.05), (0.09, 0.24), (-0.09, 0.24), (-0.09, 0.05),
               (-0.22, 0.05)], "#ffffff", OUTLINE, 0.03)


@sprite("Jump")
def jump(s):
    button(s, "#3d7bbf")
    s.polygon([(0, 0.26), (0.22, 0.02), (0.09, 0.02), (0.09, -0.22), (-0.09, -0.22), (-0.09, 0.02), (-0.22, 0.02)],
              "#ffffff", OUTLINE, 0.03)


def blade(s, a, b, width=0.07):
    s.polyline([a, b], OUTLINE, width + 0.04)
    s.polyline([a, b], "#eef2f8", width)


@sprite("Slash")
def slash(s):
    button(s, "#b8432f")
    pts = [(0.25 * math.cos(math.radians(a)), 0.25 * math.sin(math.radians(a))) for a in range(200, 340, 10)]
    s.polyline([(x, y + 0.08) for x, y in pts], "#ffe7a8", 0.06)
    blade(s, (-0.2, -0.22), (0.22, 0.2))
    s.polyline([(-0.26, -0.1), (-0.1, -0.26)], "#c9a43a", 0.05)


@sprite("Stab")
def stab(s):
    button(s, "#8a3fb3")
    blade(s, (-0.27, 0), (0.27, 0))
    s.polyline([(-0.17, -0.12), (-0.17, 0.12)], "#c9a43a", 0.05)
    for dy in (-0.1, 0.1):
        s.polyline([(0.12, dy), (0.3, dy * 1.5)], "#ffffff", 0.025)


@sprite("Sword of Stars")
def sword_of_stars(s):
    button(s, "#c9931f")
    blade(s, (-0.2, -0.24), (0.18, 0.22))
    for c, r in (((0.2, 0.26), 0.1), ((-0.15, 0.15), 0.07), ((0.22, -0.12), 0.07)):
        s.polygon(star_points(c, r), "#fff6b0", OUTLINE, 0.02)


@sprite("Invincible")
def invincible(s):
    button(s, "#2e8fa8")
    s.path("M %s L %s Q %s %s Q %s %s L %s Z" % (
        s.pt((0, 0.27)), s.pt((0.2, 0.18)), s.pt((0.22, -0.12)), s.pt((0, -0.27)), s.pt((-0.22, -0.12)),
        s.pt((-0.2, 0.18)), s.pt((0, 0.27))), "#f2f5fa", OUTLINE, 0.035)
    s.polygon([(0.02, 0.17), (-0.08, -0.02), (0.0, -0.02), (-0.03, -0.17), (0.08, 0.03), (0.0, 0.03)], "#f2c14e",
              OUTLINE, 0.02)


@sprite("Slash & Cut")
def slash_cut(s):
    slash(s)


@sprite("Mobs")
def mobs(s):
    # A bandit's masked head: the enemies left.
    s.circle((0, -0.02), 0.34, "#d9a173", OUTLINE, 0.045)
    s.path("M %s A 34 34 0 0 1 %s Z" % (s.pt((-0.35, 0.02)), s.pt((0.35, 0.02))), "#b3282d", OUTLINE, 0.035)
    s.polygon([(-0.32, -0.06), (0.32, -0.06), (0, -0.34)], "#b3282d", OUTLINE, 0.03)
    for x in (-0.13, 0.13):
        s.circle((x, 0.0), 0.05, "#ffffff", OUTLINE, 0.02)


@sprite("Objective Met")
def objective_met(s):
    s.circle((0, 0), 0.44, "#3e9c4a", OUTLINE, 0.05)
    s.polyline([(-0.22, 0.0), (-0.06, -0.17), (0.24, 0.17)], "#ffffff", 0.1)


@sprite("Objective Not Met")
def objective_not_met(s):
    s.circle((0, 0), 0.44, "#b8432f", OUTLINE, 0.05)
    s.polyline([(-0.17, -0.17), (0.17, 0.17)], "#ffffff", 0.1)
    s.polyline([(-0.17, 0.17), (0.17, -0.17)], "#ffffff", 0.1)


def star(s, fill, shine):
    s.polygon(star_points((0, -0.02), 0.48), fill, OUTLINE, 0.05)
    s.polygon(star_points((0, -0.02), 0.3), shine, None, 0, 0.5)


@sprite("Gold Star")
def gold_star(s):
    star(s, "#f5c02c", "#fff1a6")


@sprite("Silver Star")
def silver_star(s):
    star(s, "#c3cad6", "#ffffff")


@sprite("Grey Star")
def grey_star(s):
    star(s, "#6d6f78", "#8b8e98")


@sprite("Lock", 0.7, 0.6)
def lock(s):
    s.path("M %s L %s A 13 13 0 0 1 %s L %s" % (s.pt((-0.13, 0.0)), s.pt((-0.13, 0.12)), s.pt((0.13, 0.12)),
                                                  s.pt((0.13, 0.0))), None, OUTLINE, 0.1)
    s.path("M %s L %s A 13 13 0 0 1 %s L %s" % (s.pt((-0.13, 0.0)), s.pt((-0.13, 0.12)), s.pt((0.13, 0.12)),
                                                  s.pt((0.13, 0.0))), None, "#b9bec8", 0.05)
    s.rect(-0.22, -0.27, 0.22, 0.04, "#e0a72e", OUTLINE, 0.04, 0.04)
    s.circle((0, -0.1), 0.045, OUTLINE)


@sprite("Crystal")
def crystal(s):
    s.polygon([(0, 0.46), (0.3, 0.12), (0.18, -0.42), (-0.18, -0.42), (-0.3, 0.12)], "#6fe3c8", OUTLINE, 0.05)
    s.polygon([(0, 0.46), (0.1, 0.1), (0, -0.42), (-0.1, 0.1)], "#c8fff0", None, 0, 0.7)


@sprite("Level", 1.3, 1.3)
def level(s):
    level_disc(s)


def level_disc(s):
    s.circle((0, 0), 0.6, "#6e4424", OUTLINE, 0.06)
    s.circle((0, 0.02), 0.5, "#d9b26a")
    s.circle((0, 0.02), 0.5, None, "#fff0c4", 0.03)


def trail(s, w, h):
    # Stones of a trail along the tile's long side; the tiles repeat it (see tiles.json).
    across = w >= h
    length = w if across else h
    for k in range(2):
        t = -length / 4 + k * length / 2
        c = (t, 0) if across else (0, t)
        s.ellipse(c, 0.11 if across else 0.07, 0.07 if across else 0.11, "#e8d3a0", "#6e4424", 0.025)


@sprite("Map Path", 0.6, 0.24)
def map_path(s):
    trail(s, 0.6, 0.24)


@sprite("Map Path Up", 0.24, 0.6)
def map_path_up(s):
    trail(s, 0.24, 0.6)


@sprite("Junction", 0.5, 0.5)
def junction(s):
    s.circle((0, 0), 0.2, "#6e4424", OUTLINE, 0.04)
    s.circle((0, 0), 0.11, "#d9b26a")


# Strokes of the digits and the dash on a 2 x 4 grid, for the labels of the map's points.
GLYPHS = {
    "1": [[(0.4, 3.2), (1, 4), (1, 0)]],
    "2": [[(0, 3.3), (0.5, 4), (1.5, 4), (2, 3.3), (2, 2.6), (0, 0), (2, 0)]],
    "3": [[(0, 3.6), (0.5, 4), (1.6, 4), (2, 3.4), (1.6, 2.2), (0.8, 2.1)], [(1.6, 2.2), (2, 1.4), (2, 0.6),
                                                                              (1.5, 0), (0.5, 0), (0, 0.4)]],
    "4": [[(1.5, 0), (1.5, 4), (0, 1.2), (2.1, 1.2)]],
    "5": [[(1.9, 4), (0.2, 4), (0, 2.2), (1.3, 2.4), (2, 1.6), (2, 0.6), (1.4, 0), (0.4, 0), (0, 0.4)]],
    "6": [[(1.8, 4), (0.8, 3.6), (0.1, 2.2), (0, 0.8), (0.6, 0), (1.5, 0), (2, 0.8), (2, 1.5), (1.4, 2.2),
           (0.5, 2.1), (0.05, 1.3)]],
    "7": [[(0, 4), (2, 4), (0.8, 0)]],
    "8": [[(1, 2.1), (0.2, 2.7), (0.2, 3.5), (0.7, 4), (1.3, 4), (1.8, 3.5), (1.8, 2.7), (1, 2.1), (0.1, 1.4),
           (0.1, 0.6), (0.6, 0), (1.4, 0), (1.9, 0.6), (1.9, 1.4), (1, 2.1)]],
    "9": [[(1.95, 2.7), (1.5, 1.9), (0.6, 1.9), (0, 2.6), (0, 3.3), (0.6, 4), (1.4, 4), (2, 3.2), (1.9, 1.6),
           (1.2, 0.3), (0.3, 0)]],
    "-": [[(0.2, 2), (1.4, 2)]],
}


def label(s, text, height, centre=(0, 0), colour="#ffffff"):
    unit = height / 4
    advance = {"-": 1.6}
    width = sum(advance.get(ch, 2) + 0.8 for ch in text) - 0.8
    x = centre[0] - width * unit / 2
    for ch in text:
        for stroke in GLYPHS[ch]:
            pts = [(x + px * unit, centre[1] - height / 2 + py * unit) for px, py in stroke]
            s.polyline(pts, OUTLINE, unit * 1.3)
        for stroke in GLYPHS[ch]:
            pts = [(x + px * unit, centre[1] - height / 2 + py * unit) for px, py in stroke]
            s.polyline(pts, colour, unit * 0.7)
        x += (advance.get(ch, 2) + 0.8) * unit


for _chapter in range(1, 9):
    for _level in range(1, 4):
        _name = "%d-%d" % (_chapter, _level)
        SPRITES[_name] = (1.3, 1.3, lambda s, t=_name: (level_disc(s), label(s, t, 0.36)))
SPRITES["9"] = (1.3, 1.3, lambda s: (level_disc(s), label(s, "9", 0.42)))


@sprite("Story Panel", 4, 2.25)
def story_panel(s):
    s.rect(-2, -1.125, 2, 1.125, "#e9d8b0", OUTLINE, 0.05, 0.12)
    s.rect(-1.88, -1.01, 1.88, 1.01, None, "#b38e52", 0.03, 0.08)


def portrait(s, look, rig, p=STAND, scale=1.0):
    inner = Svg(s.w, s.h, s.s)
    figure(inner, rig, look, p)
    s.parts.append('<g transform="translate(%g %g) scale(%g)">%s</g>' % (
        s.w * s.s / 2 * (1 - scale), s.h * s.s / 2 * (1 - scale), scale, "\n".join(inner.parts)))


@sprite("Brannok", 0.7, 1.0)
def brannok(s):
    portrait(s, characters.HERO, characters.HERO_RIG, pose(STAND, weapon=160), 0.62)


@sprite("Map Marker", 0.8, 3.0)
def map_marker(s):
    # The hero standing on top of the point's disc: the feet above the centre, so the label stays clear.
    inner = Svg(s.w, s.h, s.s)
    figure(inner, characters.HERO_RIG, characters.HERO, pose(STAND, weapon=160))
    k = 0.62
    # Scale about the canvas centre, then lift so the feet (at -0.7 before scaling) stand at +0.55.
    lift = (0.55 + 0.7 * k) * s.s
    s.parts.append('<g transform="translate(%g %g) scale(%g)">%s</g>' % (
        s.w * s.s / 2 * (1 - k), s.h * s.s / 2 * (1 - k) - lift, k, "\n".join(inner.parts)))


PELETHORN = characters.Look(skin="#e4b48c", shirt="#6a4f8f", trousers="#3b3350", boots="#4a3222", hair="#d8d3c8",
                            beard="#d8d3c8", weapon="sword", trim="#c8b35a", metal="#9fd6f2")
ANORIEL = characters.Look(skin="#f0c9a4", shirt="#3f8a55", trousers="#2e4a38", boots="#5b3a24", hair="#e0b23c",
                          weapon="bow", trim="#d9e07a", handle="#b07d3c")


@sprite("Pelethorn", 0.7, 1.0)
def pelethorn(s):
    portrait(s, PELETHORN, characters.HERO_RIG, pose(STAND, weapon=170), 0.62)


@sprite("Anoriel", 0.7, 1.0)
def anoriel(s):
    portrait(s, ANORIEL, characters.HERO_RIG, pose(STAND, weapon=150), 0.62)


def scene_backdrop(s, top, bottom, ground):
    g = s.gradient("bg", [(0, top, 1), (1, bottom, 1)], start=(0, s.h / 2), end=(0, -s.h / 2))
    s.rect(-s.w / 2, -s.h / 2, s.w / 2, s.h / 2, g)
    s.polygon([(-s.w / 2, -s.h / 2), (-s.w / 2, -0.3), (-1.5, 0.1), (0.5, -0.4), (2.2, 0.2), (s.w / 2, -0.2),
               (s.w / 2, -s.h / 2)], ground)


@sprite("Intro 1", 4, 2.25)
def intro_1(s):
    # The village at dusk, the hero setting out.
    scene_backdrop(s, "#f2a65a", "#7b4a7a", "#3b3048")
    for x in (-1.4, -0.8):
        s.rect(x, -0.6, x + 0.45, -0.15, "#5a4030", OUTLINE, 0.03)
        s.polygon([(x - 0.05, -0.15), (x + 0.5, -0.15), (x + 0.22, 0.15)], "#8a3a2a", OUTLINE, 0.03)
    portrait(s, characters.HERO, characters.HERO_RIG, pose(characters.WALK1, weapon=150), 0.5)


@sprite("Intro 2", 4, 2.25)
def intro_2(s):
    # Bandits in the pine woods.
    scene_backdrop(s, "#8fb7c9", "#3d5a4f", "#26382c")
    for x in (-1.7, -1.1, 1.2, 1.7):
        s.polygon([(x - 0.3, -0.4), (x + 0.3, -0.4), (x, 0.8)], "#2f4d3a")
    portrait(s, characters.SWORDSMAN, characters.BANDIT_RIG, pose(STAND), 0.5)


@sprite("Intro 3", 4, 2.25)
def intro_3(s):
    # The road to the first chapter.
    scene_backdrop(s, "#a8d0f0", "#d8e6c8", "#4f7a3a")
    s.path("M %s Q %s %s" % (s.pt((-2, -1.1)), s.pt((0, -0.2)), s.pt((1.6, 0.0))), None, "#c8a46a", 0.18)
    portrait(s, characters.HERO, characters.HERO_RIG, pose(STAND, weapon=150), 0.5)


def main():
    for name, (w, h, fn) in SPRITES.items():
        if name in PROPS:
            continue
        s = Svg(w, h)
        fn(s)
        s.save(os.path.join(OUT, name + ".svg"))


if __name__ == "__main__":
    main()
