"""The vampire chapter's backgrounds and ground (chapter 5, the blood moors): one SVG each in content/sprites/.
The levels use the `camera_vampires` template, the chapter-1 camera with these sprites.

Palette: night sky from deep violet #2e2440 to a dusky rose #8a6478 under a blood moon #d8505a, ruined keeps
#6e5f7c on pale moor hills #8a7c98, dead trees from pale #a294ae (far) to #6a5a74 (near), ground of grave
earth #3a2c38 under a crust of grey moss #7a6680 with blood-red flecks #8e1b2a.
Backgrounds are pale against the play plane and have no outline; the foreground thorns are faint silhouettes.
Run from the repository root: python3 scripts/art/vampire_lands.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import Sheet, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
SHEET = Sheet()
sprite = SHEET.sprite


@sprite("vampire sky", 26, 22)
def sky(s):
    g = s.gradient("night", [(0, "#2e2440", 1), (0.6, "#5e4868", 1), (1, "#8a6478", 1)], start=(0, 11),
                   end=(0, -4))
    s.rect(-13, -11, 13, 11, g)
    halo = s.gradient("halo", [(0, "#f0a0a0", 0.55), (1, "#d8505a", 0)], radial=True)
    s.circle((-1.5, 1.0), 2.0, halo)
    s.circle((-1.5, 1.0), 0.8, "#d8505a")
    s.circle((-1.75, 1.25), 0.24, "#c2404c", opacity=0.7)
    s.circle((-1.2, 0.75), 0.16, "#c2404c", opacity=0.6)
    for x, y in ((-10, 9), (-7, 6.5), (-3, 9.5), (1, 7.5), (10, 9.5), (-5, 3.5), (11, 4)):
        s.circle((x, y), 0.06, "#e8dcef", opacity=0.8)
    for cx, cy, r in ((-6, 4.5, 1.6), (9, 2.8, 1.2)):
        for dx, dy, k in ((0, 0, 1), (r * 0.9, -0.2, 0.75), (-r * 0.9, -0.25, 0.7)):
            s.ellipse((cx + dx, cy + dy), r * k * 1.5, r * k * 0.4, "#4a3a56", None, 0, 0.6)


@sprite("ruined keep", 13, 6.5)
def keep(s):
    s.path("M 0 650 Q 250 330 520 400 Q 800 300 1050 380 Q 1200 360 1300 650 Z", "#8a7c98")
    colour = "#6e5f7c"
    # A broken keep with two towers on the hill's shoulder; battlements as small teeth.
    s.rect(-2.2, -0.4, 1.6, 1.6, colour)
    s.rect(-3.0, -0.4, -1.9, 2.6, colour)
    s.rect(1.2, -0.4, 2.2, 2.0, colour)
    for x in (-3.0, -2.6, -2.2):
        s.rect(x, 2.6, x + 0.25, 2.9, colour)
    for x in (1.2, 1.6, 1.95):
        s.rect(x, 2.0, x + 0.25, 2.3, colour)
    s.polygon([(-1.9, 1.6), (-0.8, 1.6), (-1.2, 2.1), (-1.5, 1.8)], colour)
    for x, y in ((-2.6, 1.6), (1.6, 1.2), (-0.6, 0.8), (0.4, 0.8)):
        s.rect(x, y, x + 0.2, y + 0.35, "#d8a060", opacity=0.6)
    s.path("M 0 650 Q 300 470 650 500 Q 1000 440 1300 650 Z", mix("#8a7c98", "#6e5f7c", 0.4))


def dead_tree(s, w, h, colour):
    trunk = w * 0.09
    top = h / 2 - h * 0.1
    s.polygon([(-trunk, -h / 2), (-trunk * 0.5, top * 0.2), (0, top), (trunk * 0.5, top * 0.2), (trunk, -h / 2)],
              colour)
    for y, dx, up, side in ((-0.05, 0.42, 0.22, 1), (0.12, 0.38, 0.18, -1), (0.26, 0.3, 0.14, 1),
                            (0.36, 0.24, 0.1, -1)):
        start = (0, y * h)
        tip = (side * dx * w, (y + up) * h)
        s.polyline([start, ((start[0] + tip[0]) / 2, (start[1] + tip[1]) / 2 - 0.04 * h), tip], colour,
                   trunk * 0.9)
        s.polyline([tip, (tip[0] + side * 0.08 * w, tip[1] + 0.06 * h)], colour, trunk * 0.5)


@sprite("far dead tree", 1.5, 4)
def far_tree(s):
    dead_tree(s, 1.5, 4, "#a294ae")


@sprite("middle dead tree", 2, 5)
def middle_tree(s):
    dead_tree(s, 2, 5, "#847594")


@sprite("near dead tree", 2.5, 6.5)
def near_tree(s):
    dead_tree(s, 2.5, 6.5, "#6a5a74")


@sprite("foreground thorn", 3, 6)
def thorn(s):
    # In front of the play plane: a faint silhouette, so nothing behind it is hidden.
    for x, h in ((-0.9, 2.2), (-0.2, 3.4), (0.6, 2.6), (1.1, 1.8)):
        s.polyline([(x, -3), (x + 0.2, -3 + h * 0.5), (x - 0.1, -3 + h)], "#1e1622", 0.16, opacity=0.3)
        s.polygon([(x + 0.2, -3 + h * 0.5), (x + 0.5, -3 + h * 0.6), (x + 0.22, -3 + h * 0.45)], "#1e1622",
                  opacity=0.3)


@sprite("crypt ground", 2, 1)
def crypt_ground(s):
    s.rect(-1, -0.5, 1, 0.5, "#3a2c38")
    for x, y, r in ((-0.6, -0.1, 0.08), (0.3, -0.3, 0.06), (0.7, 0.0, 0.05), (-0.2, -0.38, 0.05)):
        s.ellipse((x, y), r * 1.4, r, "#2e2230")
    s.rect(-1, 0.22, 1, 0.5, "#7a6680")
    s.rect(-1, 0.14, 1, 0.24, "#56445a")
    for x in (-0.75, -0.1, 0.5):
        s.ellipse((x, 0.34), 0.05, 0.03, "#8e1b2a")
    s.polyline([(-1, 0.5), (1, 0.5)], "#1c1a22", 0.04)


@sprite("crypt ground fill", 2, 1)
def crypt_ground_fill(s):
    s.rect(-1, -0.5, 1, 0.5, "#342834")
    for x, y, r in ((-0.5, 0.2, 0.07), (0.4, -0.15, 0.09), (0.85, 0.3, 0.05), (-0.15, -0.35, 0.06)):
        s.ellipse((x, y), r * 1.4, r, "#2a2030")


@sprite("Gravestone", 0.8, 1.1)
def gravestone(s):
    # Scenery on the play plane's edge, behind the fighters: a leaning stone with a cross cut in it.
    s.path("M 8 110 L 8 40 Q 40 -4 72 40 L 72 110 Z", "#7a7084", "#1c1a22", 0.04)
    s.rect(-0.04, -0.05, 0.04, 0.3, "#5a5064")
    s.rect(-0.15, 0.14, 0.15, 0.2, "#5a5064")


@sprite("Night Cloud", 5, 1.4)
def night_cloud(s):
    # Drifts over the play in world space, behind the fighters: pale and without an outline.
    for cx, cy, rx, ry in ((-1.4, -0.15, 1.1, 0.4), (0.1, 0.1, 1.5, 0.55), (1.5, -0.1, 1.0, 0.38)):
        s.ellipse((cx, cy), rx, ry, "#4a3a56", None, 0, 0.55)
    s.ellipse((0, -0.3), 2.3, 0.3, "#5e4868", None, 0, 0.5)


def main():
    SHEET.write(OUT)


if __name__ == "__main__":
    main()
