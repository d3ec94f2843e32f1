"""The final castle (chapters 8 and 9): the demoness, the castle mage, their darkballs, Jhin and the castle
ground and walls. The mage uses the figure rig; every character faces right and the game mirrors it.

Palette: castle stone #5a5668 with pale mortar #8a869a, banners deep crimson #7a1626; the demoness ash
skin #b9a6b4 in black-red leather with leathery wings #3b1a24; the mage in a slate-blue robe #2f3a66 with a
gold trim #d2a93c; the castle darkballs crimson-black with a red rim (falling) or a cold blue rim (homing);
Jhin a hovering spirit, smoke grey #4d4a5c with a white mask and a teal glow #5fe0d0.
Run from the repository root: python3 scripts/art/castle.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from characters import family_frames, glow, write  # noqa: E402
from figure import OUTLINE, Look, Rig, STAND, figure, pose  # noqa: E402

MAGE_RIG = Rig(head=0.16, torso=0.44, upper_arm=0.26, fore_arm=0.24, thigh=0.31, shin=0.31, limb=0.12,
               body=0.3, feet=-0.8)
MAGE = Look(skin="#cdbfae", shirt="#2f3a66", trousers="#242c50", boots="#1a1f38", hair="#d8d8e0",
            hat="hood", trim="#d2a93c", cape="#2f3a66", weapon=None, beard="#d8d8e0")
FLOAT = dict(fl=(20, 10), bl=(-10, -5))
MAGE_POSES = {
    "Idle": pose(STAND, weapon=0, **FLOAT),
    "Fly 1": pose(STAND, lean=12, fa=(40, 70), weapon=0, fl=(30, 20), bl=(-5, 0)),
    "Fly 2": pose(STAND, lean=12, fa=(30, 60), weapon=0, fl=(15, 5), bl=(-15, -10)),
    "Gather": pose(lean=-4, fa=(150, 175), ba=(130, 160), weapon=0, **FLOAT),
    "Cast": pose(lean=10, fa=(90, 90), ba=(50, 70), weapon=0, **FLOAT),
}

DEMON_RIG = Rig(head=0.15, torso=0.4, upper_arm=0.24, fore_arm=0.22, thigh=0.28, shin=0.28, limb=0.1,
                body=0.25, feet=-0.62)
DEMON = Look(skin="#b9a6b4", shirt="#2a1418", trousers="#1e1014", boots="#140a0c", hair="#170c10",
             trim="#b01e32", weapon=None)
WING = "#3b1a24"
WING_INNER = "#8e3347"


def wings(svg, up):
    """Two leathery wings behind the shoulders, raised or swept down."""
    root = (-0.05, 0.25)
    for spread, shade in ((1.0, WING), (0.8, "#2c1219")):
        tip = (-0.75 * spread, 0.75 if up else -0.05)
        mid = (-0.45 * spread, 0.55 if up else 0.2)
        pts = [root, mid, tip, (-0.62 * spread, 0.3 if up else -0.2), (-0.4 * spread, 0.15 if up else -0.1),
               (-0.25 * spread, 0.05), (-0.1, 0.08)]
        svg.polygon(pts, shade, OUTLINE, 0.025)
        svg.polygon([root, mid, tip, pts[3]], WING_INNER, None, 0, 0.45)


def horns(svg, head):
    for dx in (-0.06, 0.06):
        svg.polygon([(head[0] + dx, head[1] + 0.1), (head[0] + dx * 2.2, head[1] + 0.3),
                     (head[0] + dx * 0.3, head[1] + 0.13)], "#e8dcc0", OUTLINE, 0.02)


DEMON_POSES = {
    "Fly 1": (True, pose(STAND, lean=8, fa=(40, 80), ba=(-20, 10), fl=(20, 10), bl=(-10, -20), lift=0.1)),
    "Fly 2": (False, pose(STAND, lean=8, fa=(30, 70), ba=(-10, 20), fl=(25, 15), bl=(-5, -15), lift=0.1)),
    "Dive": (False, pose(STAND, lean=55, fa=(100, 110), ba=(70, 90), fl=(60, 40), bl=(20, 10), lift=0.1)),
}


def facing_left(svg, draw):
    """The demoness is drawn facing left: her first-frame flip turns her right."""
    start = len(svg.parts)
    draw()
    svg.parts[start:] = ['<g transform="translate(%d 0) scale(-1 1)">' % round(svg.w * svg.s)] + svg.parts[start:] + [
        "</g>"]


def demoness(svg, up, p):
    def draw():
        wings(svg, up)
        figure(svg, DEMON_RIG, DEMON, dict(p, weapon=0))
        horns(svg, (0.05 if p["lean"] < 30 else 0.25, 0.45 if p["lean"] < 30 else 0.35))
    facing_left(svg, draw)


def demoness_dead(svg):
    facing_left(svg, lambda: demoness_lying(svg))


def demoness_lying(svg):
    svg.polygon([(-0.6, -0.55), (-0.2, -0.35), (0.1, -0.5), (-0.3, -0.62)], WING, OUTLINE, 0.025)
    svg.ellipse((0.05, -0.55), 0.38, 0.09, DEMON.shirt, OUTLINE, 0.025)
    svg.circle((0.48, -0.52), 0.11, DEMON.skin, OUTLINE, 0.025)
    horns(svg, (0.48, -0.62))


def darkball(svg, phase, rim):
    glow(svg, "castle", (0, 0), 0.25, 0.25, rim, 0.7)
    svg.circle((0, 0), 0.15 + 0.02 * phase, "#1a0a10", rim, 0.03)
    svg.circle((-0.05, 0.05), 0.04, "#6a2030", None, 0, 0.8)


def jhin(svg, phase, dash=False, dead=False):
    """A hovering spirit in a smoky robe with a white mask; it trails smoke and glows teal."""
    lean = 25 if dash else 0
    c = math.cos(math.radians(lean))
    s = math.sin(math.radians(lean))

    def r(p):  # lean the body toward the facing side
        return (p[0] * c + p[1] * s, -p[0] * s + p[1] * c)
    if not dead:
        glow(svg, "jhin", (0, 0), 0.6, 0.6, "#5fe0d0", 0.45 if not dash else 0.7)
    sway = 0.05 * (1 if phase else -1)
    robe = [(-0.3, 0.25), (0.3, 0.25), (0.35, -0.2), (0.15 + sway, -0.55), (-0.05 + sway, -0.35),
            (-0.2 - sway, -0.6), (-0.35, -0.2)]
    if dead:
        robe = [(x * 1.3, y * 0.35 - 0.4) for x, y in robe]
    svg.polygon([r(p) for p in robe], "#4d4a5c", OUTLINE, 0.03)
    if dash:
        for i in range(3):
            svg.polyline([(-0.45 - 0.1 * i, 0.1 - 0.15 * i), (-0.75 - 0.05 * i, 0.1 - 0.15 * i)], "#5fe0d0", 0.03,
                         0.6)
    head = r((0.02, 0.42)) if not dead else (0.45, -0.38)
    svg.circle(head, 0.2, "#3a3848", OUTLINE, 0.03)
    svg.ellipse((head[0] + 0.06, head[1]), 0.12, 0.14, "#f2eee6", OUTLINE, 0.02)
    if not dead:
        for dx in (0.02, 0.11):
            svg.ellipse((head[0] + dx, head[1] + 0.02), 0.025, 0.04, "#5fe0d0")
    for side in (-1, 1):
        hand = r((0.38 * side + (0.15 if dash else 0), 0.0 + 0.05 * phase))
        if not dead:
            svg.circle(hand, 0.07, "#3a3848", OUTLINE, 0.02)


def main():
    family_frames("Atra Mage", MAGE_RIG, MAGE, (2.0, 2.0), MAGE_POSES)
    for name, (up, p) in DEMON_POSES.items():
        write("Atra Demoness " + name, 1.6, 1.6, lambda svg, up=up, p=p: demoness(svg, up, p))
    write("Atra Demoness Dead", 1.6, 1.6, demoness_dead)
    for n in (1, 2):
        write("Atra Darkball %d" % n, 0.5, 0.5, lambda svg, n=n: darkball(svg, n - 1, "#ff3a4a"))
        write("Atra Mage Darkball %d" % n, 0.5, 0.5, lambda svg, n=n: darkball(svg, n - 1, "#6ab0ff"))
    write("Jhin Idle 1", 1.6, 1.6, lambda svg: jhin(svg, 0))
    write("Jhin Idle 2", 1.6, 1.6, lambda svg: jhin(svg, 1))
    write("Jhin Dash", 1.6, 1.6, lambda svg: jhin(svg, 0, dash=True))
    write("Jhin Dead", 1.6, 1.6, lambda svg: jhin(svg, 0, dead=True))


if __name__ == "__main__":
    main()
