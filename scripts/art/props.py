"""Chapter 1's ground, backgrounds and props, and the shared pickups: one SVG each in content/sprites/.

Each sprite is drawn on a canvas of its SpriteRenderer size in world units (see svg.py). The play plane uses
strong outlines and saturated colours; the parallax layers behind it are pale, with no outline.
Run from the repository root: python3 scripts/art/props.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import OUTLINE, arc  # noqa: E402
from svg import Svg, darker, lighter, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
SPRITES = {}


def sprite(name, w, h):
    def register(fn):
        SPRITES[name] = (w, h, fn)
        return fn
    return register


WOOD, WOOD_DARK, IRON, GOLD = "#a8703a", "#6e4424", "#8c94a3", "#f2c14e"

# ---- ground: a 2 x 1 tile with grass on the walking edge, and the earth under it ---------------------------


@sprite("ground", 2, 1)
def ground(s):
    s.rect(-1, -0.5, 1, 0.5, "#6b4a2e")
    for x, y, r in ((-0.6, -0.1, 0.08), (0.3, -0.3, 0.06), (0.7, 0.05, 0.05), (-0.2, -0.38, 0.05)):
        s.ellipse((x, y), r * 1.4, r, "#5a3d25")
    s.rect(-1, 0.22, 1, 0.5, "#5fae3c")
    s.rect(-1, 0.14, 1, 0.24, "#3f7f2a")
    # Blades along the edge, the same at both sides so the tiles join.
    blades = []
    for i in range(9):
        x = -1 + i * 0.25
        blades += [(x, 0.22), (x + 0.06, 0.5), (x + 0.125, 0.22)]
    s.polygon([(-1, 0.5), (1, 0.5), (1, 0.42), (-1, 0.42)], "#8fd45a")
    s.polyline([(-1, 0.5), (1, 0.5)], "#2c4f1c", 0.04)


@sprite("ground fill", 2, 1)
def ground_fill(s):
    s.rect(-1, -0.5, 1, 0.5, "#5e4128")
    for x, y, r in ((-0.5, 0.2, 0.07), (0.4, -0.15, 0.09), (0.85, 0.3, 0.05), (-0.15, -0.35, 0.06)):
        s.ellipse((x, y), r * 1.4, r, "#4d3420")


@sprite("Arena Wall", 1, 1)
def arena_wall(s):
    s.rect(-0.5, -0.5, 0.5, 0.5, "#6f6a66")
    for y in (-0.25, 0.0, 0.25):
        s.polyline([(-0.5, y), (0.5, y)], "#4b4744", 0.03)
    s.rect(-0.5, -0.5, 0.5, 0.5, None, OUTLINE, 0.05)


# ---- backgrounds: pale, no outlines ------------------------------------------------------------------------


@sprite("sky", 26, 22)
def sky(s):
    g = s.gradient("sky", [(0, "#6fa8dc", 1), (0.6, "#b3d5ee", 1), (1, "#e6eedf", 1)], start=(0, 11), end=(0, -4))
    s.rect(-13, -11, 13, 11, g)
    for cx, cy, r in ((-8, 6, 1.2), (4, 8, 1.6), (9, 4.5, 1.0)):
        for dx, dy, k in ((0, 0, 1), (r * 0.9, -0.2, 0.75), (-r * 0.9, -0.25, 0.7)):
            s.ellipse((cx + dx, cy + dy), r * k * 1.3, r * k * 0.6, "#f4f8fb", None, 0, 0.8)


@sprite("mountain", 13, 6.5)
def mountain(s):
    s.polygon([(-6.5, -3.25), (-3.5, 1.6), (-2.2, 0.6), (0.3, 3.2), (3.2, -0.2), (4.6, 0.8), (6.5, -3.25)],
              "#9fb3c6")
    s.polygon([(-3.5, 1.6), (-2.9, 0.65), (-3.2, 0.9), (-3.9, 0.95)], "#e3ecf3")
    s.polygon([(0.3, 3.2), (1.15, 2.1), (0.6, 2.3), (0.0, 2.0), (-0.4, 2.4)], "#e3ecf3")


def pine(s, w, h, colour, trunk, snow=None):
    s.rect(-w * 0.06, -h / 2, w * 0.06, -h / 2 + h * 0.18, trunk)
    tiers = 4
    for i in range(tiers):
        base = -h / 2 + h * 0.14 + i * h * 0.2
        half = w / 2 * (1 - i * 0.2)
        s.polygon([(-half, base), (half, base), (0, base + h * 0.36)], mix(colour, "#ffffff", i * 0.03))


@sprite("far pine", 1.5, 4)
def far_pine(s):
    pine(s, 1.5, 4, "#8fb0a4", "#8f9c98")


@sprite("middle pine", 2, 5)
def middle_pine(s):
    pine(s, 2, 5, "#6f9a86", "#7c7a70")


@sprite("near pine", 2.5, 6.5)
def near_pine(s):
    pine(s, 2.5, 6.5, "#557f68", "#6b5f52")


@sprite("foreground pine", 3, 6)
def foreground_pine(s):
    # In front of the play plane: a faint silhouette, so nothing behind it is hidden.
    s.parts.append('<g opacity="0.28">')
    pine(s, 3, 6, "#1e3326", "#1e2a22")
    s.parts.append("</g>")


# ---- platforms and mechanisms ------------------------------------------------------------------------------


@sprite("Moving Platform", 3, 0.5)
def moving_platform(s):
    s.rect(-1.5, -0.25, 1.5, 0.25, WOOD, OUTLINE, 0.05, 0.06)
    for x in (-0.75, 0, 0.75):
        s.polyline([(x, -0.22), (x, 0.22)], WOOD_DARK, 0.03)
    s.rect(-1.5, 0.12, 1.5, 0.25, lighter(WOOD, 0.25), None, 0, 0.05)
    for x in (-1.3, 1.3):
        s.circle((x, 0), 0.07, IRON, OUTLINE, 0.02)


@sprite("Cloud", 3, 0.6)
def cloud(s):
    for x, y, rx, ry in ((-0.9, -0.05, 0.6, 0.25), (0, 0.02, 0.8, 0.28), (0.9, -0.05, 0.6, 0.24)):
        s.ellipse((x, y), rx, ry, "#ffffff", "#8aa5c4", 0.04)
    s.rect(-1.3, -0.28, 1.3, -0.05, "#ffffff")
    s.polyline([(-1.3, -0.27), (1.3, -0.27)], "#8aa5c4", 0.03)


@sprite("Lowered Barrier", 0.6, 0.2)
def lowered_barrier(s):
    s.rect(-0.3, -0.1, 0.3, 0.1, "#8a8f99", OUTLINE, 0.03, 0.03)
    for x in (-0.15, 0.05):
        s.polygon([(x, -0.08), (x + 0.1, -0.08), (x + 0.05, 0.08)], "#b43a2f")


def door(s, w, h, open_):
    s.rect(-w / 2, -h / 2, w / 2, h / 2, "#4a3a2e", OUTLINE, 0.05)
    if open_:
        s.rect(-w / 2 + 0.08, -h / 2, w / 2 - 0.08, h / 2 - 0.1, "#17131a")
        s.rect(-w / 2 + 0.08, h / 2 - 0.6, w / 2 - 0.08, h / 2 - 0.1, WOOD, OUTLINE, 0.03)
    else:
        s.rect(-w / 2 + 0.08, -h / 2, w / 2 - 0.08, h / 2 - 0.1, WOOD, OUTLINE, 0.03)
        for x in (-w / 6, w / 6):
            s.polyline([(x, -h / 2 + 0.05), (x, h / 2 - 0.15)], WOOD_DARK, 0.03)
        for y in (-h * 0.3, h * 0.25):
            s.rect(-w / 2 + 0.05, y - 0.08, w / 2 - 0.05, y + 0.08, IRON, OUTLINE, 0.025)


@sprite("Closed Door", 1, 1)
def closed_door(s):
    s.rect(-0.5, -0.5, 0.5, 0.5, WOOD, OUTLINE, 0.06)
    for y in (-0.25, 0.25):
        s.rect(-0.5, y - 0.06, 0.5, y + 0.06, IRON, OUTLINE, 0.03)
    s.polyline([(0, -0.47), (0, 0.47)], WOOD_DARK, 0.04)


@sprite("Open Door", 0.8, 5)
def open_door(s):
    door(s, 0.8, 5, True)


@sprite("Spikes", 1.4, 0.7)
def spikes(s):
    s.rect(-0.7, -0.35, 0.7, -0.2, "#4d4f57", OUTLINE, 0.04)
    for i in range(5):
        x = -0.7 + 0.14 + i * 0.28
        s.polygon([(x - 0.13, -0.22), (x + 0.13, -0.22), (x, 0.33)], "#cfd4dc", OUTLINE, 0.035)
        s.polygon([(x, -0.2), (x + 0.12, -0.22), (x, 0.3)], "#8d93a0")


@sprite("Slammer", 1.4, 1)
def slammer(s):
    s.rect(-0.7, -0.2, 0.7, 0.5, "#6c6f78", OUTLINE, 0.05, 0.06)
    s.rect(-0.55, 0.05, 0.55, 0.35, "#858994", None, 0, 0.04)
    for i in range(5):
        x = -0.56 + i * 0.28
        s.polygon([(x - 0.12, -0.18), (x + 0.12, -0.18), (x, -0.48)], "#cfd4dc", OUTLINE, 0.03)
    s.polyline([(-0.45, 0.2), (0.45, 0.2)], "#b43a2f", 0.06)


def bounce(s, up):
    top = 0.05 if up else -0.07
    s.rect(-0.6, -0.2, 0.6, -0.1, "#4d4f57", OUTLINE, 0.03)
    zig = [(-0.3, -0.1)]
    n = 4
    for i in range(n):
        zig.append((0.3 if i % 2 == 0 else -0.3, -0.1 + (top + 0.1) * (i + 1) / n))
    s.polyline(zig, "#c7ccd6", 0.05)
    s.rect(-0.55, top, 0.55, top + 0.12, "#e0a72e", OUTLINE, 0.035, 0.05)
    s.polyline([(-0.4, top + 0.09), (0.4, top + 0.09)], "#ffe08a", 0.025)


@sprite("Bounce Pad", 1.2, 0.4)
def bounce_pad(s):
    bounce(s, False)


@sprite("Bounce Pad Up", 1.2, 0.4)
def bounce_pad_up(s):
    bounce(s, True)


@sprite("Switch Up", 0.6, 1)
def switch_up(s):
    lever(s, 30)


@sprite("Switch Down", 0.6, 1)
def switch_down(s):
    lever(s, -30)


def lever(s, angle):
    s.rect(-0.25, -0.5, 0.25, -0.3, "#5c5f68", OUTLINE, 0.03, 0.04)
    a = math.radians(90 - angle)
    tip = (0.4 * math.cos(a), -0.33 + 0.55 * math.sin(a))
    s.polyline([(0, -0.33), tip], OUTLINE, 0.08)
    s.polyline([(0, -0.33), tip], "#b9bec8", 0.05)
    s.circle(tip, 0.08, "#d23b2e" if angle > 0 else "#46b04a", OUTLINE, 0.025)


@sprite("Checkpoint Off", 0.6, 1.8)
def checkpoint_off(s):
    checkpoint(s, False)


@sprite("Checkpoint On", 0.6, 1.8)
def checkpoint_on(s):
    checkpoint(s, True)


def checkpoint(s, lit):
    if lit:
        g = s.gradient("flame", [(0, "#fff3b0", 0.9), (1, "#ffb347", 0)], radial=True)
        s.circle((0, 0.62), 0.3, g)
    s.rect(-0.05, -0.9, 0.05, 0.5, WOOD_DARK, OUTLINE, 0.03)
    s.rect(-0.2, -0.9, 0.2, -0.8, "#5c5f68", OUTLINE, 0.02)
    s.rect(-0.14, 0.45, 0.14, 0.55, IRON, OUTLINE, 0.02)
    if lit:
        flame(s, 0.85, 0.16, 0.52, "#ffb02e", "#c2571a")
        s.ellipse((0, 0.6), 0.05, 0.08, "#fff3b0")
    else:
        flame(s, 0.72, 0.1, 0.55, "#5a5560", OUTLINE)


def flame(s, top, half, bottom, fill, stroke):
    mid = (top + bottom) / 2 - 0.04
    s.path("M %s Q %s %s Q %s %s Z" % (s.pt((0, top)), s.pt((half, mid)), s.pt((0, bottom)), s.pt((-half, mid)),
                                       s.pt((0, top))), fill, stroke, 0.02)


@sprite("Exit Sign", 1.4, 1.6)
def exit_sign(s):
    s.rect(-0.07, -0.8, 0.07, 0.3, WOOD_DARK, OUTLINE, 0.035)
    s.polygon([(-0.6, 0.1), (0.35, 0.1), (0.65, 0.4), (0.35, 0.7), (-0.6, 0.7)], WOOD, OUTLINE, 0.045)
    s.polygon([(-0.4, 0.33), (0.15, 0.33), (0.15, 0.24), (0.38, 0.4), (0.15, 0.56), (0.15, 0.47), (-0.4, 0.47)],
              "#fff2c6", OUTLINE, 0.02)


# ---- loot ---------------------------------------------------------------------------------------------------


def chest(s, open_):
    s.rect(-0.45, -0.4, 0.45, 0.05, WOOD, OUTLINE, 0.045, 0.04)
    s.rect(-0.45, -0.4, 0.45, -0.3, WOOD_DARK)
    for x in (-0.32, 0.32):
        s.rect(x - 0.05, -0.4, x + 0.05, 0.05, GOLD, OUTLINE, 0.02)
    if open_:
        s.rect(-0.4, 0.0, 0.4, 0.08, "#2a1c12")
        g = s.gradient("shine", [(0, "#fff6c0", 0.9), (1, "#ffd24a", 0)], radial=True)
        s.ellipse((0, 0.15), 0.45, 0.3, g)
        s.polygon([(-0.45, 0.05), (0.45, 0.05), (0.5, 0.38), (-0.4, 0.38)], lighter(WOOD, 0.1), OUTLINE, 0.04)
    else:
        s.path("M %s L %s Q %s %s Z" % (s.pt((-0.45, 0.05)), s.pt((0.45, 0.05)), s.pt((0, 0.62)),
                                       s.pt((-0.45, 0.05))), lighter(WOOD, 0.1), OUTLINE, 0.045)
        s.rect(-0.07, -0.07, 0.07, 0.12, GOLD, OUTLINE, 0.02, 0.02)


@sprite("Chest Closed", 1, 0.8)
def chest_closed(s):
    chest(s, False)


@sprite("Chest Open", 1, 0.8)
def chest_open(s):
    chest(s, True)


def crate(s, w, colour, broken, band=None):
    h = w
    if broken:
        for pts in ([(-0.45, -0.5), (-0.05, -0.5), (-0.2, -0.2), (-0.45, -0.3)],
                    [(0.05, -0.5), (0.45, -0.5), (0.4, -0.25), (0.1, -0.35)],
                    [(-0.15, -0.5), (0.15, -0.5), (0.05, -0.1)]):
            s.polygon([(x * w, y * h) for x, y in pts], colour, OUTLINE, 0.035)
        return
    s.rect(-w / 2, -h / 2, w / 2, h / 2, colour, OUTLINE, 0.05, 0.03)
    inset = w * 0.12
    s.rect(-w / 2 + inset, -h / 2 + inset, w / 2 - inset, h / 2 - inset, None, darker(colour, 0.35), 0.035)
    s.polyline([(-w / 2 + inset, -h / 2 + inset), (w / 2 - inset, h / 2 - inset)], darker(colour, 0.35), 0.06)
    if band:
        s.rect(-w / 2, -0.06, w / 2, 0.06, band, OUTLINE, 0.02)


@sprite("Wooden Crate", 1, 1)
def wooden_crate(s):
    crate(s, 1, "#b57b3f", False)


@sprite("Wooden Crate Broken", 1, 1)
def wooden_crate_broken(s):
    crate(s, 1, "#b57b3f", True)


@sprite("Sliding Crate", 1, 1)
def sliding_crate(s):
    crate(s, 1, "#8f6a47", False, IRON)


@sprite("Loot Crate", 0.9, 0.9)
def loot_crate(s):
    crate(s, 0.9, "#c98f3f", False, GOLD)


@sprite("Loot Crate Broken", 0.9, 0.9)
def loot_crate_broken(s):
    crate(s, 0.9, "#c98f3f", True)


def orb(s, r, core, rim, name):
    g = s.gradient(name + "halo", [(0, core, 0.9), (1, core, 0)], radial=True)
    s.circle((0, 0), r, g)
    s.circle((0, 0), r * 0.62, core, rim, r * 0.12)
    s.circle((-r * 0.18, r * 0.2), r * 0.18, "#ffffff", None, 0, 0.85)


@sprite("Soul Orb", 0.36, 0.36)
def soul_orb(s):
    orb(s, 0.18, "#7fd3ff", "#3a4fc0", "soul")


@sprite("Heart", 0.36, 0.36)
def heart(s):
    s.path("M %s C %s %s %s C %s %s %s Z" % (
        s.pt((0, -0.15)), s.pt((-0.28, 0.02)), s.pt((-0.14, 0.2)), s.pt((0, 0.08)),
        s.pt((0.14, 0.2)), s.pt((0.28, 0.02)), s.pt((0, -0.15))), "#e8394a", OUTLINE, 0.025)
    s.circle((-0.07, 0.07), 0.03, "#ffffff", None, 0, 0.8)


def egg(s, shell, spots, open_):
    if open_:
        s.path("M %s Q %s %s L %s L %s L %s L %s L %s Z" % (
            s.pt((-0.33, 0)), s.pt((0, -0.75)), s.pt((0.33, 0)), s.pt((0.2, 0.12)), s.pt((0.08, -0.02)),
            s.pt((-0.05, 0.14)), s.pt((-0.18, 0.0)), s.pt((-0.33, 0))), shell, OUTLINE, 0.04)
        return
    s.ellipse((0, -0.06), 0.33, 0.43, shell, OUTLINE, 0.04)
    for x, y, r in ((-0.12, 0.1, 0.06), (0.12, -0.1, 0.07), (0.02, 0.22, 0.04), (-0.08, -0.25, 0.05)):
        s.circle((x, y), r, spots)
    s.ellipse((-0.12, 0.12), 0.06, 0.1, "#ffffff", None, 0, 0.5)


for _name, _shell, _spots in (("Dragon Egg", "#9c5bd1", "#5c2a8a"), ("Fire Drake Egg", "#e8643a", "#9a2a14"),
                              ("Ice Drake Egg", "#9fdcf2", "#3f86b8")):
    SPRITES[_name] = (0.8, 1, lambda s, a=_shell, b=_spots: egg(s, a, b, False))
    SPRITES[_name + " Open"] = (0.8, 1, lambda s, a=_shell, b=_spots: egg(s, a, b, True))


@sprite("Bandit Arrow", 0.1, 0.6)
def bandit_arrow(s):
    s.polyline([(0, -0.27), (0, 0.2)], "#7a4a26", 0.03)
    s.polygon([(-0.045, 0.18), (0.045, 0.18), (0, 0.3)], "#c9ccd4", OUTLINE, 0.012)
    s.polygon([(-0.045, -0.3), (0, -0.2), (0.045, -0.3), (0, -0.24)], "#d9d0bc")


# ---- effects on the hero and the enemies -------------------------------------------------------------------


@sprite("Spider Web", 1.2, 1.6)
def spider_web(s):
    for i in range(8):
        a = math.radians(i * 45 + 10)
        s.polyline([(0, 0), (0.6 * math.cos(a), 0.8 * math.sin(a))], "#f4f4f4", 0.02, 0.85)
    for r in (0.18, 0.34, 0.5):
        pts = [(r * math.cos(math.radians(i * 45 + 10)) * 1.15, r * 1.5 * math.sin(math.radians(i * 45 + 10)))
               for i in range(9)]
        s.polyline(pts, "#f4f4f4", 0.018, 0.8)


@sprite("Frozen", 1.1, 1.6)
def frozen(s):
    s.polygon([(-0.45, -0.75), (-0.5, 0.2), (-0.2, 0.75), (0.25, 0.6), (0.5, 0.1), (0.45, -0.75)], "#bfe9ff",
              "#5fb0e0", 0.04, 0.55)
    s.polyline([(-0.25, -0.5), (-0.1, 0.4)], "#ffffff", 0.04, 0.7)


@sprite("Hit Flash", 1, 1)
def hit_flash(s):
    g = s.gradient("hit", [(0, "#ffffff", 0.9), (0.5, "#ffe0a0", 0.5), (1, "#ffe0a0", 0)], radial=True)
    s.circle((0, 0), 0.5, g)
    for i in range(6):
        a = math.radians(i * 60 + 15)
        s.polygon([(0.12 * math.cos(a - 0.3), 0.12 * math.sin(a - 0.3)), (0.45 * math.cos(a), 0.45 * math.sin(a)),
                   (0.12 * math.cos(a + 0.3), 0.12 * math.sin(a + 0.3))], "#ffffff", None, 0, 0.85)


@sprite("Damage Flash", 0.9, 1.5)
def damage_flash(s):
    g = s.gradient("dmg", [(0, "#ff3b3b", 0.55), (1, "#ff3b3b", 0)], radial=True)
    s.ellipse((0, 0), 0.45, 0.75, g)


@sprite("Necklace Glow", 0.3, 0.3)
def necklace_glow(s):
    g = s.gradient("neck", [(0, "#fff7c2", 1), (0.5, "#ffd54a", 0.6), (1, "#ffd54a", 0)], radial=True)
    s.circle((0, 0), 0.15, g)


@sprite("Sword Glow", 0.8, 0.2)
def sword_glow(s):
    g = s.gradient("glow", [(0, "#eaf6ff", 0.95), (1, "#7fc8ff", 0)], radial=True)
    s.ellipse((0, 0), 0.4, 0.1, g)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (w, h, fn) in SPRITES.items():
        s = Svg(w, h)
        fn(s)
        s.save(os.path.join(OUT, name + ".svg"))


if __name__ == "__main__":
    main()
