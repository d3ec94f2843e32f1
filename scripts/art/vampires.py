"""The vampires (chapter 5): the vampire lord, the Lady of the Night, The Old One, the bat and the darkball.
The three walkers use the figure rig; every one faces right and the game mirrors it.

Palette: night violet #3a2348 and blood red #8e1b2a on pale skin #d8d0dc; the lord in a black-red cape,
the Lady in violet robes and a hood, The Old One tall and grey-skinned in a tattered cape; bats dusk brown
#4a3440 with pink inner wings; the darkball violet-black with a magenta rim.
Run from the repository root: python3 scripts/art/vampires.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from characters import WALK1, WALK2, family_frames, glow, write  # noqa: E402
from figure import OUTLINE, Look, Rig, STAND, pose  # noqa: E402

LORD_RIG = Rig(head=0.17, torso=0.46, upper_arm=0.28, fore_arm=0.26, thigh=0.33, shin=0.33, limb=0.12,
               body=0.3, feet=-0.85)
LORD = Look(skin="#d8d0dc", shirt="#2a1f2e", trousers="#1f1a24", boots="#141018", hair="#141018",
            cape="#8e1b2a", trim="#c9a03a", weapon=None)
LADY_RIG = Rig(head=0.16, torso=0.42, upper_arm=0.25, fore_arm=0.23, thigh=0.31, shin=0.31, limb=0.11,
               body=0.28, feet=-0.8)
LADY = Look(skin="#e0d4e4", shirt="#5a2d73", trousers="#3a2348", boots="#1f1628", hair="#1f1628",
            hat="hood", trim="#8e1b2a", cape="#3a2348", weapon=None)
OLD_RIG = Rig(head=0.24, torso=0.7, upper_arm=0.4, fore_arm=0.38, thigh=0.46, shin=0.46, limb=0.19,
              body=0.5, feet=-1.25)
OLD = Look(skin="#9c98a4", shirt="#26202c", trousers="#1c1820", boots="#121016", hair="#d8d8e0",
           cape="#4a1420", trim="#8e1b2a", weapon=None, reach=0.8)

CLAW = pose(lean=20, fl=(45, 5), bl=(-30, -30), fa=(85, 95), ba=(-40, -10), weapon=0)
FAMILIES = {
    "Vampire Lord": (LORD_RIG, LORD, (2.2, 2.0), {
        "Idle": pose(STAND, weapon=0),
        "Walk": pose(WALK1, weapon=0),
        "Dash 1": pose(WALK1, lean=30, weapon=0), "Dash 2": pose(WALK2, lean=30, weapon=0),
        "Raise": pose(lean=-8, fl=(25, 0), bl=(-25, -10), fa=(160, 180), ba=(140, 160), weapon=0),
        "Claw": CLAW,
    }),
    "Lady of the Night": (LADY_RIG, LADY, (2.0, 1.9), {
        "Idle": pose(STAND, weapon=0),
        "Walk 1": pose(WALK1, weapon=0), "Walk 2": pose(WALK2, weapon=0),
        "Gather": pose(lean=-4, fl=(15, 0), bl=(-15, -5), fa=(150, 170), ba=(120, 150), weapon=0),
        "Cast": pose(lean=8, fl=(25, 0), bl=(-20, -8), fa=(90, 90), ba=(60, 80), weapon=0),
    }),
    "The Old One": (OLD_RIG, OLD, (3.4, 3.6), {
        "Idle": pose(STAND, weapon=0),
        "Walk 1": pose(WALK1, fa=(70, 95), weapon=0), "Walk 2": pose(WALK2, fa=(90, 100), weapon=0),
        "Claw": CLAW,
        "Cast": pose(lean=6, fl=(25, 0), bl=(-20, -8), fa=(90, 90), ba=(70, 90), weapon=0),
        "Spawn": pose(lean=-6, fl=(20, 0), bl=(-20, -8), fa=(165, 175), ba=(160, 170), weapon=0),
        "Fly": pose(lean=10, fl=(40, 30), bl=(10, 20), fa=(120, 140), ba=(100, 130), weapon=0),
    }),
}



def bat(svg, up, dive=False):
    """The bat on a 1.3 x 0.9 canvas: body, ears, two wings raised or lowered."""
    wing = "#4a3440"
    inner = "#b8707e"
    tilt = 25 if dive else 0
    for side in (-1, 1):
        tip_y = 0.38 if up else -0.3
        pts = [(0.05 * side, 0.05), (0.32 * side, tip_y * 0.8), (0.6 * side, tip_y),
               (0.5 * side, tip_y * 0.2 - 0.05), (0.38 * side, -0.02), (0.22 * side, -0.06), (0.1 * side, -0.08)]
        pts = [rotate(p, tilt) for p in pts]
        svg.polygon(pts, wing, OUTLINE, 0.025)
        svg.polygon([pts[0], pts[1], pts[2], pts[3]], inner, None, 0, 0.5)
    body = rotate((0, -0.02), tilt)
    svg.ellipse(body, 0.13, 0.17, "#3a2830", OUTLINE, 0.025)
    for side in (-1, 1):
        ear = [rotate(p, tilt) for p in [(0.04 * side, 0.1), (0.1 * side, 0.26), (0.11 * side, 0.08)]]
        svg.polygon(ear, "#3a2830", OUTLINE, 0.02)
        svg.circle(rotate((0.05 * side, 0.04), tilt), 0.025, "#ff4a5a")


def rotate(p, a):
    r = math.radians(a)
    return (p[0] * math.cos(r) + p[1] * math.sin(r), -p[0] * math.sin(r) + p[1] * math.cos(r))


def darkball(svg, phase):
    glow(svg, "dark", (0, 0), 0.25, 0.25, "#c040e0", 0.7)
    svg.circle((0, 0), 0.15 + 0.02 * phase, "#1a0f22", "#d050ff", 0.03)
    svg.circle((-0.05, 0.05), 0.04, "#6a3090", None, 0, 0.8)


def main():
    for prefix, (rig, look, canvas, poses) in FAMILIES.items():
        family_frames(prefix, rig, look, canvas, poses)
    write("Vampire Bat Wings Up", 1.3, 0.9, lambda svg: bat(svg, True))
    write("Vampire Bat Wings Down", 1.3, 0.9, lambda svg: bat(svg, False))
    write("Vampire Bat Dive", 1.3, 0.9, lambda svg: bat(svg, False, dive=True))
    write("Darkball 1", 0.5, 0.5, lambda svg: darkball(svg, 0))
    write("Darkball 2", 0.5, 0.5, lambda svg: darkball(svg, 1))


if __name__ == "__main__":
    main()
