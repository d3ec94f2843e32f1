"""The pirates of chapter 3 and what they fire and throw: one SVG per animation frame in content/sprites/.

Palette: the crew wears navy coats #2d3f63 with white-and-red cloth; the looter a red bandana, the
gunslinger a teal one, the firebug an orange one, the captain a black hat with gold trim. Iron #3a3d45 for
guns and the cannon, lit fuses #ffd34a, the bomb's blast orange #ff7a1a.
Run from the repository root: python3 scripts/art/pirates.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from characters import BANDIT_RIG, CHIEF_RIG, WALK1, WALK2, family_frames, glow, write  # noqa: E402
from figure import Look, OUTLINE, STAND, pose  # noqa: E402

NAVY, IRON, FUSE, BLAST = "#2d3f63", "#3a3d45", "#ffd34a", "#ff7a1a"

LOOTER = Look(skin="#d9a173", shirt=NAVY, trousers="#e8e2d0", boots="#2e2620", hair="#2b1d14", hat="bandana",
              trim="#c8323a", weapon="sabre", metal="#c9ccd4")
GUNSLINGER = Look(skin="#c99068", shirt=NAVY, trousers="#4d3b2d", boots="#2e2620", hair="#1d1922",
                  hat="bandana", trim="#2a9a8f", weapon="dagger", metal=IRON, handle="#5a3a22")
FIREBUG = Look(skin="#d9a173", shirt="#5a3a2a", trousers="#e8e2d0", boots="#2e2620", hair="#7a3b16",
               hat="bandana", trim="#f08a24", weapon=None)
CAPTAIN = Look(skin="#d09367", shirt="#1f2a45", trousers="#2a2433", boots="#1d1922", hair="#1d1922",
               beard="#1d1922", hat="helm", trim="#e0b13a", weapon="sabre", weapon2="dagger", metal="#b9c0cc",
               cape="#7c1f28", reach=0.8)

FAMILIES = {
    "Pirate Looter": (BANDIT_RIG, LOOTER, (2.2, 1.8), {
        "Idle": STAND,
        "Walk 1": WALK1, "Walk 2": WALK2,
        "Raise": pose(lean=-6, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(-30, 0), weapon=200),
        "Strike": pose(lean=20, fl=(45, 5), bl=(-30, -30), fa=(80, 85), ba=(-50, -20), weapon=85, reach=1.2),
    }),
    "Pirate Gunslinger": (BANDIT_RIG, GUNSLINGER, (2.0, 1.8), {
        "Idle": pose(STAND, weapon=150),
        "Walk 1": pose(WALK1, weapon=150), "Walk 2": pose(WALK2, weapon=150),
        "Aim": pose(lean=-2, fl=(20, 0), bl=(-20, -8), fa=(90, 90), ba=(-20, 20), weapon=90),
        "Fire": pose(lean=-6, fl=(20, 0), bl=(-20, -8), fa=(100, 100), ba=(-20, 20), weapon=100),
    }),
    "Pirate Firebug": (BANDIT_RIG, FIREBUG, (2.0, 1.8), {
        "Idle": pose(STAND, weapon=None),
        "Walk 1": pose(WALK1, weapon=None), "Walk 2": pose(WALK2, weapon=None),
        "Wind Up": pose(lean=-10, fl=(25, 0), bl=(-25, -10), fa=(170, 200), ba=(-30, 0), weapon=None),
        "Throw": pose(lean=18, fl=(45, 5), bl=(-30, -30), fa=(60, 70), ba=(-50, -20), weapon=None),
    }),
    "Pirate Captain": (CHIEF_RIG, CAPTAIN, (3.6, 3.8), {
        "Idle": pose(STAND, fa=(25, 60), ba=(10, 50), weapon=150, weapon2=150),
        "Pistol": pose(lean=-2, fl=(20, 0), bl=(-20, -8), fa=(25, 60), ba=(90, 90), weapon=150, weapon2=90),
        "Charge 1": pose(lean=30, fl=(60, 10), bl=(-40, -70), fa=(90, 95), ba=(-20, 20), weapon=95, weapon2=150),
        "Charge 2": pose(lean=30, fl=(-10, -40), bl=(40, 0), fa=(80, 85), ba=(-10, 30), weapon=85, weapon2=150),
    }),
}


def sprite(name, w, h):
    def register(fn):
        write(name, w, h, fn)
        return fn
    return register


def cannon(s, recoil):
    x = -0.12 * recoil
    s.polygon([(-0.55 + x, 0.0), (0.6 + x, 0.18), (0.6 + x, -0.08), (-0.55 + x, -0.22)], IRON, OUTLINE, 0.05)
    s.polyline([(-0.45 + x, 0.02), (0.55 + x, 0.14)], "#6a6f7a", 0.04)
    s.circle((0.62 + x, 0.05), 0.12, "#22242a", OUTLINE, 0.04)
    s.rect(-0.6, -0.5, 0.3, -0.22, "#a8703a", OUTLINE, 0.04, 0.03)
    for cx in (-0.4, 0.15):
        s.circle((cx, -0.45), 0.17, "#6e4424", OUTLINE, 0.04)
        s.circle((cx, -0.45), 0.05, IRON)
    if recoil:
        glow(s, "flash", (0.85, 0.06), 0.22, 0.16, FUSE, 0.9)


def main():
    for prefix, (rig, look, canvas, poses) in FAMILIES.items():
        family_frames(prefix, rig, look, canvas, poses)
    sprite("Pirate Cannon Idle", 1.5, 1.1)(lambda s: cannon(s, 0))
    sprite("Pirate Cannon Fire", 1.5, 1.1)(lambda s: cannon(s, 1))
    sprite("Pirate Cannon Broken", 1.5, 1.1)(lambda s: (
        s.rect(-0.6, -0.5, 0.3, -0.3, "#6e4424", OUTLINE, 0.04, 0.03),
        s.polygon([(-0.5, -0.3), (0.5, -0.2), (0.45, -0.42), (-0.5, -0.5)], IRON, OUTLINE, 0.05)))
    sprite("Cannon Ball", 0.4, 0.4)(lambda s: (s.circle((0, 0), 0.17, "#22242a", OUTLINE, 0.03),
                                               s.circle((-0.05, 0.06), 0.05, "#6a6f7a")))
    sprite("Pistol Bullet", 0.2, 0.3)(lambda s: (s.ellipse((0, 0), 0.05, 0.11, "#d8c07a", OUTLINE, 0.02),))
    sprite("Muzzle Flash", 0.5, 0.5)(lambda s: glow(s, "muzzle", (0, 0), 0.24, 0.24, FUSE, 0.95))

    def bomb(s, lit):
        s.circle((0, -0.04), 0.15, "#22242a", OUTLINE, 0.03)
        s.circle((-0.05, 0.01), 0.04, "#6a6f7a")
        s.polyline([(0.05, 0.1), (0.1, 0.18)], "#c8b48a", 0.03)
        if lit:
            glow(s, "spark", (0.1, 0.18), 0.09, 0.09, FUSE, 1.0)
    sprite("Firebug Bomb", 0.4, 0.4)(lambda s: bomb(s, False))
    sprite("Firebug Bomb Lit", 0.4, 0.4)(lambda s: bomb(s, True))
    sprite("Fuse Spark", 0.2, 0.2)(lambda s: glow(s, "spark", (0, 0), 0.09, 0.09, FUSE, 1.0))

    def blast(s):
        glow(s, "blast", (0, 0), 1.2, 1.2, BLAST, 0.85)
        pts = []
        for i in range(16):
            r = 0.95 if i % 2 == 0 else 0.6
            a = math.radians(i * 22.5)
            pts.append((r * math.cos(a), r * math.sin(a)))
        s.polygon(pts, FUSE, None, 0, 0.7)
    sprite("Bomb Blast", 2.4, 2.4)(blast)

    def map_piece(s):
        s.polygon([(-0.3, -0.22), (0.28, -0.26), (0.32, 0.22), (-0.26, 0.26)], "#e8d8a8", OUTLINE, 0.03)
        s.polyline([(-0.18, -0.1), (0.0, 0.05), (0.15, -0.05)], "#a8703a", 0.025)
        s.polyline([(0.1, 0.1), (0.2, 0.0)], "#c8323a", 0.03)
        s.polyline([(0.2, 0.1), (0.1, 0.0)], "#c8323a", 0.03)
    sprite("Pirate Map Piece", 0.7, 0.6)(map_piece)

    def ship(s):
        # A far ship: pale, no outline, behind the play plane.
        s.polygon([(-1.4, -0.4), (1.5, -0.4), (1.1, -0.8), (-1.1, -0.8)], "#9aa6b8")
        s.polyline([(0, -0.4), (0, 1.0)], "#8a94a6", 0.05)
        s.polygon([(0.05, 0.95), (0.9, 0.1), (0.05, 0.0)], "#e4e8ee")
        s.polygon([(-0.05, 0.85), (-0.8, 0.05), (-0.05, 0.0)], "#d4dae4")
        s.polygon([(0, 1.0), (0.3, 0.92), (0, 0.85)], "#c8a0a0")
    sprite("Elven Ship", 3.2, 2.2)(ship)

    def flag(s):
        s.polyline([(-0.3, -1.0), (-0.3, 0.95)], "#6e4424", 0.06)
        s.polygon([(-0.27, 0.9), (0.38, 0.72), (0.3, 0.42), (-0.27, 0.35)], "#f4f1e8", OUTLINE, 0.03)
    sprite("Parley Flag", 0.8, 2)(flag)


if __name__ == "__main__":
    main()
