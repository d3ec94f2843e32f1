"""The forest (chapter 4): the gray wolf, the spiders (hunter, web spinner, trapmaker and Zorkog, their
mother) and the chapter's hazards. One spider rig (abdomen, head, eight legs, fangs) with a look per kind and a
table of poses by frame name; every creature faces right, the game mirrors it.

Palette: the forest's moss green #4e7a3a and bark #5a4632; wolf grey #8a8f98 with a pale belly; hunter rust
#a8552e with black stripes; web spinner violet-grey #6c5a7a with a pale spinneret; trapmaker ochre #b08a3a;
Zorkog black-green #2f3a2a with a red hourglass; webs and silk off-white #ececf2.
Run from the repository root: python3 scripts/art/forest.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import OUTLINE  # noqa: E402
from svg import Svg, darker, lighter  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
SILK = "#ececf2"


class Spider:
    def __init__(self, body, mark, legs, eye="#e8453c", spinneret=None):
        self.body, self.mark, self.legs, self.eye, self.spinneret = body, mark, legs, eye, spinneret


HUNTER = Spider("#a8552e", "#2a1c16", "#6e3620")
SPINNER = Spider("#6c5a7a", "#d9cfe6", "#46384f", spinneret=SILK)
TRAPMAKER = Spider("#b08a3a", "#5a4420", "#7a5c24")
ZORKOG = Spider("#2f3a2a", "#c2302a", "#1f271c", eye="#f2c14e")

# A spider pose: leg phase (walk), body lift, fangs open, rear-up (attack), lying on its back (dead).
SPIDER_POSES = {
    "Idle": dict(),
    "Prep": dict(lift=0.05, fangs=0.3),
    "Idle 1": dict(phase=0.3),
    "Idle 2": dict(phase=-0.3, lift=0.02),
    "Walk 1": dict(phase=1),
    "Walk 2": dict(phase=-1, lift=0.03),
    "Raise": dict(rear=18, fangs=0.6),
    "Strike": dict(rear=-6, fangs=1, lunge=0.1),
    "Webshoot 1": dict(rear=12, fangs=0.5),
    "Webshoot 2": dict(rear=20, fangs=1, silk=True),
    "Falling": dict(rear=30, phase=0.6),
    "Dead": dict(dead=True),
}


def rot(p, a, c=(0, 0)):
    r = math.radians(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(r) - y * math.sin(r), c[1] + x * math.sin(r) + y * math.cos(r))


def spider(s, look, p, w, h):
    k = min(w / 1.6, h / 0.8)  # the rig is drawn for a 1.6 x 0.8 canvas and scaled
    ground = -h / 2 + 0.02 * k
    dead = p.get("dead", False)
    lift, rear, lunge = p.get("lift", 0) * k, p.get("rear", 0), p.get("lunge", 0) * k
    cy = ground + 0.34 * k + lift
    centre = (lunge, cy if not dead else ground + 0.2 * k)
    line = 0.035 * k

    def at(x, y):
        q = (centre[0] + x * k, centre[1] + y * k)
        return rot(q, rear, centre) if not dead else q

    # Legs: four a side, the far ones darker; each a hip, knee and foot.
    phase = p.get("phase", 0)
    for side, colour in ((1, darker(look.legs, 0.25)), (0, look.legs)):
        for i in range(4):
            hip = at(0.12 - i * 0.1, 0.0)
            swing = (0.08 if (i + side) % 2 else -0.08) * phase * k
            spread = (0.5 - i * 0.28) * k
            if dead:
                knee = (hip[0] + spread * 0.5, hip[1] + 0.3 * k)
                foot = (hip[0] + spread * 0.7, hip[1] + 0.45 * k)
            else:
                knee = (hip[0] + spread * 0.6 + swing, cy + 0.18 * k)
                foot = (hip[0] + spread + swing * 1.5, ground)
            s.polyline([hip, knee, foot], OUTLINE, line * 2.2)
            s.polyline([hip, knee, foot], colour, line * 1.2)
    # Abdomen behind, cephalothorax ahead.
    abd = at(-0.32, 0.06)
    s.ellipse(abd, 0.34 * k, 0.24 * k, look.body, OUTLINE, line)
    s.ellipse((abd[0] - 0.05 * k, abd[1] + 0.08 * k), 0.14 * k, 0.06 * k, lighter(look.body, 0.25))
    s.polygon([(abd[0] - 0.06 * k, abd[1] + 0.1 * k), (abd[0] + 0.06 * k, abd[1] + 0.1 * k),
               (abd[0], abd[1] - 0.02 * k)], look.mark)
    s.polygon([(abd[0] - 0.06 * k, abd[1] - 0.14 * k), (abd[0] + 0.06 * k, abd[1] - 0.14 * k),
               (abd[0], abd[1] - 0.02 * k)], look.mark)
    if look.spinneret:
        s.circle(at(-0.64, 0.02), 0.05 * k, look.spinneret, OUTLINE, line * 0.7)
    head = at(0.16, 0.02)
    s.ellipse(head, 0.2 * k, 0.16 * k, lighter(look.body, 0.08), OUTLINE, line)
    for dx, dy in ((0.08, 0.06), (0.13, 0.03), (0.04, 0.08)):
        s.circle(at(0.16 + dx, 0.02 + dy), 0.028 * k, look.eye if not dead else OUTLINE)
    fangs = p.get("fangs", 0)
    for dy in (-0.04, -0.1):
        base = at(0.32, dy + 0.02)
        tip = at(0.4 + 0.04 * fangs, dy - 0.08 - 0.04 * fangs)
        s.polyline([base, tip], OUTLINE, line * 1.6)
        s.polyline([base, tip], "#e8e0d0", line * 0.7)
    if p.get("silk"):
        mouth = at(0.42, -0.04)
        s.polyline([mouth, (w / 2 - 0.02, mouth[1] + 0.04 * k)], SILK, line * 1.2)


# ---- the gray wolf --------------------------------------------------------------------------------------

WOLF, WOLF_BELLY = "#8a8f98", "#d8dade"
WOLF_POSES = {
    "Idle": dict(),
    "Walk 1": dict(legs=(22, -18)),
    "Walk 2": dict(legs=(-18, 22), lift=0.02),
    "Raise": dict(tilt=10, jaw=0.5, legs=(-25, 20)),
    "Strike": dict(tilt=-8, jaw=1, legs=(35, -35), lift=0.06),
    "Falling": dict(tilt=25, legs=(40, 40)),
    "Dead": dict(dead=True),
}


def wolf(s, p, w, h):
    ground = -h / 2 + 0.02
    line = 0.035
    if p.get("dead"):
        s.ellipse((0, ground + 0.16), 0.6, 0.16, WOLF, OUTLINE, line)
        s.ellipse((0.62, ground + 0.14), 0.16, 0.11, WOLF, OUTLINE, line)
        for x in (-0.3, 0.3):
            s.polyline([(x, ground + 0.28), (x + 0.12, ground + 0.42)], OUTLINE, 0.07)
        s.polyline([(-0.6, ground + 0.16), (-0.85, ground + 0.1)], WOLF, 0.08)
        return
    lift, tilt = p.get("lift", 0), p.get("tilt", 0)
    c = (0, ground + 0.46 + lift)

    def at(x, y):
        return rot((c[0] + x, c[1] + y), tilt, c)

    front, back = p.get("legs", (0, 0))
    for x, a in ((0.38, front), (-0.38, back), (0.26, -front), (-0.5, -back)):
        hip = at(x, -0.05)
        foot = rot((hip[0], ground), a, hip)
        foot = (foot[0], max(ground, foot[1]))
        s.polyline([hip, foot], OUTLINE, 0.13)
        s.polyline([hip, foot], darker(WOLF, 0.15), 0.07)
    s.polyline([at(-0.52, 0.08), at(-0.78, 0.16), at(-0.86, 0.02)], OUTLINE, 0.14)
    s.polyline([at(-0.52, 0.08), at(-0.78, 0.16), at(-0.86, 0.02)], WOLF, 0.08)
    s.ellipse(at(0, 0.04), 0.56, 0.2, WOLF, OUTLINE, line)
    s.ellipse(at(0.05, -0.06), 0.36, 0.08, WOLF_BELLY)
    head = at(0.56, 0.2)
    s.ellipse(head, 0.2, 0.15, WOLF, OUTLINE, line)
    jaw = p.get("jaw", 0)
    s.polygon([at(0.66, 0.24), at(0.88, 0.18 + 0.02 * jaw), at(0.88, 0.12), at(0.66, 0.14)], WOLF, OUTLINE, line)
    s.polygon([at(0.66, 0.12), at(0.86, 0.08 - 0.06 * jaw), at(0.66, 0.06)], WOLF_BELLY, OUTLINE, line)
    s.polygon([at(0.48, 0.3), at(0.52, 0.44), at(0.6, 0.31)], darker(WOLF, 0.3), OUTLINE, line * 0.8)
    s.circle(at(0.62, 0.24), 0.025, "#f2c14e")


# ---- hazards and silk -----------------------------------------------------------------------------------


def props():
    out = {}

    def sprite(name, w, h):
        def register(fn):
            out[name] = (w, h, fn)
            return fn
        return register

    @sprite("Axe Beam", 1.2, 0.3)
    def beam(s):
        s.rect(-0.58, -0.13, 0.58, 0.13, "#5a4632", OUTLINE, 0.04, radius=0.03)
        s.rect(-0.5, 0.02, 0.5, 0.08, lighter("#5a4632", 0.2))

    @sprite("Axe Chain", 0.12, 3.4)
    def chain(s):
        for i in range(17):
            y = 1.6 - i * 0.2
            s.ellipse((0, y), 0.04, 0.09, None, "#8c94a3", 0.025)

    @sprite("Swing Axe Blade", 1.2, 0.8)
    def blade(s):
        s.rect(-0.05, -0.1, 0.05, 0.4, "#6e4424", OUTLINE, 0.03)
        s.path("M 10 20 Q 60 -10 110 20 L 90 70 Q 60 50 30 70 Z", "#c9ced8", OUTLINE, 0.04)
        s.path("M 22 26 Q 60 4 98 26", None, "#ffffff", 0.03)

    @sprite("Slime", 3, 0.35)
    def slime(s):
        s.path("M 0 35 Q 20 5 60 12 Q 100 0 150 10 Q 210 2 250 12 Q 285 8 300 35 Z", "#4f9a34", OUTLINE, 0.03)
        for x, y, r in ((-0.9, 0.02, 0.05), (0.1, 0.06, 0.04), (0.8, 0.0, 0.06)):
            s.circle((x, y), r, "#9be06a")

    @sprite("Spider Web Shot", 0.5, 0.5)
    def shot(s):
        for a in range(0, 360, 45):
            s.polyline([(0, 0), rot((0.22, 0), a)], SILK, 0.025)
        for r in (0.08, 0.15, 0.21):
            s.polygon([rot((r, 0), a) for a in range(0, 360, 45)], None, SILK, 0.02)

    @sprite("Trapmaker Web", 2.4, 1.6)
    def web(s):
        hub = (0, 0.1)
        for a in range(0, 360, 30):
            s.polyline([hub, rot((1.3, 0), a, (0, 0))], SILK, 0.02, opacity=0.8)
        for r in (0.2, 0.4, 0.6, 0.75):
            s.polygon([rot((r * 1.4, 0), a) for a in range(0, 360, 30)], None, SILK, 0.015, opacity=0.7)

    @sprite("Web Slammer", 1.4, 1)
    def slammer(s):
        s.ellipse((0, 0), 0.66, 0.46, "#d8d6e0", OUTLINE, 0.04)
        for y in (-0.25, 0, 0.25):
            s.path("M 10 %.0f Q 70 %.0f 130 %.0f" % (50 - y * 100, 50 - y * 100 - 18, 50 - y * 100), None,
                   "#a9a6b8", 0.03)
        s.polyline([(0, 0.46), (0, 0.5)], SILK, 0.03)

    @sprite("Web Wall", 1, 1)
    def wall(s):
        s.rect(-0.5, -0.5, 0.5, 0.5, "#3b4a30", opacity=0.5)
        for x in (-0.35, 0, 0.35):
            s.polyline([(x, -0.5), (x + 0.1, 0.5)], SILK, 0.04)
        for y in (-0.3, 0.1, 0.4):
            s.polyline([(-0.5, y), (0.5, y + 0.08)], SILK, 0.03)

    # The parallax layers behind the play plane: pale, no outline; the foreground ferns faint.
    @sprite("forest sky", 26, 22)
    def sky(s):
        s.gradient("forestsky", [(0, "#5d7f8a", 1), (0.7, "#a9c4b0", 1), (1, "#d8e2c4", 1)],
                   start=(0, 11), end=(0, -4))
        s.rect(-13, -11, 13, 11, "url(#forestsky)")

    @sprite("forest hill", 13, 6.5)
    def hill(s):
        s.path("M 0 650 Q 200 260 420 330 Q 650 120 900 300 Q 1100 220 1300 650 Z", "#8fae9a")
        s.path("M 0 650 Q 300 420 640 470 Q 980 380 1300 650 Z", "#7e9f8a")

    def tree(s, w, h, crown, trunk, layers):
        s.rect(-w * 0.08, -h / 2, w * 0.08, -h / 2 + h * 0.35, trunk)
        for i in range(layers):
            y = -h / 2 + h * (0.42 + i * 0.17)
            r = w * (0.48 - i * 0.08)
            s.ellipse((0, y), r, h * 0.13, crown if i % 2 == 0 else lighter(crown, 0.08))

    @sprite("far oak", 1.5, 4)
    def far_oak(s):
        tree(s, 1.5, 4, "#a3bba8", "#93a89a", 3)

    @sprite("middle oak", 2, 5)
    def middle_oak(s):
        tree(s, 2, 5, "#7f9f80", "#776d5e", 3)

    @sprite("near oak", 2.5, 6.5)
    def near_oak(s):
        tree(s, 2.5, 6.5, "#5f8a5a", "#5e4c3c", 4)

    @sprite("foreground fern", 3, 6)
    def fern(s):
        for a in (-50, -25, 0, 25, 50):
            tip = rot((0, 2.6), a)
            s.polyline([(0, -3), (tip[0], tip[1] - 0.4)], "#2d4a26", 0.22, opacity=0.3)

    return out


KINDS = [
    ("Spider Hunter", HUNTER, 1.7, 0.8, ["Idle", "Walk 1", "Walk 2", "Raise", "Strike", "Falling", "Dead"]),
    ("Web Spinner", SPINNER, 1.6, 0.8, ["Idle", "Walk 1", "Walk 2", "Raise", "Strike", "Falling", "Dead"]),
    ("Spider Trapmaker", TRAPMAKER, 1.2, 1.0, ["Prep", "Idle 1", "Idle 2"]),
    ("Zorkog", ZORKOG, 3.2, 2.0, ["Prep", "Idle", "Walk 1", "Walk 2", "Webshoot 1", "Webshoot 2", "Falling",
                                  "Dead"]),
]


def main():
    for name, look, w, h, poses in KINDS:
        for pose in poses:
            s = Svg(w, h)
            spider(s, look, SPIDER_POSES[pose], w, h)
            s.save(os.path.join(OUT, "%s %s.svg" % (name, pose)))
    for pose, p in WOLF_POSES.items():
        s = Svg(1.8, 0.9)
        wolf(s, p, 1.8, 0.9)
        s.save(os.path.join(OUT, "Gray Wolf %s.svg" % pose))
    for name, (w, h, fn) in props().items():
        s = Svg(w, h)
        fn(s)
        s.save(os.path.join(OUT, name + ".svg"))


if __name__ == "__main__":
    main()
