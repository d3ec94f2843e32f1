"""The drakes and their queen (chapter 2): one rig of body, tail, four legs, neck, head and wings, a look per
kind and a table of poses by frame name. Every drake faces right; the game mirrors it.

Palette: fire drake ember red #c2412b with an orange belly, ice drake frost blue #4f8fd0 with a pale belly,
rock drake slate #6e675f with ochre plates, Moreth violet #7b3f8c with gold horns; the breath balls are
fire orange #ff7a1a and ice #a8e4ff.
Run from the repository root: python3 scripts/art/drakes.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import OUTLINE  # noqa: E402
from svg import Svg, darker, lighter  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")


class Look:
    def __init__(self, skin, belly, horn, wing=0.0, spikes=False, breath=None):
        self.skin, self.belly, self.horn = skin, belly, horn
        self.wing, self.spikes, self.breath = wing, spikes, breath


FIRE = Look("#c2412b", "#f2a03a", "#3a2a22", wing=0.35, breath="#ff7a1a")
ICE = Look("#4f8fd0", "#d4ecff", "#2a3550", wing=0.35, breath="#a8e4ff")
ROCK = Look("#6e675f", "#c9a25a", "#2e2a26", spikes=True)
QUEEN = Look("#7b3f8c", "#e3b8e8", "#e0b13a", wing=1.0, spikes=True)

# A pose: body tilt (degrees), head raise, jaw opening, leg swing (front, back), lift off the ground, wing
# lift (-1 down to 1 up), breath puff, lying (dead).
POSES = {
    "Idle": dict(),
    "Idle 1": dict(),
    "Idle 2": dict(head=0.04, wing=0.2),
    "Walk 1": dict(legs=(25, -20)),
    "Walk 2": dict(legs=(-20, 25), lift=0.02),
    "Run 1": dict(legs=(35, -30), tilt=-4),
    "Run 2": dict(legs=(-30, 35), tilt=-4, lift=0.04),
    "Inhale": dict(head=0.12, tilt=6),
    "Breath": dict(head=-0.02, jaw=0.6, puff=1),
    "Breath Fire": dict(jaw=0.7, puff=1),
    "Breath Ice": dict(jaw=0.7, puff=1, ice=True),
    "Rear": dict(head=0.18, tilt=14, jaw=0.3),
    "Bite": dict(head=-0.12, tilt=-8, jaw=0.9, legs=(20, -10)),
    "Hurt": dict(head=0.08, tilt=10, jaw=0.4),
    "Fly 1": dict(legs=(40, 40), lift=0.1, wing=1),
    "Fly 2": dict(legs=(40, 40), lift=0.06, wing=-0.7),
    "Falling": dict(tilt=-25, head=-0.1, jaw=0.3, legs=(50, 50)),
    "Dead": dict(lying=True),
}


def rot(p, a, c=(0, 0)):
    r = math.radians(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(r) - y * math.sin(r), c[1] + x * math.sin(r) + y * math.cos(r))


def drake(s, look, p, w, h):
    """Draws in a unit rig 1.5 x 1.2 scaled to the canvas; the feet at the bottom."""
    k = min(w / 1.5, h / 1.2)
    tilt, lift = p.get("tilt", 0), p.get("lift", 0)
    lying = p.get("lying", False)
    base = -h / 2 + (0.02 if lying else 0.33 * k) + lift * k
    centre = (-0.05 * k, base + (0.12 if lying else 0.18) * k)

    def at(x, y):
        q = (centre[0] + x * k, centre[1] + y * k * (0.6 if lying else 1))
        return rot(q, tilt, centre)

    line = 0.045 * k
    # Wings behind the body.
    if look.wing:
        up = p.get("wing", 0.3)
        span = look.wing
        root = at(-0.05, 0.18)
        tip = at(-0.2 - 0.25 * span, 0.35 + 0.5 * span * (0.3 + up))
        back = at(-0.45 - 0.1 * span, 0.2 + 0.2 * span * up)
        s.polygon([root, tip, back, at(-0.25, 0.12)], darker(look.skin, 0.25), OUTLINE, line)
        s.polyline([root, tip], lighter(look.skin, 0.15), line * 0.6)
    # Tail.
    s.polygon([at(-0.3, 0.08), at(-0.72, 0.02 + 0.05 * math.sin(tilt)), at(-0.75, -0.02), at(-0.3, -0.1)],
              look.skin, OUTLINE, line)
    # Legs: a back pair and a front pair, swung from the hip.
    fl, bl = p.get("legs", (8, -6))
    for x, swing, shade in ((-0.22, bl, 0.2), (0.2, fl, 0.2), (-0.16, -bl * 0.5, 0), (0.26, -fl * 0.5, 0)):
        hip = at(x, -0.08)
        foot = rot((hip[0], hip[1] - 0.3 * k), swing, hip) if not lying else at(x + 0.15, -0.18)
        s.polyline([hip, foot], darker(look.skin, shade + 0.1), 0.11 * k)
        s.polyline([foot, (foot[0] + 0.06 * k, foot[1])], OUTLINE, 0.05 * k)
    # Body with its belly.
    body = [at(0.42 * math.cos(math.radians(a)), 0.24 * math.sin(math.radians(a))) for a in range(0, 360, 20)]
    s.polygon(body, look.skin, OUTLINE, line)
    belly = [at(0.3 * math.cos(math.radians(a)), -0.04 + 0.12 * math.sin(math.radians(a)))
             for a in range(180, 361, 20)]
    s.polygon(belly, look.belly)
    if look.spikes:
        for x in (-0.25, -0.1, 0.05, 0.2):
            s.polygon([at(x - 0.06, 0.2), at(x, 0.34), at(x + 0.06, 0.2)], look.belly, OUTLINE, line * 0.7)
    # Neck and head.
    raise_ = p.get("head", 0)
    neck0, neck1 = at(0.3, 0.08), at(0.48, 0.28 + raise_)
    s.polyline([neck0, neck1], look.skin, 0.17 * k)
    jaw = p.get("jaw", 0)
    hc = (neck1[0] + 0.1 * k, neck1[1] + 0.02 * k)
    skull = [(hc[0] - 0.12 * k, hc[1] + 0.06 * k), (hc[0] + 0.18 * k, hc[1] + 0.04 * k),
             (hc[0] + 0.2 * k, hc[1] - 0.02 * k), (hc[0] - 0.1 * k, hc[1] - 0.05 * k)]
    jaw_pts = [(hc[0] - 0.1 * k, hc[1] - 0.04 * k), (hc[0] + 0.17 * k, hc[1] - (0.04 + 0.1 * jaw) * k),
               (hc[0] + 0.12 * k, hc[1] - (0.08 + 0.1 * jaw) * k), (hc[0] - 0.08 * k, hc[1] - 0.08 * k)]
    s.polygon(jaw_pts, darker(look.skin, 0.15), OUTLINE, line)
    s.polygon(skull, look.skin, OUTLINE, line)
    s.polygon([(hc[0] - 0.08 * k, hc[1] + 0.05 * k), (hc[0] - 0.2 * k, hc[1] + 0.16 * k),
               (hc[0] - 0.02 * k, hc[1] + 0.06 * k)], look.horn, OUTLINE, line * 0.6)
    eye = (hc[0] + 0.02 * k, hc[1] + 0.02 * k)
    if lying:
        s.polyline([(eye[0] - 0.025 * k, eye[1]), (eye[0] + 0.025 * k, eye[1])], OUTLINE, 0.02 * k)
    else:
        s.circle(eye, 0.025 * k, "#fff3c4", OUTLINE, 0.01 * k)
    # The breath leaving the mouth.
    if p.get("puff"):
        colour = ICE.breath if p.get("ice") else (look.breath or FIRE.breath)
        mouth = (hc[0] + 0.24 * k, hc[1] - 0.06 * k)
        for i, r in enumerate((0.06, 0.045, 0.03)):
            s.circle((mouth[0] + 0.05 * k * i, mouth[1]), r * k, lighter(colour, 0.2 * i), OUTLINE, 0.01 * k,
                     opacity=0.9)


def ball(s, colour, phase):
    g = s.gradient("core", [(0, lighter(colour, 0.7), 1), (0.6, colour, 1), (1, darker(colour, 0.3), 1)],
                   radial=True)
    s.circle((0, 0.03 * phase), 0.17, g, OUTLINE, 0.03)
    # A short trail below: the ball flies along its up axis.
    s.polygon([(-0.1, -0.05), (0, -0.22 + 0.03 * phase), (0.1, -0.05)], colour, opacity=0.7)


KINDS = [
    ("Fire Drake", FIRE, 1.5, 1.2, ["Idle", "Walk 1", "Walk 2", "Inhale", "Breath", "Falling", "Dead"]),
    ("Ice Drake", ICE, 1.5, 1.2, ["Idle", "Walk 1", "Walk 2", "Inhale", "Breath", "Falling", "Dead"]),
    ("Rock Drake", ROCK, 1.9, 1.4, ["Idle", "Walk 1", "Walk 2", "Rear", "Bite", "Hurt", "Falling", "Dead"]),
    ("Moreth", QUEEN, 3.4, 2.6, ["Idle 1", "Idle 2", "Run 1", "Run 2", "Breath Fire", "Breath Ice", "Fly 1",
                                 "Fly 2", "Falling", "Dead"]),
]


def main():
    for name, look, w, h, poses in KINDS:
        for pose in poses:
            s = Svg(w, h)
            drake(s, look, POSES[pose], w, h)
            s.save(os.path.join(OUT, "%s %s.svg" % (name, pose)))
    for name, colour in (("Fireball", FIRE.breath), ("Iceball", ICE.breath)):
        for phase in (1, 2):
            s = Svg(0.45, 0.45)
            ball(s, colour, phase)
            s.save(os.path.join(OUT, "%s %d.svg" % (name, phase)))


if __name__ == "__main__":
    main()
