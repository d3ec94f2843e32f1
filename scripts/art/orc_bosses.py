"""The two bosses of chapter 7's war camp: The Filth, a hunched goblin shaman with a staff hand and a long
dagger, and Rashguk, the orc warlord with a war axe and a throwing spear; with the poison ball and the spear.

Palette: goblin skin sickly green #8fae4a under a ragged mustard hood #9a8a3a and a swamp-brown robe
#5a4a2a, the dagger's blade tinted poison green; Rashguk dark olive skin #5f7a3a in a steel helm, blood-red
war cloth #8a2420 and black iron #3a3a42; poison green #7fe05a for the ball and the shaman's spells.
Run from the repository root: python3 scripts/art/orc_bosses.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from characters import WALK1, WALK2, family_frames, figure, glow, write  # noqa: E402
from figure import OUTLINE, Look, Rig, STAND, pose  # noqa: E402

POISON = "#7fe05a"
FILTH_RIG = Rig(head=0.2, torso=0.36, upper_arm=0.24, fore_arm=0.22, thigh=0.22, shin=0.22, limb=0.11,
                body=0.3, feet=-0.75)
FILTH = Look(skin="#8fae4a", shirt="#5a4a2a", trousers="#4a3c22", boots="#2e2618", hair="#2e2618", hat="hood",
             trim="#9a8a3a", cape="#6a5a2a", weapon="dagger", metal="#b8e08a", handle="#3a2a1a", reach=1.6)
RASHGUK_RIG = Rig(head=0.24, torso=0.66, upper_arm=0.4, fore_arm=0.38, thigh=0.42, shin=0.42, limb=0.21,
                  body=0.58, feet=-1.2)
RASHGUK = Look(skin="#5f7a3a", shirt="#3a3a42", trousers="#2e2e36", boots="#1e1e24", hair="#1e1e24",
               hat="helm", trim="#8a2420", belt="#8a2420", weapon="axe", metal="#c8ccd4", handle="#5a3a22",
               reach=1.1)

FILTH_POSES = {
    "Idle": pose(STAND, lean=14, fa=(40, 80), weapon=100),
    "Idle 2": pose(STAND, lean=18, fa=(45, 85), weapon=105, head=-6),
    "Stab Windup": pose(lean=-4, fl=(25, 0), bl=(-25, -10), fa=(-40, 20), ba=(40, 70), weapon=100),
    "Stab": pose(lean=28, fl=(55, 10), bl=(-35, -40), fa=(88, 90), ba=(-30, 0), weapon=90),
    "Cast": pose(lean=10, fl=(25, 0), bl=(-20, -8), fa=(40, 80), ba=(95, 95), weapon=100),
    "Summon": pose(lean=-6, fl=(20, 0), bl=(-20, -8), fa=(150, 170), ba=(150, 170), weapon=170),
}
RASHGUK_POSES = {
    "Idle": pose(STAND, weapon=150),
    "Run 1": pose(WALK1, lean=16, weapon=130), "Run 2": pose(WALK2, lean=16, weapon=140),
    "Raise": pose(lean=-10, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(160, 185), weapon=195),
    "Strike": pose(lean=25, fl=(45, 5), bl=(-30, -30), fa=(80, 95), ba=(60, 80), weapon=90),
    "Backhand": pose(lean=15, fl=(35, 5), bl=(-30, -25), fa=(60, 20), ba=(90, 100), weapon=40),
    "Throw Windup": pose(lean=-12, fl=(30, 0), bl=(-25, -10), fa=(-60, -120), ba=(70, 90), weapon=None),
    "Throw": pose(lean=22, fl=(50, 5), bl=(-35, -35), fa=(95, 95), ba=(-40, -20), weapon=None),
    "Rage": pose(lean=-8, fl=(30, 5), bl=(-30, -10), fa=(140, 160), ba=(150, 175), weapon=150, head=-15),
}


def vanish(svg):
    """The shaman half gone in a swirl of poison smoke."""
    glow(svg, "smoke", (0, -0.15), 0.9, 0.9, POISON, 0.75)
    inner_look = FILTH
    svg.parts.append('<g opacity="0.45">')
    figure(svg, FILTH_RIG, inner_look, pose(STAND, lean=14, fa=(40, 80), weapon=100))
    svg.parts.append('</g>')
    for c, r in (((-0.5, -0.5), 0.22), ((0.45, -0.55), 0.18), ((0.1, 0.5), 0.2), ((-0.35, 0.2), 0.15)):
        svg.circle(c, r, "#5a8a3a", None, 0, 0.6)


def spear(svg):
    svg.polyline([(-0.75, 0), (0.5, 0)], OUTLINE, 0.09)
    svg.polyline([(-0.75, 0), (0.5, 0)], "#6a4424", 0.055)
    svg.polygon([(0.45, 0.09), (0.78, 0), (0.45, -0.09), (0.5, 0)], "#c8ccd4", OUTLINE, 0.025)
    svg.polyline([(-0.7, 0.07), (-0.55, 0), (-0.7, -0.07)], "#8a2420", 0.04)


def poisonball(svg, phase):
    glow(svg, "venom", (0, 0), 0.25, 0.25, POISON, 0.8)
    svg.circle((0, 0), 0.14 + 0.02 * phase, "#3e7a1e", "#c8ff8a", 0.03)
    svg.circle((-0.05, 0.05), 0.04, "#c8ff8a", None, 0, 0.8)


def main():
    family_frames("The Filth", FILTH_RIG, FILTH, (2.2, 2.0), FILTH_POSES)
    write("The Filth Vanish", 2.2, 2.0, vanish)
    family_frames("Rashguk", RASHGUK_RIG, RASHGUK, (3.0, 2.8), RASHGUK_POSES)
    write("Rashguk Spear", 1.6, 0.3, spear)
    write("The Filth Poisonball", 0.5, 0.5, lambda svg: poisonball(svg, 0))


if __name__ == "__main__":
    main()
