"""The castle chapters' backgrounds and ground (chapters 8 and 9, the king's castle): one SVG each in
content/sprites/. The levels use the `camera_castle` template, the chapter-1 camera with these sprites.

Palette: a stormy dusk from slate #3a3c52 to a pale violet-grey #9a94aa, distant spires #7c7890 on a pale
hill, halls of pillars from pale #b0aac0 (far) to #6c6880 (near) with crimson banners #7a1626, ground of
dressed castle stone #5a5668 with pale mortar #8a869a under a worn flagstone top #9894a8.
Backgrounds are pale against the play plane and have no outline; the foreground chains are faint silhouettes.
Run from the repository root: python3 scripts/art/castle_lands.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import Sheet  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
SHEET = Sheet()
sprite = SHEET.sprite
OUTLINE = "#1c1a22"


@sprite("castle sky", 26, 22)
def sky(s):
    g = s.gradient("storm", [(0, "#3a3c52", 1), (0.6, "#6a6682", 1), (1, "#9a94aa", 1)], start=(0, 11),
                   end=(0, -4))
    s.rect(-13, -11, 13, 11, g)
    for cx, cy, r in ((-7, 6, 2.2), (4, 8, 2.8), (10, 4.5, 1.6), (-2, 3.5, 1.4)):
        for dx, dy, k in ((0, 0, 1), (r * 0.9, -0.2, 0.75), (-r * 0.9, -0.25, 0.7)):
            s.ellipse((cx + dx, cy + dy), r * k * 1.5, r * k * 0.4, "#4c4a62", None, 0, 0.7)
    s.polyline([(5.5, 7.6), (5.0, 6.4), (5.6, 5.9), (5.1, 4.6)], "#e8e4f4", 0.06, opacity=0.7)


@sprite("castle spires", 13, 6.5)
def spires(s):
    s.path("M 0 650 Q 300 360 650 420 Q 1000 340 1300 650 Z", "#8c88a0")
    colour = "#7c7890"
    for x0, x1, top in ((-4.2, -3.2, 2.8), (-1.4, 0.6, 1.6), (-0.6, 0.0, 3.0), (2.2, 3.0, 2.3)):
        s.rect(x0, -0.6, x1, top, colour)
        s.polygon([(x0 - 0.1, top), ((x0 + x1) / 2, top + 1.0), (x1 + 0.1, top)], colour)
    for x, y in ((-3.9, 1.8), (-0.4, 2.0), (2.5, 1.4), (-1.0, 0.9)):
        s.rect(x, y, x + 0.18, y + 0.35, "#e0b070", opacity=0.6)


def pillar(s, w, h, colour, banner):
    s.rect(-w * 0.22, -h / 2, w * 0.22, h / 2 - h * 0.08, colour)
    s.rect(-w * 0.32, h / 2 - h * 0.1, w * 0.32, h / 2, colour)
    s.rect(-w * 0.32, -h / 2, w * 0.32, -h / 2 + h * 0.05, colour)
    if banner:
        s.polygon([(-w * 0.18, h * 0.3), (w * 0.18, h * 0.3), (w * 0.18, -h * 0.05), (0, h * 0.02),
                   (-w * 0.18, -h * 0.05)], banner)


@sprite("far castle pillar", 1.5, 4)
def far_pillar(s):
    pillar(s, 1.5, 4, "#b0aac0", None)


@sprite("middle castle pillar", 2, 5)
def middle_pillar(s):
    pillar(s, 2, 5, "#8e8aa2", "#a06070")


@sprite("near castle pillar", 2.5, 6.5)
def near_pillar(s):
    pillar(s, 2.5, 6.5, "#6c6880", "#7a1626")


@sprite("foreground chain", 3, 6)
def chain(s):
    # In front of the play plane: a faint silhouette, so nothing behind it is hidden.
    for x, h in ((-0.8, 2.4), (0.7, 3.2)):
        for i in range(int(h / 0.3)):
            s.ellipse((x, -3 + i * 0.3 + 0.15), 0.07, 0.14, None, "#1e1a26", 0.05, 0.3)


@sprite("castle ground", 2, 1)
def castle_ground(s):
    s.rect(-1, -0.5, 1, 0.5, "#5a5668")
    s.rect(-1, 0.2, 1, 0.5, "#9894a8")
    s.rect(-1, 0.14, 1, 0.22, "#6e6a80")
    for x in (-0.5, 0.5):
        s.polyline([(x, 0.2), (x, 0.5)], "#6e6a80", 0.03)
    s.polyline([(-1, -0.15), (1, -0.15)], "#8a869a", 0.03)
    for x in (-0.9, 0.0, 0.9):
        s.polyline([(x, -0.15), (x, 0.14)], "#8a869a", 0.03)
    s.polyline([(-1, 0.5), (1, 0.5)], OUTLINE, 0.04)


@sprite("castle ground fill", 2, 1)
def castle_ground_fill(s):
    s.rect(-1, -0.5, 1, 0.5, "#4e4a5c")
    s.polyline([(-1, 0.0), (1, 0.0)], "#6e6a80", 0.03)
    for x, y0, y1 in ((-0.5, 0.0, 0.5), (0.5, 0.0, 0.5), (0.0, -0.5, 0.0), (-1.0, -0.5, 0.0)):
        s.polyline([(x, y0), (x, y1)], "#6e6a80", 0.03)


@sprite("Castle Banner", 0.9, 2.2)
def banner(s):
    # Scenery on the play plane's edge, behind the fighters: a crimson banner on a rod with a gold crown.
    s.rect(-0.42, 1.0, 0.42, 1.08, "#3a2c20", OUTLINE, 0.03)
    s.polygon([(-0.35, 1.0), (0.35, 1.0), (0.35, -0.9), (0, -0.65), (-0.35, -0.9)], "#7a1626", OUTLINE, 0.04)
    s.polygon([(-0.18, 0.3), (-0.18, 0.55), (-0.09, 0.42), (0, 0.6), (0.09, 0.42), (0.18, 0.55), (0.18, 0.3)],
              "#d2a93c")


@sprite("Castle Torch", 0.5, 1.2)
def torch(s):
    glow = s.gradient("flame", [(0, "#ffd070", 0.7), (1, "#ff8030", 0)], radial=True)
    s.circle((0, 0.35), 0.25, glow)
    s.polygon([(-0.12, 0.05), (0.12, 0.05), (0.06, -0.55), (-0.06, -0.55)], "#4a3a2c", OUTLINE, 0.03)
    s.polygon([(-0.09, 0.08), (0, 0.5), (0.09, 0.08)], "#ffb040", OUTLINE, 0.02)


def main():
    SHEET.write(OUT)


if __name__ == "__main__":
    main()
