"""The orc chapter's backgrounds (chapter 7, the warbands' camps): one SVG each in content/sprites/. The levels
use the `camera_orcs` template, the level camera with these sprites; the mud ground is in orcs.py.

Palette: a smoky dusk from dull ochre grey #9a8f7a to amber #e0b070, olive-brown hills #a09a7c with the pale
castle far off, watchtowers and palisades of pale timber from #c2b69a (far) to #a8967a (near), war banners in a
faded red #b98a80. Backgrounds are pale and have no outline; the foreground stakes are a faint silhouette.
Run from the repository root: python3 scripts/art/orc_lands.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import Sheet, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
SHEET = Sheet()
sprite = SHEET.sprite


@sprite("orc sky", 26, 22)
def sky(s):
    g = s.gradient("smoke", [(0, "#9a8f7a", 1), (0.55, "#cfae84", 1), (1, "#e0b070", 1)], start=(0, 11), end=(0, -4))
    s.rect(-13, -11, 13, 11, g)
    for x0 in (-9, 2, 8):
        for i in range(5):
            s.ellipse((x0 + i * 0.5, -2 + i * 1.6), 0.7 + i * 0.35, 0.5 + i * 0.2, "#8a8070", None, 0, 0.18 - i * 0.03)


@sprite("orc hill", 13, 6.5)
def hill(s):
    s.polygon([(-6.5, -3.25), (-5, -0.8), (-2.8, 0.6), (-0.5, 0.1), (1.8, 1.4), (4.2, 0.2), (6.5, -1.2),
               (6.5, -3.25)], "#a09a7c")
    s.polygon([(-2.8, 0.6), (-0.5, 0.1), (-1.4, -3.25), (-3.8, -3.25)], mix("#a09a7c", "#ffffff", 0.1))
    # The castle, far off on the highest hill.
    for x, h in ((1.2, 1.1), (1.6, 0.8), (2.0, 1.4), (2.4, 0.8), (2.8, 1.1)):
        s.rect(x - 0.18, 1.3, x + 0.18, 1.3 + h, "#c9c2b0")
        s.polygon([(x - 0.22, 1.3 + h), (x, 1.3 + h + 0.35), (x + 0.22, 1.3 + h)], "#b7ae9a")


@sprite("far watchtower", 1.5, 4)
def watchtower(s):
    c = "#c2b69a"
    for x in (-0.45, 0.45):
        s.polyline([(x, -2), (x * 0.6, 1.2)], c, 0.12)
    s.polyline([(-0.42, -1.2), (0.3, 0.3)], c, 0.06)
    s.polyline([(0.42, -1.2), (-0.3, 0.3)], c, 0.06)
    s.rect(-0.6, 1.0, 0.6, 1.5, c)
    s.polygon([(-0.7, 1.5), (0, 2.0), (0.7, 1.5)], mix(c, "#000000", 0.08))


@sprite("middle war banner", 2, 5)
def war_banner(s):
    c = "#b3a588"
    s.polyline([(-0.3, -2.5), (-0.3, 2.3)], c, 0.1)
    s.polygon([(-0.25, 2.2), (0.85, 2.0), (0.6, 1.5), (0.9, 0.9), (-0.25, 1.0)], "#b98a80")
    s.polygon([(-1, -2.5), (0.1, -0.9), (1, -2.5)], mix(c, "#ffffff", 0.1))
    s.polyline([(0.1, -0.9), (0.1, -2.5)], mix(c, "#000000", 0.1), 0.05)


@sprite("near palisade", 2.5, 6.5)
def palisade(s):
    c = "#a8967a"
    for i, x in enumerate((-0.9, -0.3, 0.3, 0.9)):
        top = 1.6 + (0.5 if i % 2 else 0)
        s.polygon([(x - 0.28, -3.25), (x - 0.28, top), (x, top + 0.5), (x + 0.28, top), (x + 0.28, -3.25)],
                  mix(c, "#ffffff", 0.06 * (i % 2)))
    s.rect(-1.2, 0.2, 1.2, 0.45, mix(c, "#000000", 0.12))


@sprite("foreground stakes", 3, 6)
def stakes(s):
    # In front of the play plane: a faint silhouette, so nothing behind it is hidden.
    s.parts.append('<g opacity="0.28">')
    for x, lean in ((-0.8, -12), (0, 0), (0.8, 12)):
        import math
        dx = math.sin(math.radians(lean)) * 2.5
        s.polygon([(x - 0.18, -3), (x + dx - 0.05, 1.8), (x + dx, 2.6), (x + dx + 0.05, 1.8), (x + 0.18, -3)],
                  "#2a2218")
    s.parts.append("</g>")


def main():
    SHEET.write(OUT)


if __name__ == "__main__":
    main()
