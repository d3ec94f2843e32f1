"""The undead and frost family (chapter 6): the skeleton, the necromancer and the ice giant on the humanoid
rig, the skeletons it raises (rimed bones in blue grave cloth), the Grim Reaper with its scythe, the snow hedgehog drawn on its own, the spike, the bone pile and the ice floor.

Palette: bone #e8e2cc with dark sockets, necromancer robe deep teal #2e4a5a with a bone trim, the ice giant
frost blue #7fb8e0 with a pale crust and dark blue furs, the hedgehog snow white with ice-blue quills
#9fd4f0, the Reaper a black hooded robe over bone with a frost-blue blade; ice ground #bfe6f7 over a deep blue fill #4b7fa8.
Run from the repository root: python3 scripts/art/undead.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from characters import WALK1, WALK2, family_frames, write  # noqa: E402
from figure import OUTLINE, Look, Rig, STAND, figure, pose  # noqa: E402

BONE = "#e8e2cc"
SKELETON_RIG = Rig(head=0.16, torso=0.42, upper_arm=0.26, fore_arm=0.24, thigh=0.3, shin=0.3, limb=0.07,
                   body=0.2, feet=-0.7)
SKELETON = Look(skin=BONE, shirt="#cfc8ae", trousers="#bdb69c", boots="#a9a288", hair=BONE, belt="#6b5a3e",
                weapon="sabre", metal="#9aa0a8", mask="#3a3440")
NECRO_RIG = Rig(head=0.16, torso=0.46, upper_arm=0.26, fore_arm=0.24, thigh=0.32, shin=0.32, limb=0.12,
                body=0.3, feet=-0.75)
NECRO = Look(skin="#b8c4b0", shirt="#2e4a5a", trousers="#24394a", boots="#1d2a36", hair="#1d2a36", hat="hood",
             trim="#203545", mask="#1d2a36", weapon="sword", metal="#9fd4f0", handle="#4a3a2a", cape="#1f3341")
GIANT_RIG = Rig(head=0.26, torso=0.78, upper_arm=0.46, fore_arm=0.44, thigh=0.5, shin=0.5, limb=0.24,
                body=0.6, feet=-1.35)
GIANT = Look(skin="#7fb8e0", shirt="#2f4f7a", trousers="#3a5f8c", boots="#e8f4fb", hair="#e8f4fb",
             beard="#e8f4fb", weapon="axe", metal="#cfeaf8", handle="#5a4a3a", trim="#e8f4fb", reach=0.9)

# The skeletons the Reaper raises: bones rimed with frost, in the tatters of blue grave cloth.
RAISED = Look(skin="#d8e6ee", shirt="#5a7388", trousers="#4b6276", boots="#a9bccb", hair="#d8e6ee", belt="#34485a",
              weapon="sabre", metal="#b9d6e6", mask="#2a3a48")
REAPER_RIG = Rig(head=0.22, torso=0.7, upper_arm=0.4, fore_arm=0.38, thigh=0.42, shin=0.42, limb=0.22,
                 body=0.5, feet=-1.3)
REAPER = Look(skin=BONE, shirt="#1e1c26", trousers="#17151e", boots="#17151e", hair="#17151e", hat="hood",
              trim="#2a2733", mask="#0e0c12", weapon="scythe", metal="#b9d6e6", handle="#4a3a2a", cape="#121018")
FAMILIES = {
    "Skeleton": (SKELETON_RIG, SKELETON, (1.8, 1.6), {
        "Idle": pose(STAND, weapon=150),
        "Walk 1": WALK1, "Walk 2": WALK2,
        "Raise": pose(lean=-6, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(-30, 0), weapon=200),
        "Strike": pose(lean=20, fl=(45, 5), bl=(-30, -30), fa=(80, 85), ba=(-50, -20), weapon=85),
        "Rising": pose(lean=40, fl=(90, 0), bl=(-5, -90), fa=(60, 20), ba=(40, 10), weapon=120),
    }),
    "Necromancer": (NECRO_RIG, NECRO, (1.8, 1.8), {
        "Idle": pose(STAND, fa=(40, 90), weapon=90),
        "Walk 1": pose(WALK1, fa=(40, 90), weapon=90), "Walk 2": pose(WALK2, fa=(40, 90), weapon=90),
        "Raise": pose(lean=-6, fa=(150, 170), ba=(150, 170), weapon=170),
        "Cast": pose(lean=8, fa=(90, 90), ba=(-20, 10), weapon=80),
        "Summon": pose(lean=-2, fa=(120, 130), ba=(120, 130), weapon=130),
    }),
    "Raised Skeleton": (SKELETON_RIG, RAISED, (1.8, 1.6), {
        "Idle": pose(STAND, weapon=150),
        "Walk 1": WALK1, "Walk 2": WALK2,
        "Raise": pose(lean=-6, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(-30, 0), weapon=200),
        "Strike": pose(lean=20, fl=(45, 5), bl=(-30, -30), fa=(80, 85), ba=(-50, -20), weapon=85),
        "Rising": pose(lean=-4, fl=(10, 0), bl=(-10, 0), fa=(170, 175), ba=(160, 170), weapon=175),
    }),
    "Grim Reaper": (REAPER_RIG, REAPER, (3.4, 3.6), {
        "Idle": pose(STAND, fa=(60, 100), weapon=95, cape=10),
        "Glide 1": pose(lean=12, fl=(20, 10), bl=(-10, -20), fa=(140, 170), ba=(60, 90), weapon=150, cape=35),
        "Swing": pose(lean=22, fl=(35, 10), bl=(-20, -25), fa=(40, 20), ba=(20, 0), weapon=-10, cape=40),
        "Cast": pose(lean=-8, fl=(15, 0), bl=(-15, -5), fa=(160, 175), ba=(150, 170), weapon=175, cape=20),
        "Sink": pose(lean=30, fl=(60, 40), bl=(40, 30), fa=(100, 130), ba=(90, 120), weapon=120, cape=60),
    }),
    "Ice Giant": (GIANT_RIG, GIANT, (3.0, 3.0), {
        "Idle": pose(STAND, weapon=150),
        "Walk 1": pose(WALK1, weapon=140), "Walk 2": pose(WALK2, weapon=150),
        "Raise": pose(lean=-10, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(160, 185), weapon=195),
        "Strike": pose(lean=25, fl=(45, 5), bl=(-30, -30), fa=(80, 95), ba=(60, 80), weapon=90),
    }),
}


def hedgehog(svg, quills=0.0, lying=False, step=0):
    """A round snow hedgehog 1.4 x 1.0 facing right; `quills` raises the back spikes (0 to 1)."""
    base = -0.5
    cy = base + (0.22 if lying else 0.36)
    ry = 0.2 if lying else 0.32
    for i in range(9):
        a = 0.35 + i * 0.3
        import math
        x0, y0 = -0.1 + 0.5 * math.cos(a + 0.4), cy + ry * math.sin(a + 0.4) * 0.9
        length = 0.22 + 0.16 * quills
        tip = (x0 + length * math.cos(a + 0.4), y0 + length * math.sin(a + 0.4))
        svg.polygon([(x0 - 0.05, y0), tip, (x0 + 0.05, y0 - 0.02)], "#9fd4f0", OUTLINE, 0.025)
    svg.ellipse((-0.05, cy), 0.5, ry, "#f4f8fb", OUTLINE, 0.035)
    svg.ellipse((-0.1, cy + ry * 0.4), 0.32, ry * 0.35, "#ffffff")
    svg.ellipse((0.42, cy - 0.05), 0.16, 0.12, "#d8c8b8", OUTLINE, 0.03)
    svg.circle((0.56, cy - 0.04), 0.035, OUTLINE)
    if lying:
        svg.polyline([(0.33, cy + 0.02), (0.4, cy - 0.03)], OUTLINE, 0.02)
    else:
        svg.circle((0.38, cy + 0.02), 0.03, OUTLINE)
        for dx in (-0.3, 0.2):
            off = 0.04 * (step if dx > 0 else -step)
            svg.rect(dx + off - 0.05, base + 0.02, dx + off + 0.05, cy - ry + 0.04, "#d8c8b8", OUTLINE, 0.025)


def main():
    for prefix, (rig, look, canvas, poses) in FAMILIES.items():
        family_frames(prefix, rig, look, canvas, poses)
    frames = {"Idle": dict(), "Walk 1": dict(step=1), "Walk 2": dict(step=-1), "Bristle": dict(quills=0.6),
              "Shoot": dict(quills=1.0), "Dead": dict(lying=True)}
    for name, kw in frames.items():
        write("Snow Hedgehog " + name, 1.4, 1.0, lambda svg, kw=kw: hedgehog(svg, **kw))
    write("Snow Spike", 0.2, 0.5, lambda svg: svg.polygon([(-0.07, -0.22), (0, 0.24), (0.07, -0.22)], "#9fd4f0",
                                                          OUTLINE, 0.025))

    def pile(svg):
        for c, rx, ry in [((-0.3, -0.12), 0.26, 0.1), ((0.25, -0.14), 0.3, 0.09), ((0, -0.02), 0.22, 0.1)]:
            svg.ellipse(c, rx, ry, BONE, OUTLINE, 0.03)
        svg.circle((0.05, 0.06), 0.13, BONE, OUTLINE, 0.03)
        svg.circle((0.09, 0.07), 0.03, "#3a3440")
    write("Bone Pile", 1.2, 0.5, pile)

    def ice(svg, fill=False):
        if fill:
            svg.rect(-1, -0.5, 1, 0.5, "#4b7fa8")
            svg.polyline([(-0.7, 0.2), (-0.3, -0.1)], "#6f9fc4", 0.04)
            svg.polyline([(0.3, 0.3), (0.7, -0.2)], "#6f9fc4", 0.04)
            return
        svg.rect(-1, -0.5, 1, 0.5, "#4b7fa8")
        svg.rect(-1, 0.1, 1, 0.5, "#bfe6f7", OUTLINE, 0.03)
        svg.polyline([(-0.8, 0.4), (-0.4, 0.4)], "#ffffff", 0.05)
        svg.polyline([(0.2, 0.35), (0.7, 0.35)], "#ffffff", 0.04)
    write("ice ground", 2, 1, ice)
    write("ice ground fill", 2, 1, lambda svg: ice(svg, True))


if __name__ == "__main__":
    main()
