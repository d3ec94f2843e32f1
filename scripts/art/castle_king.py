"""The castle king's hall (chapter 9): the king, the mage figure he sacrifices, his slabs and falling stones,
the lightning, the cargo chest and the soul in it, the healing glow, the storyteller, the castle levers and
the stone doors; the four pictures of the closing cut scene. The two walkers use the figure rig; both face right and the game mirrors them.

Palette: the king in black armour #2a2630 with a crimson cape #7a1020 and gold trim #d8b040; the mage
figure in an ash robe #4a4458 with a violet hood #6a3a8a; the hall's stone grey-violet #5a5468 with dark
mortar #2e2a38; the storyteller in a pale blue cloak #8fb4d8 with white wings; the soul a pale gold light.
Run from the repository root: python3 scripts/art/castle_king.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from characters import WALK1, WALK2, family_frames, glow, write  # noqa: E402
from figure import OUTLINE, Look, Rig, STAND, pose  # noqa: E402
from svg import darker, lighter  # noqa: E402

KING_RIG = Rig(head=0.22, torso=0.66, upper_arm=0.38, fore_arm=0.36, thigh=0.44, shin=0.44, limb=0.19,
               body=0.5, feet=-1.2)
KING = Look(skin="#b8aebc", shirt="#2a2630", trousers="#1e1b24", boots="#141218", hair="#141218",
            hat="helm", metal="#d8b040", cape="#7a1020", trim="#d8b040", weapon="sword", reach=1.2)
MAGE_RIG = Rig(head=0.16, torso=0.42, upper_arm=0.25, fore_arm=0.23, thigh=0.31, shin=0.31, limb=0.11,
               body=0.28, feet=-0.8)
MAGE = Look(skin="#cfc4d6", shirt="#4a4458", trousers="#3a3548", boots="#221e2a", hair="#221e2a",
            hat="hood", trim="#6a3a8a", cape="#3a3548", weapon=None)
STONE, MORTAR = "#5a5468", "#2e2a38"

FAMILIES = {
    "Atra King": (KING_RIG, KING, (3.2, 3.4), {
        "Idle": pose(STAND, weapon=200),
        "Dash 1": pose(WALK1, lean=28, fa=(60, 80), weapon=20),
        "Dash 2": pose(WALK2, lean=28, fa=(70, 85), weapon=15),
        "Cast": pose(lean=-6, fl=(20, 0), bl=(-20, -8), fa=(160, 175), ba=(150, 170), weapon=170),
        "Slam": pose(lean=22, fl=(40, 10), bl=(-30, -30), fa=(-60, -80), ba=(-40, -60), weapon=-90),
        "Summon": pose(lean=4, fl=(25, 0), bl=(-20, -8), fa=(100, 110), ba=(80, 100), weapon=200),
    }),
    "Atra Mage Figure": (MAGE_RIG, MAGE, (1.8, 1.9), {
        "Idle": pose(STAND, weapon=0),
        "Walk 1": pose(WALK1, weapon=0), "Walk 2": pose(WALK2, weapon=0),
    }),
}


def slab(svg):
    """A stone slab 2.4 x 0.8 with spikes along its top: it rises from the floor under the hero."""
    for i in range(6):
        x = -1.0 + i * 0.4
        svg.polygon([(x, 0.1), (x + 0.2, 0.38), (x + 0.4, 0.1)], "#b8b0c4", OUTLINE, 0.03)
    svg.rect(-1.18, -0.38, 1.18, 0.12, STONE, OUTLINE, 0.04, 0.04)
    svg.rect(-1.1, 0.0, 1.1, 0.08, lighter(STONE, 0.25))
    for x in (-0.4, 0.4):
        svg.polyline([(x, -0.36), (x, 0.1)], MORTAR, 0.03)


def broken_stone(svg, k):
    shapes = [
        [(-0.32, -0.26), (0.3, -0.3), (0.36, 0.08), (0.05, 0.3), (-0.34, 0.14)],
        [(-0.36, -0.2), (0.2, -0.32), (0.34, -0.02), (0.18, 0.28), (-0.22, 0.26)],
        [(-0.26, -0.3), (0.34, -0.22), (0.28, 0.22), (-0.1, 0.32), (-0.36, 0.0)],
    ]
    pts = shapes[k]
    svg.polygon(pts, STONE, OUTLINE, 0.035)
    svg.polygon(pts[:3], lighter(STONE, 0.2), None, 0, 0.6)
    svg.polyline([pts[0], (0.0, 0.02), pts[3]], MORTAR, 0.025)


def lightning(svg):
    """A bolt 1.4 x 9 from the sky to the floor of the hall."""
    glow(svg, "bolt", (0, 0), 0.7, 4.5, "#b8d8ff", 0.5)
    pts = [(0.1, 4.5), (-0.3, 2.4), (0.2, 2.1), (-0.25, -0.2), (0.25, -0.5), (-0.1, -4.5), (0.45, -0.9),
           (-0.05, -0.6), (0.45, 1.8), (-0.02, 2.1), (0.35, 4.5)]
    svg.polygon(pts, "#f4f8ff", "#7ab0ff", 0.05)


def cargo_chest(svg, opened):
    """The cargo chest 1.6 x 1.3, iron-bound, its lid open or shut."""
    wood, iron = "#6b4a2e", "#3a3644"
    svg.rect(-0.75, -0.62, 0.75, 0.12, wood, OUTLINE, 0.04, 0.05)
    for x in (-0.55, 0.55):
        svg.rect(x - 0.06, -0.62, x + 0.06, 0.12, iron)
    if opened:
        glow(svg, "inner", (0, 0.25), 0.7, 0.4, "#ffe9a0", 0.8)
        svg.polygon([(-0.75, 0.12), (0.75, 0.12), (0.62, 0.6), (-0.62, 0.6)], darker(wood, 0.2), OUTLINE, 0.04)
    else:
        svg.rect(-0.78, 0.1, 0.78, 0.5, lighter(wood, 0.1), OUTLINE, 0.04, 0.12)
        svg.rect(-0.1, 0.0, 0.1, 0.24, "#d8b040", OUTLINE, 0.025)


def healing(svg):
    glow(svg, "heal", (0, 0), 0.8, 0.8, "#8af0a0", 0.75)
    for a, r in ((0.0, 0.45), (0.3, 0.3), (-0.35, 0.25)):
        svg.polygon([(a - 0.06, r), (a, r + 0.2), (a + 0.06, r), (a, r - 0.2)], "#e8fff0", None, 0, 0.9)


def soul(svg):
    glow(svg, "soul", (0, 0), 0.5, 0.5, "#ffe9a0", 0.9)
    svg.ellipse((0, 0.02), 0.16, 0.22, "#fff8e0", "#f0c860", 0.03)


def story_teller(svg, wings_up, teleport=False):
    """The storyteller 1.8 x 1.8: a cloaked figure with white wings, hovering."""
    if teleport:
        glow(svg, "tp", (0, 0), 0.9, 0.9, "#c8e0ff", 0.8)
    tip = 0.75 if wings_up else -0.2
    for side in (-1, 1):
        svg.polygon([(0.1 * side, 0.15), (0.55 * side, tip), (0.85 * side, tip - 0.15), (0.6 * side, -0.05),
                     (0.2 * side, -0.15)], "#f4f6fa", OUTLINE, 0.03)
    svg.polygon([(-0.22, 0.2), (0.22, 0.2), (0.32, -0.75), (-0.32, -0.75)], "#8fb4d8", OUTLINE, 0.035)
    svg.circle((0, 0.38), 0.17, "#e8dcd0", OUTLINE, 0.035)
    svg.polygon([(-0.2, 0.36), (0, 0.62), (0.2, 0.36), (0.12, 0.5), (-0.12, 0.5)], darker("#8fb4d8", 0.2),
                OUTLINE, 0.03)
    svg.circle((0.07, 0.4), 0.025, "#1c1a22")


def lever(svg, down):
    """A castle lever 0.7 x 0.9 on a stone block."""
    svg.rect(-0.3, -0.45, 0.3, -0.1, STONE, OUTLINE, 0.035, 0.04)
    tip = (0.26, -0.02) if down else (-0.22, 0.36)
    svg.polyline([(0, -0.12), tip], "#3a3644", 0.07)
    svg.circle(tip, 0.08, "#d8b040" if down else "#a01830", OUTLINE, 0.03)


def stone_door(svg):
    """A stone door 1.2 x 5: blocks of the hall's stone in an iron frame."""
    svg.rect(-0.58, -2.48, 0.58, 2.48, STONE, OUTLINE, 0.05, 0.04)
    for i in range(7):
        y = -2.48 + i * 0.71
        svg.polyline([(-0.56, y), (0.56, y)], MORTAR, 0.03)
        x = -0.2 if i % 2 else 0.2
        svg.polyline([(x, y), (x, y + 0.71)], MORTAR, 0.03)
    for x in (-0.5, 0.5):
        svg.rect(x - 0.05, -2.48, x + 0.05, 2.48, "#3a3644")


# ---- the closing cut scene's four pictures, 11 x 5.2 each ----------------------------------------------------

def sky(svg, name, top, bottom):
    g = svg.gradient(name, [(0, top, 1), (1, bottom, 1)], start=(0, 2.6), end=(0, -2.6))
    svg.rect(-5.5, -2.6, 5.5, 2.6, g)


def hills(svg, colour, y, amp, phase=0.0):
    pts = [(-5.5, -2.6)]
    for i in range(23):
        x = -5.5 + i * 0.5
        pts.append((x, y + amp * (((i * 7 + int(phase * 10)) % 5) / 4 - 0.5)))
    pts.append((5.5, -2.6))
    svg.polygon(pts, colour)


def ruined_castle(svg):
    c = "#3a3448"
    svg.rect(1.4, -1.2, 3.6, 0.6, c)
    for x, h in ((1.4, 1.6), (2.2, 1.0), (3.0, 1.9)):
        svg.rect(x, 0.5, x + 0.5, h, c)
    svg.polygon([(2.4, 0.6), (2.7, 0.2), (2.9, 0.6)], "#5a2030")


def picture_story_teller(svg, second):
    sky(svg, "st%d" % second, "#2a3a6a" if not second else "#f0b070", "#f0a060" if not second else "#8fb4d8")
    hills(svg, "#6a6a88" if not second else "#7a9ab8", -0.8, 0.6, 0.3)
    if not second:
        ruined_castle(svg)
    else:
        glow(svg, "far", (2.6, 0.6), 0.8, 0.8, "#fff0b0", 0.9)
        svg.circle((2.6, 0.6), 0.18, "#fff8e0")
    hills(svg, "#3a4a5a", -1.7, 0.4, 0.7)
    svg.polygon([(-4.0, -0.6), (-3.3, 0.4), (-2.2, 0.1), (-2.9, -0.2)], "#f4f6fa", OUTLINE, 0.03)
    svg.polygon([(-3.5, -0.2), (-3.1, 0.2), (-2.7, -0.9), (-3.7, -0.9)], "#8fb4d8", OUTLINE, 0.03)
    svg.circle((-3.2, 0.35), 0.16, "#e8dcd0", OUTLINE, 0.03)


def elk(svg, x, y, s):
    body = "#4a3a2e"
    svg.ellipse((x, y), 0.9 * s, 0.45 * s, body, OUTLINE, 0.04)
    for dx in (-0.6, -0.35, 0.45, 0.7):
        svg.polyline([(x + dx * s, y - 0.2 * s), (x + dx * s, y - 1.2 * s)], body, 0.14 * s)
    svg.polygon([(x + 0.7 * s, y + 0.1 * s), (x + 1.2 * s, y + 0.9 * s), (x + 1.5 * s, y + 0.75 * s),
                 (x + 1.0 * s, y - 0.1 * s)], body, OUTLINE, 0.04)
    for a in (-1, 1):
        base = (x + 1.3 * s, y + 0.95 * s)
        svg.polyline([base, (base[0] + 0.2 * a * s, base[1] + 0.6 * s), (base[0] + 0.5 * a * s, base[1] + 0.8 * s)],
                     "#d8c8a0", 0.07 * s)
    return (x + 1.35 * s, y + 1.6 * s)


def raven(svg, p, s):
    svg.ellipse(p, 0.22 * s, 0.14 * s, "#14121a", OUTLINE, 0.02)
    svg.circle((p[0] + 0.2 * s, p[1] + 0.1 * s), 0.09 * s, "#14121a")
    svg.polygon([(p[0] + 0.27 * s, p[1] + 0.1 * s), (p[0] + 0.4 * s, p[1] + 0.07 * s),
                 (p[0] + 0.27 * s, p[1] + 0.04 * s)], "#3a3644")


def picture_elk_raven(svg, second):
    if second:
        sky(svg, "er1", "#0e1430", "#2a3a6a")
        for i in range(28):
            svg.circle((-5.2 + (i * 37 % 104) / 10, 0.3 + (i * 53 % 22) / 10), 0.03 + (i % 3) * 0.01, "#f4f0d0")
    else:
        sky(svg, "er0", "#a8d0e8", "#e8f0d8")
    hills(svg, "#4a6a4a" if not second else "#1e2a3a", -0.9, 0.5, 0.2)
    for i in range(9):
        x = -5.2 + i * 1.3
        svg.polygon([(x - 0.4, -1.2), (x, 0.3 + (i % 3) * 0.3), (x + 0.4, -1.2)],
                    "#2e4a3a" if not second else "#141c28")
    hills(svg, "#3a5a34" if not second else "#10161e", -1.8, 0.3, 0.5)
    tip = elk(svg, -0.6, -0.9, 1.0)
    raven(svg, tip, 1.3)


def main():
    for prefix, (rig, look, canvas, poses) in FAMILIES.items():
        family_frames(prefix, rig, look, canvas, poses)
    write("Atra King Slab", 2.4, 0.8, slab)
    for k in range(3):
        write("Broken Stone %d" % (k + 1), 0.8, 0.7, lambda svg, k=k: broken_stone(svg, k))
    write("Lightning Bolt", 1.4, 9, lightning)
    write("Cargo Chest", 1.6, 1.3, lambda svg: cargo_chest(svg, False))
    write("Cargo Chest Open", 1.6, 1.3, lambda svg: cargo_chest(svg, True))
    write("Healing Glow", 1.6, 1.6, healing)
    write("Elkenest Soul", 1.0, 1.0, soul)
    write("Story Teller Fly 1", 1.8, 1.8, lambda svg: story_teller(svg, True))
    write("Story Teller Fly 2", 1.8, 1.8, lambda svg: story_teller(svg, False))
    write("Story Teller Teleport", 1.8, 1.8, lambda svg: story_teller(svg, False, teleport=True))
    write("Castle Lever Up", 0.7, 0.9, lambda svg: lever(svg, False))
    write("Castle Lever Down", 0.7, 0.9, lambda svg: lever(svg, True))
    write("Stone Door", 1.2, 5, stone_door)
    write("Ending Story Teller 1", 11, 5.2, lambda svg: picture_story_teller(svg, 0))
    write("Ending Story Teller 2", 11, 5.2, lambda svg: picture_story_teller(svg, 1))
    write("Ending Elk And Raven 1", 11, 5.2, lambda svg: picture_elk_raven(svg, 0))
    write("Ending Elk And Raven 2", 11, 5.2, lambda svg: picture_elk_raven(svg, 1))


if __name__ == "__main__":
    main()
