"""Chapter 2's props (the drakes' volcanic caves): one SVG each in content/sprites/.

Palette: dark basalt #4a4046, warm rock #7a5a48, lava #ff7a1a with a yellow core #ffd34a.
Run from the repository root: python3 scripts/art/chapter2.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import OUTLINE  # noqa: E402
from props import IRON, WOOD, WOOD_DARK  # noqa: E402
from svg import Sheet, darker  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
ROCK, BASALT, LAVA, LAVA_CORE = "#7a5a48", "#4a4046", "#ff7a1a", "#ffd34a"
SHEET = Sheet()
sprite = SHEET.sprite


@sprite("Boulder", 1.2, 1.2)
def boulder(s):
    pts = [(0.55 * math.cos(math.radians(a)) * (1 - 0.08 * (i % 3)), 0.55 * math.sin(math.radians(a)) *
            (1 - 0.06 * ((i + 1) % 2))) for i, a in enumerate(range(0, 360, 30))]
    s.polygon(pts, ROCK, OUTLINE, 0.05)
    s.polygon([(-0.3, 0.1), (-0.05, 0.35), (0.2, 0.3), (-0.1, 0.1)], "#9a7a64")
    s.polyline([(0.05, -0.35), (0.15, -0.1), (0.35, -0.05)], darker(ROCK, 0.35), 0.03)


@sprite("Hatchway", 0.35, 2.4)
def hatchway(s):
    s.rect(-0.175, -1.2, 0.175, 1.2, WOOD, OUTLINE, 0.04)
    for y in (-0.8, 0.0, 0.8):
        s.rect(-0.175, y - 0.07, 0.175, y + 0.07, IRON, OUTLINE, 0.02)
    s.polyline([(0, -1.15), (0, 1.15)], WOOD_DARK, 0.03)


def plate(s, down):
    top = -0.01 if down else 0.06
    s.rect(-0.6, -0.075, 0.6, top, "#8f8a76", OUTLINE, 0.025, 0.02)
    s.polyline([(-0.45, top - 0.02), (0.45, top - 0.02)], "#d8cfa8", 0.015)


@sprite("Hatchway Plate Up", 1.2, 0.15)
def plate_up(s):
    plate(s, False)


@sprite("Hatchway Plate Down", 1.2, 0.15)
def plate_down(s):
    plate(s, True)


@sprite("Rock Lintel", 1, 1)
def rock_lintel(s):
    s.rect(-0.5, -0.5, 0.5, 0.5, BASALT)
    for x, y, r in ((-0.2, 0.2, 0.12), (0.25, -0.15, 0.1), (0.1, 0.3, 0.06)):
        s.ellipse((x, y), r * 1.5, r, "#5a4e54")


@sprite("Lava Grubs", 3, 0.6)
def lava_grubs(s):
    g = s.gradient("lava", [(0, LAVA_CORE, 1), (1, LAVA, 1)], start=(0, 0.3), end=(0, -0.3))
    s.rect(-1.5, -0.3, 1.5, 0.1, g, OUTLINE, 0.04)
    for x in (-1.0, -0.2, 0.7):
        s.path("M %s Q %s %s Q %s %s" % (s.pt((x - 0.25, 0.05)), s.pt((x, 0.35)), s.pt((x + 0.15, 0.1)),
                                         s.pt((x + 0.25, -0.05)), s.pt((x + 0.35, 0.08))), None, OUTLINE, 0.11)
        s.path("M %s Q %s %s Q %s %s" % (s.pt((x - 0.25, 0.05)), s.pt((x, 0.35)), s.pt((x + 0.15, 0.1)),
                                         s.pt((x + 0.25, -0.05)), s.pt((x + 0.35, 0.08))), None, "#c2410c", 0.07)
        s.circle((x - 0.02, 0.27), 0.025, LAVA_CORE)


def main():
    SHEET.write(OUT)


if __name__ == "__main__":
    main()
