"""The orcs and goblins of chapter 7 and their props: one SVG per animation frame in content/sprites/.

Palette: goblin skin moss green #7fae4a, orc skin dark olive #4f7a3a; the archer in brown leather with a
mustard hood #c9a33a, the kamikaze in red rags #b83a2a with a black bomb on its back, the champion in iron
#6d6f78 with a blood-red war cloth #8e1f1f. Poison green #8fd14f; blast orange #ff7a1a. Chapter 7's ground is
trampled mud #5a4a32 under dry grass #8a9a3c; the drawbridge and palisades dark timber #5b3f26.
Run from the repository root: python3 scripts/art/orcs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from characters import WALK1, WALK2, family_frames, glow, write  # noqa: E402
from figure import Look, OUTLINE, Rig, STAND, pose  # noqa: E402

POISON, BLAST, TIMBER, IRON = "#8fd14f", "#ff7a1a", "#5b3f26", "#6d6f78"

GOBLIN_RIG = Rig(head=0.19, torso=0.3, upper_arm=0.2, fore_arm=0.19, thigh=0.22, shin=0.22, limb=0.1,
                 body=0.26, feet=-0.55)
ORC_RIG = Rig(head=0.21, torso=0.56, upper_arm=0.33, fore_arm=0.31, thigh=0.38, shin=0.38, limb=0.17,
              body=0.46, feet=-0.95)
ARCHER = Look(skin="#7fae4a", shirt="#6b4a2a", trousers="#4d3b2d", boots="#2e2620", hair="#3b2a1a",
              hat="hood", trim="#c9a33a", weapon="bow", handle="#8b5a2b")
KAMIKAZE = Look(skin="#7fae4a", shirt="#b83a2a", trousers="#5a2a22", boots="#2e2620", hair="#2b1d14",
                hat="bandana", trim="#e0b13a", weapon=None)
CHAMPION = Look(skin="#4f7a3a", shirt=IRON, trousers="#3a3440", boots="#2b211a", hair="#1d1922",
                hat="helm", trim="#8e1f1f", weapon="axe", metal="#aeb3bd", handle="#5a3a22", cape="#8e1f1f",
                reach=0.9)

RUN1 = pose(lean=16, fl=(50, -5), bl=(-40, -75), fa=(-30, 40), ba=(40, 80), weapon=0)
RUN2 = pose(lean=16, fl=(-25, -60), bl=(35, 5), fa=(30, 85), ba=(-30, 10), weapon=0)

FAMILIES = {
    "Goblin Archer": (GOBLIN_RIG, ARCHER, (1.6, 1.4), {
        "Idle": pose(STAND, weapon=150),
        "Walk 1": pose(WALK1, weapon=150), "Walk 2": pose(WALK2, weapon=150),
        "Draw": pose(lean=-2, fl=(20, 0), bl=(-20, -8), fa=(90, 90), ba=(70, 150), weapon=90),
        "Release": pose(lean=-4, fl=(20, 0), bl=(-20, -8), fa=(92, 92), ba=(40, 100), weapon=92),
    }),
    "Goblin Kamikaze": (GOBLIN_RIG, KAMIKAZE, (1.6, 1.4), {
        "Idle": pose(STAND, weapon=None),
        "Run 1": pose(RUN1, weapon=None), "Run 2": pose(RUN2, weapon=None),
        "Light": pose(lean=-4, fa=(150, 170), ba=(150, 170), weapon=None),
    }),
    "Orc Champion": (ORC_RIG, CHAMPION, (2.8, 2.4), {
        "Idle": pose(STAND, weapon=150),
        "Walk 1": pose(WALK1, weapon=140), "Walk 2": pose(WALK2, weapon=150),
        "Raise": pose(lean=-10, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(160, 185), weapon=195),
        "Strike": pose(lean=25, fl=(45, 5), bl=(-30, -30), fa=(80, 95), ba=(60, 80), weapon=90),
        "Backhand": pose(lean=10, fl=(35, 0), bl=(-30, -20), fa=(40, 10), ba=(-10, 20), weapon=-20),
    }),
}


def bomb_on_back(name, lit):
    """The kamikaze's frames get the round bomb strapped to the back, its fuse lit in the attack frame."""
    path = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", name + ".svg")
    with open(path) as f:
        body = f.read()
    extra = ['<circle cx="50" cy="74" r="17" fill="#2a2a30" stroke="%s" stroke-width="3.5"/>' % OUTLINE,
             '<circle cx="45" cy="68" r="5" fill="#5a5a66"/>',
             '<path d="M 58 60 Q 66 50 60 44" fill="none" stroke="#c9a33a" stroke-width="3"/>']
    if lit:
        extra.append('<circle cx="60" cy="43" r="7" fill="#ffd34a" stroke="%s" stroke-width="2"/>' % BLAST)
    body = body.replace("</svg>", "\n".join(extra) + "\n</svg>")
    with open(path, "w") as f:
        f.write(body)


def poison_arrow(svg):
    svg.polyline([(0, -0.26), (0, 0.2)], OUTLINE, 0.06)
    svg.polyline([(0, -0.26), (0, 0.2)], "#8b5a2b", 0.035)
    svg.polygon([(-0.06, 0.18), (0, 0.3), (0.06, 0.18)], POISON, OUTLINE, 0.02)
    svg.polygon([(-0.06, -0.3), (0, -0.22), (0.06, -0.3), (0, -0.2)], "#e8e2d0", OUTLINE, 0.015)


def poison_cloud(svg):
    g = svg.gradient("poison", [(0, POISON, 0.75), (0.7, "#5f9a2f", 0.45), (1, "#5f9a2f", 0)], radial=True)
    for c, r in [((-0.35, -0.05), 0.45), ((0.3, 0.0), 0.5), ((0, 0.25), 0.45), ((0, -0.2), 0.5)]:
        svg.circle(c, r, g)
    for c in [(-0.3, 0.1), (0.25, 0.25), (0.1, -0.25)]:
        svg.circle(c, 0.06, "#d8f5a0", None, 0, 0.8)


def blast(svg, size):
    glow(svg, "blast", (0, 0), size * 0.5, size * 0.5, BLAST, 0.9)
    glow(svg, "core", (0, 0), size * 0.25, size * 0.25, "#ffe36b", 0.95)


def banner(svg):
    svg.rect(-0.05, -1.2, 0.05, 1.2, TIMBER, OUTLINE, 0.03)
    svg.circle((0, 1.15), 0.08, "#c9a33a", OUTLINE, 0.02)
    svg.polygon([(0.05, 1.05), (0.7, 1.0), (0.55, 0.55), (0.7, 0.1), (0.05, 0.15)], "#8e1f1f", OUTLINE, 0.03)
    svg.circle((0.33, 0.6), 0.13, "#e8e2cc", OUTLINE, 0.02)
    svg.polygon([(0.24, 0.52), (0.33, 0.42), (0.42, 0.52)], "#e8e2cc", OUTLINE, 0.015)


def bridge_deck(svg):
    svg.rect(-2, -0.2, 2, 0.2, TIMBER, OUTLINE, 0.04)
    for x in [-1.5, -0.75, 0, 0.75, 1.5]:
        svg.polyline([(x, -0.18), (x, 0.18)], "#3e2a18", 0.04)
    svg.polyline([(-1.95, 0.1), (1.95, 0.1)], "#7a5836", 0.03)


def bridge_post(svg):
    svg.rect(-0.25, -1.5, 0.25, 1.5, "#4a3a2a", OUTLINE, 0.04)
    svg.rect(-0.3, 1.2, 0.3, 1.5, "#3a2e22", OUTLINE, 0.03)
    svg.circle((0, 0.9), 0.1, IRON, OUTLINE, 0.02)


def orc_spikes(svg):
    svg.rect(-0.9, -0.35, 0.9, -0.2, "#3a2e22", OUTLINE, 0.03)
    for i in range(6):
        x = -0.75 + i * 0.3
        svg.polygon([(x - 0.12, -0.22), (x, 0.33), (x + 0.12, -0.22)], "#aeb3bd", OUTLINE, 0.025)
        svg.polyline([(x - 0.03, -0.1), (x, 0.2)], "#e8ecf2", 0.015)
        svg.polygon([(x - 0.1, -0.22), (x, 0.0), (x + 0.1, -0.22)], "#7a2222", None, 0, 0.6)


def mud(svg, fill=False):
    svg.rect(-1, -0.5, 1, 0.5, "#5a4a32")
    svg.polyline([(-0.7, -0.2), (-0.3, -0.25)], "#4a3c28", 0.05)
    svg.polyline([(0.3, 0.05), (0.7, 0.0)], "#4a3c28", 0.04)
    if fill:
        return
    svg.rect(-1, 0.22, 1, 0.5, "#8a9a3c")
    svg.polyline([(-1, 0.485), (1, 0.485)], OUTLINE, 0.03)
    svg.polyline([(-1, 0.22), (1, 0.22)], "#6f7d30", 0.03)
    for x in [-0.8, -0.45, -0.1, 0.3, 0.65]:
        svg.polygon([(x, 0.45), (x + 0.06, 0.6), (x + 0.12, 0.45)], "#9aab44")


def pit_wall(svg):
    svg.rect(-2, -1.5, 2, 1.5, "#3a2e20")
    for x in [-1.6, -0.9, -0.2, 0.6, 1.3]:
        svg.polyline([(x, 1.4), (x + 0.1, -1.4)], "#2e2418", 0.06)
    svg.rect(-2, 1.2, 2, 1.5, "#4a3c28")


def main():
    for prefix, (rig, look, canvas, poses) in FAMILIES.items():
        family_frames(prefix, rig, look, canvas, poses)
    for key in ["Idle", "Run 1", "Run 2", "Light", "Hurt"]:
        bomb_on_back("Goblin Kamikaze " + key, key == "Light")
    write("Poison Arrow", 0.2, 0.6, poison_arrow)
    write("Poison Cloud", 1.8, 1.4, poison_cloud)
    write("Kamikaze Blast", 3.2, 3.2, lambda svg: blast(svg, 3.2))
    write("Orc Banner", 1.4, 2.4, banner)
    write("Orc Bridge Deck", 4, 0.4, bridge_deck)
    write("Orc Bridge Post", 0.6, 3, bridge_post)
    write("Orc Spikes", 1.8, 0.7, orc_spikes)
    write("Pit Wall", 4, 3, pit_wall)
    write("mud ground", 2, 1, mud)
    write("mud ground fill", 2, 1, lambda svg: mud(svg, True))


if __name__ == "__main__":
    main()
