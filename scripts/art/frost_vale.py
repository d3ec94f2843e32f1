"""The frozen vale's backgrounds and ground (chapter 6, undead and frost): one SVG each in content/sprites/.
The levels use the `camera_frost` template, the chapter-1 camera with these sprites.

Palette: a cold sky from steel blue #8fb0c8 to pale #e4eef4, glacier mountains #a9bccb under snow #f2f7fa,
bare snow-laden pines from pale #b9c8d3 (far) to #8aa0b0 (near), snow ground #eef5f8 over frozen earth
#5b6c7a. Backgrounds are pale and have no outline; the foreground pine is a faint silhouette.
Run from the repository root: python3 scripts/art/frost_vale.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import Sheet, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
SHEET = Sheet()
sprite = SHEET.sprite


@sprite("frost sky", 26, 22)
def sky(s):
    g = s.gradient("cold", [(0, "#8fb0c8", 1), (0.6, "#c9dbe6", 1), (1, "#e4eef4", 1)], start=(0, 11), end=(0, -4))
    s.rect(-13, -11, 13, 11, g)
    for x, y in ((-9, 8), (-4, 5.5), (2, 9), (7, 6.5), (11, 8.5), (-11, 3.5), (4, 3)):
        s.circle((x, y), 0.08, "#ffffff", None, 0, 0.8)


@sprite("frost mountain", 13, 6.5)
def mountain(s):
    s.polygon([(-6.5, -3.25), (-3.8, 1.2), (-2.6, 0.6), (-0.4, 3.25), (2.2, 0.2), (3.6, 0.9), (6.5, -3.25)], "#a9bccb")
    s.polygon([(-1.5, 1.9), (-0.4, 3.25), (0.9, 1.75), (0.4, 1.9), (-0.1, 1.5), (-0.8, 1.95)], "#f2f7fa")
    s.polygon([(-4.5, 0.1), (-3.8, 1.2), (-3.0, 0.35), (-3.5, 0.45)], "#f2f7fa")


def pine(s, w, h, colour):
    # A bare pine: a thin trunk with drooping boughs, snow on each.
    s.rect(-w * 0.04, -h / 2, w * 0.04, h / 2 - h * 0.05, colour)
    for i in range(5):
        y = h / 2 - h * (0.18 + i * 0.16)
        span = w * (0.18 + i * 0.08)
        s.polygon([(-span, y - h * 0.06), (0, y + h * 0.04), (span, y - h * 0.06), (0, y - h * 0.01)], colour)
        s.polygon([(-span * 0.7, y - h * 0.02), (0, y + h * 0.05), (span * 0.7, y - h * 0.02), (0, y + h * 0.015)],
                  mix(colour, "#ffffff", 0.65))


@sprite("far frost pine", 1.5, 4)
def far_pine(s):
    pine(s, 1.5, 4, "#b9c8d3")


@sprite("middle frost pine", 2, 5)
def middle_pine(s):
    pine(s, 2, 5, "#a0b3c1")


@sprite("near frost pine", 2.5, 6.5)
def near_pine(s):
    pine(s, 2.5, 6.5, "#8aa0b0")


@sprite("foreground frost pine", 3, 6)
def foreground_pine(s):
    # In front of the play plane: a faint silhouette, so nothing behind it is hidden.
    s.parts.append('<g opacity="0.28">')
    pine(s, 3, 6, "#1e2a34")
    s.parts.append("</g>")


@sprite("snow ground", 2, 1)
def snow_ground(s):
    s.rect(-1, -0.5, 1, 0.5, "#5b6c7a")
    for x, y, r in ((-0.6, -0.1, 0.08), (0.3, -0.3, 0.06), (0.7, 0.0, 0.05), (-0.2, -0.38, 0.05)):
        s.ellipse((x, y), r * 1.4, r, "#4c5c69")
    s.rect(-1, 0.18, 1, 0.5, "#eef5f8")
    # The drift's lower edge, the same at both sides so the tiles join.
    s.polygon([(-1, 0.18), (-0.6, 0.1), (-0.2, 0.16), (0.3, 0.06), (0.7, 0.14), (1, 0.18), (1, 0.3), (-1, 0.3)],
              "#eef5f8")
    s.polyline([(-0.8, 0.42), (-0.35, 0.42)], "#ffffff", 0.05)
    s.polyline([(0.25, 0.38), (0.75, 0.38)], "#ffffff", 0.04)
    s.polyline([(-1, 0.5), (1, 0.5)], "#1c1a22", 0.04)


@sprite("snow ground fill", 2, 1)
def snow_ground_fill(s):
    s.rect(-1, -0.5, 1, 0.5, "#556572")
    for x, y, r in ((-0.5, 0.2, 0.07), (0.4, -0.15, 0.09), (0.85, 0.3, 0.05), (-0.15, -0.35, 0.06)):
        s.ellipse((x, y), r * 1.4, r, "#475663")


def main():
    SHEET.write(OUT)


if __name__ == "__main__":
    main()
