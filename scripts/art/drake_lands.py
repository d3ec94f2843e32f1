"""The drake chapter's backgrounds and ground (chapter 2, the volcanic foothills): one SVG each in
content/sprites/. The levels use the `camera_drakes` template, the chapter-1 camera with these sprites.

Palette: dusk sky from ash violet #8a6f8e to ember #f0a86a, volcanoes #8c7f86 with a lava glow #ff9a4a, basalt
spires from pale #b7a7a4 (far) to #8e7d79 (near), ground of dark basalt #4a4046 with an ochre crust #b8863a.
Backgrounds are pale and have no outline; the foreground spire is a faint silhouette.
Run from the repository root: python3 scripts/art/drake_lands.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import Sheet, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
SHEET = Sheet()
sprite = SHEET.sprite


@sprite("drake sky", 26, 22)
def sky(s):
    g = s.gradient("dusk", [(0, "#8a6f8e", 1), (0.55, "#d99a86", 1), (1, "#f0c48a", 1)], start=(0, 11), end=(0, -4))
    s.rect(-13, -11, 13, 11, g)
    for cx, cy, r in ((-7, 7, 1.4), (5, 8.5, 1.8), (10, 5, 1.1)):
        for dx, dy, k in ((0, 0, 1), (r * 0.9, -0.2, 0.75), (-r * 0.9, -0.25, 0.7)):
            s.ellipse((cx + dx, cy + dy), r * k * 1.4, r * k * 0.5, "#b89aa6", None, 0, 0.6)


@sprite("volcano", 13, 6.5)
def volcano(s):
    s.polygon([(-6.5, -3.25), (-4.2, 0.4), (-3.0, 0.0), (-0.9, 2.9), (0.9, 2.9), (3.4, -0.4), (4.8, 0.3),
               (6.5, -3.25)], "#8c7f86")
    glow = s.gradient("glow", [(0, "#ffd34a", 0.9), (1, "#ff9a4a", 0)], radial=True)
    s.ellipse((0, 3.0), 1.4, 0.7, glow)
    s.polygon([(-0.9, 2.9), (0.9, 2.9), (0.5, 2.6), (-0.5, 2.6)], "#ff9a4a", opacity=0.8)
    s.polygon([(-0.2, 2.6), (0.3, 2.6), (0.6, 1.0), (0.2, 1.4)], "#ff9a4a", opacity=0.5)


def spire(s, w, h, colour):
    s.polygon([(-w / 2, -h / 2), (-w * 0.18, h / 2 - h * 0.05), (0, h / 2), (w * 0.2, h / 2 - h * 0.12),
               (w / 2, -h / 2)], colour)
    s.polygon([(-w * 0.18, h / 2 - h * 0.05), (0, h / 2), (-w * 0.05, -h / 2), (-w * 0.3, -h / 2)],
              mix(colour, "#ffffff", 0.12))


@sprite("far spire", 1.5, 4)
def far_spire(s):
    spire(s, 1.5, 4, "#b7a7a4")


@sprite("middle spire", 2, 5)
def middle_spire(s):
    spire(s, 2, 5, "#9c8a86")


@sprite("near spire", 2.5, 6.5)
def near_spire(s):
    spire(s, 2.5, 6.5, "#8e7d79")


@sprite("foreground spire", 3, 6)
def foreground_spire(s):
    # In front of the play plane: a faint silhouette, so nothing behind it is hidden.
    s.parts.append('<g opacity="0.28">')
    spire(s, 3, 6, "#2a2226")
    s.parts.append("</g>")


@sprite("basalt ground", 2, 1)
def basalt_ground(s):
    s.rect(-1, -0.5, 1, 0.5, "#4a4046")
    for x, y, r in ((-0.6, -0.1, 0.08), (0.3, -0.3, 0.06), (0.7, 0.05, 0.05), (-0.2, -0.38, 0.05)):
        s.ellipse((x, y), r * 1.4, r, "#3a3238")
    s.rect(-1, 0.2, 1, 0.5, "#b8863a")
    s.rect(-1, 0.12, 1, 0.22, "#7a5a48")
    # Cracks glowing along the crust, the same at both sides so the tiles join.
    s.polyline([(-1, 0.3), (-0.6, 0.36), (-0.2, 0.28), (0.3, 0.37), (0.7, 0.3), (1, 0.3)], "#ff9a4a", 0.03)
    s.polyline([(-1, 0.5), (1, 0.5)], "#3a2a22", 0.04)


@sprite("basalt ground fill", 2, 1)
def basalt_ground_fill(s):
    s.rect(-1, -0.5, 1, 0.5, "#433a40")
    for x, y, r in ((-0.5, 0.2, 0.07), (0.4, -0.15, 0.09), (0.85, 0.3, 0.05), (-0.15, -0.35, 0.06)):
        s.ellipse((x, y), r * 1.4, r, "#352e33")


def main():
    SHEET.write(OUT)


if __name__ == "__main__":
    main()
