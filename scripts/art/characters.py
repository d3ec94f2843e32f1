"""The hero and the chapter-1 bandits: one SVG per animation frame, written to content/sprites/.

Each character has a canvas (its SpriteRenderer size in the template), a rig, a look and a table of poses
by frame name. Run from the repository root: python3 scripts/art/characters.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import Look, Rig, STAND, direction, add, figure, pose  # noqa: E402
from svg import Svg  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")


def slash_arc(svg, centre, r, a0, a1, colour="#eaf6ff", opacity=0.75):
    """A crescent swept from angle a0 to a1 (figure angles) around the shoulder."""
    pts_out, pts_in = [], []
    steps = 10
    for i in range(steps + 1):
        a = a0 + (a1 - a0) * i / steps
        w = math.sin(math.pi * i / steps)
        pts_out.append(add(centre, direction(a), r))
        pts_in.append(add(centre, direction(a), r - 0.16 * w - 0.01))
    svg.polygon(pts_out + pts_in[::-1], colour, None, 0, opacity)


def star(svg, c, r, fill="#ffe36b", stroke="#b07d12"):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(90 + i * 36)
        pts.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
    svg.polygon(pts, fill, stroke, 0.02)


def glow(svg, name, c, rx, ry, colour, opacity=0.8):
    g = svg.gradient(name, [(0, colour, opacity), (0.6, colour, opacity * 0.45), (1, colour, 0)], radial=True)
    svg.ellipse(c, rx, ry, g)


def lying(svg, rig, look, p, y_ground, angle):
    """A pose turned about the hip, then lowered so the body rests on the ground: falling back, dead."""
    inner = Svg(svg.w, svg.h, svg.s)
    j = figure(inner, rig, look, p)
    hip = j["hip"]
    lift = abs(math.sin(math.radians(angle)))
    drop = (y_ground + rig.body * 0.55 - hip[1]) * lift
    px, py = svg.pt(hip).split()
    svg.parts.append('<g transform="translate(0 %.1f) rotate(%g %s %s)">%s</g>' % (
        -drop * svg.s, -angle, px, py, "\n".join(inner.parts)))
    svg.defs += inner.defs
    return j


def write(name, w, h, draw):
    svg = Svg(w, h)
    draw(svg)
    svg.save(os.path.join(OUT, name + ".svg"))


# ---- the hero ----------------------------------------------------------------------------------------------

HERO_CANVAS = (2.2, 2.2)
HERO_RIG = Rig(head=0.16, torso=0.4, upper_arm=0.24, fore_arm=0.22, thigh=0.28, shin=0.28, limb=0.11,
               body=0.27, feet=-0.7)
HERO = Look(shirt="#2f6db5", trousers="#34344a", boots="#6b4226", hair="#7a3b16", cape="#c8323a",
            trim="#f2c14e", metal="#e4e9f2")

RUN1 = pose(lean=14, fl=(45, -5), bl=(-40, -75), fa=(-30, 40), ba=(40, 80), weapon=120, cape=25)
RUN2 = pose(lean=14, fl=(-25, -60), bl=(35, 5), fa=(30, 85), ba=(-30, 10), weapon=150, cape=30)

HERO_POSES = {
    "Brannok Idle": (STAND, None),
    "Brannok Run 1": (RUN1, None),
    "Brannok Run 2": (RUN2, None),
    "Brannok Jump": (pose(lean=6, fl=(60, -10), bl=(-10, -70), fa=(140, 160), ba=(-40, 20), weapon=120,
                          lift=0.15, cape=-30), None),
    "Brannok Double Jump": (pose(lean=20, fl=(80, 10), bl=(70, -20), fa=(160, 200), ba=(120, 150),
                                 weapon=200, lift=0.25, cape=-40), "spin"),
    "Brannok Fall": (pose(lean=0, fl=(20, 0), bl=(-20, -10), fa=(120, 150), ba=(-120, -140), weapon=120,
                          lift=0.1, cape=-60), None),
    "Brannok Slash 1": (pose(lean=-6, fl=(25, 0), bl=(-20, -10), fa=(160, 190), ba=(-30, 0), weapon=215), None),
    "Brannok Slash 2": (pose(lean=18, fl=(40, 5), bl=(-30, -20), fa=(75, 80), ba=(-50, -20), weapon=80),
                        "slash"),
    "Brannok Stab 1": (pose(lean=-4, fl=(25, 5), bl=(-25, -15), fa=(40, 80), ba=(-20, 40), weapon=95), None),
    "Brannok Stab 2": (pose(lean=22, fl=(55, 10), bl=(-35, -45), fa=(85, 92), ba=(-70, -50), weapon=92,
                            reach=1.15), "stab"),
    "Brannok Sword of Stars 1": (pose(lean=-8, fl=(20, 0), bl=(-20, -5), fa=(150, 165), ba=(140, 160),
                                      weapon=165, reach=0.8), "stars_up"),
    "Brannok Sword of Stars 2": (pose(lean=20, fl=(45, 5), bl=(-30, -25), fa=(80, 90), ba=(60, 80),
                                      weapon=90, reach=1.1), "stars"),
    "Brannok Hurt": (pose(lean=-18, head=-10, fl=(20, 10), bl=(-15, -25), fa=(60, 120), ba=(-60, -30),
                          weapon=110, cape=40), "hurt"),
    "Brannok Invincible": (pose(lean=0, fl=(12, 0), bl=(-12, 0), fa=(150, 165), ba=(-40, -20), weapon=170, reach=0.8),
                           "invincible"),
    "Brannok Respawn": (STAND, "respawn"),
}


def hero_frame(name, p, effect):
    def draw(svg):
        if effect == "invincible":
            glow(svg, "aura", (0, 0), 0.7, 0.8, "#ffd54a", 0.85)
        if effect == "respawn":
            glow(svg, "aura", (0, 0), 0.6, 0.8, "#9fe3ff", 0.9)
        j = figure(svg, HERO_RIG, HERO, p)
        if effect == "slash":
            slash_arc(svg, j["shoulder"], 0.78, 175, 55)
        elif effect == "stab":
            for dy in (-0.06, 0, 0.06):
                svg.polyline([add(j["weapon_end"], (1, 0), 0.05), add(add(j["weapon_end"], (1, 0), 0.16), (0, 1), dy)],
                             "#eaf6ff", 0.025, 0.8)
        elif effect in ("stars", "stars_up"):
            glow(svg, "starglow", j["weapon_end"], 0.22, 0.22, "#fff3a0", 0.9)
            for k, (dx, dy, r) in enumerate([(0, 0, 0.09), (-0.2, 0.15, 0.06), (-0.12, -0.18, 0.05),
                                             (-0.35, 0.02, 0.045)]):
                star(svg, (j["weapon_end"][0] + dx, j["weapon_end"][1] + dy), r)
        elif effect == "spin":
            slash_arc(svg, j["hip"], 0.55, 20, 320, "#dfeeff", 0.35)
        elif effect == "hurt":
            for dx, dy in ((0.3, 0.55), (0.38, 0.4), (0.22, 0.66)):
                star(svg, (dx, dy), 0.045, "#ffffff", "#c03030")
        elif effect == "invincible":
            for c in ((-0.5, 0.5), (0.55, 0.1), (-0.45, -0.3)):
                star(svg, c, 0.06)
    write(name, HERO_CANVAS[0], HERO_CANVAS[1], draw)


def hero_dead():
    def falling(svg):
        lying(svg, HERO_RIG, HERO, pose(lean=-10, fl=(30, 20), bl=(-10, -20), fa=(140, 170), ba=(100, 130),
                                         weapon=160), -0.7, -35)
    write("Brannok Falling", HERO_CANVAS[0], HERO_CANVAS[1], falling)

    def dead(svg):
        lying(svg, HERO_RIG, HERO, pose(lean=0, fl=(5, 0), bl=(-5, 0), fa=(160, 175), ba=(150, 165),
                                         weapon=170), -0.66, -88)
    write("Brannok Dead", HERO_CANVAS[0], HERO_CANVAS[1], dead)


# ---- the bandits -------------------------------------------------------------------------------------------
# One family: brown leather and red cloth; each member its own gear and colour of cloth.

BANDIT_RIG = Rig(head=0.17, torso=0.44, upper_arm=0.27, fore_arm=0.25, thigh=0.31, shin=0.31, limb=0.12,
                 body=0.32, feet=-0.75)
SWORDSMAN = Look(skin="#d9a173", shirt="#8a5a34", trousers="#4d3b2d", boots="#2e2620", hair="#2b1d14",
                 hat="bandana", trim="#b3282d", mask="#b3282d", weapon="sabre", metal="#c9ccd4")
BOWMAN = Look(skin="#d9a173", shirt="#5f6e35", trousers="#4d3b2d", boots="#2e2620", hair="#2b1d14",
              hat="hood", trim="#4a5a27", mask="#7b2a25", weapon="bow", handle="#8b5a2b")
ASSASSIN = Look(skin="#c99068", shirt="#3b2f45", trousers="#2a2433", boots="#1d1922", hair="#1d1922",
                hat="hood", trim="#2a2130", mask="#6e1f2e", weapon="dagger", weapon2="dagger", metal="#b9c0cc")
CHIEF_RIG = Rig(head=0.22, torso=0.62, upper_arm=0.36, fore_arm=0.34, thigh=0.42, shin=0.42, limb=0.19,
                body=0.55, feet=-1.05)
CHIEF = Look(skin="#d09367", shirt="#7c2b22", trousers="#4a3526", boots="#2b211a", hair="#3b2414",
             beard="#3b2414", hat="helm", trim="#c79a3b", weapon="axe", weapon2="axe", metal="#aeb3bd",
             cape="#4a2a1a", reach=0.8)

WALK1 = pose(lean=6, fl=(30, 0), bl=(-25, -35), fa=(-10, 40), ba=(20, 40), weapon=130)
WALK2 = pose(lean=6, fl=(-20, -30), bl=(25, 0), fa=(15, 60), ba=(-15, 10), weapon=140)


def hurt(p_base):
    return pose(p_base, lean=-20, head=-12, fa=(60, 100), ba=(-70, -40), weapon=100)


def falling(p_base):
    return pose(p_base, lean=-10, fa=(140, 170), ba=(110, 140), weapon=160)


FAMILIES = {
    "Bandit Swordsman": (BANDIT_RIG, SWORDSMAN, (2.2, 1.8), {
        "Idle": STAND,
        "Walk 1": WALK1, "Walk 2": WALK2,
        "Raise": pose(lean=-6, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(-30, 0), weapon=200),
        "Strike": pose(lean=20, fl=(45, 5), bl=(-30, -30), fa=(80, 85), ba=(-50, -20), weapon=85, reach=1.2),
    }),
    "Bandit Bowman": (BANDIT_RIG, BOWMAN, (2.0, 1.8), {
        "Idle": pose(STAND, weapon=150),
        "Walk 1": pose(WALK1, weapon=150), "Walk 2": pose(WALK2, weapon=150),
        "Draw": pose(lean=-2, fl=(20, 0), bl=(-20, -8), fa=(90, 90), ba=(70, 150), weapon=90),
        "Loose": pose(lean=4, fl=(20, 0), bl=(-20, -8), fa=(90, 90), ba=(40, 100), weapon=90),
    }),
    "Bandit Assassin": (Rig(head=0.16, torso=0.4, upper_arm=0.25, fore_arm=0.23, thigh=0.29, shin=0.29,
                            limb=0.1, body=0.26, feet=-0.7), ASSASSIN, (2.0, 1.6), {
        "Idle": pose(STAND, lean=12, fl=(25, 0), bl=(-25, -15), fa=(40, 90), ba=(20, 70), weapon=90,
                     weapon2=90),
        "Walk 1": pose(WALK1, lean=14, weapon=100, weapon2=60),
        "Walk 2": pose(WALK2, lean=14, weapon=100, weapon2=60),
        "Creep 1": pose(lean=35, fl=(60, 0), bl=(-20, -60), fa=(70, 100), ba=(40, 90), weapon=100, weapon2=90),
        "Creep 2": pose(lean=35, fl=(10, -40), bl=(40, 0), fa=(60, 100), ba=(50, 90), weapon=100, weapon2=90),
        "Slide": pose(lean=-25, fl=(85, 90), bl=(20, 60), fa=(100, 110), ba=(-60, -30), weapon=100,
                      weapon2=20),
        "Left Blow": pose(lean=20, fl=(40, 5), bl=(-30, -30), fa=(30, 60), ba=(80, 95), weapon=80, weapon2=95),
        "Right Blow": pose(lean=25, fl=(45, 5), bl=(-35, -40), fa=(85, 100), ba=(20, 50), weapon=100,
                           weapon2=60),
    }),
    "Bandit Chief": (CHIEF_RIG, CHIEF, (3.6, 3.8), {
        "Idle": pose(STAND, fa=(25, 60), ba=(10, 50), weapon=150, weapon2=150),
        "Walk 1": pose(WALK1, weapon=140, weapon2=150), "Walk 2": pose(WALK2, weapon=150, weapon2=140),
        "Left Axe": pose(lean=14, fl=(40, 5), bl=(-30, -25), fa=(-20, 20), ba=(85, 95), weapon=130, weapon2=95),
        "Right Axe": pose(lean=18, fl=(45, 5), bl=(-30, -30), fa=(80, 95), ba=(-30, 10), weapon=100,
                          weapon2=140),
        "Swing": pose(lean=-10, fl=(25, 0), bl=(-25, -10), fa=(165, 190), ba=(160, 185), weapon=195,
                      weapon2=185),
        "Kick": pose(lean=-12, fl=(95, 90), bl=(-5, -5), fa=(40, 80), ba=(-40, -10), weapon=120, weapon2=140),
        "Rage": pose(lean=-4, head=-10, fl=(25, 0), bl=(-25, -5), fa=(150, 170), ba=(-150, -170), weapon=170,
                     weapon2=190),
        "Dash": pose(lean=35, fl=(60, 10), bl=(-40, -70), fa=(90, 95), ba=(60, 80), weapon=95, weapon2=80),
        "Kneels": pose(lean=8, fl=(90, 0), bl=(-5, -90), fa=(10, 30), ba=(0, 20), weapon=100, weapon2=90),
        "Surrendered": pose(lean=4, fl=(90, 0), bl=(-5, -90), fa=(165, 175), ba=(170, 180), weapon=None,
                            weapon2=None),
    }),
}


def family_frames(prefix, rig, look, canvas, poses):
    for key, p in poses.items():
        this_look = look
        if p.get("weapon") is None:
            this_look = Look(**{**look.__dict__, "weapon": None, "weapon2": None})
            p = dict(p, weapon=0)

        def draw(svg, p=p, this_look=this_look, key=key):
            if key == "Rage":
                glow(svg, "rage", (0, -0.1), canvas[0] * 0.32, canvas[1] * 0.45, "#ff4a2a", 0.7)
            figure(svg, rig, this_look, p)
        write("%s %s" % (prefix, key), canvas[0], canvas[1], draw)
    stand = poses["Idle"]
    write(prefix + " Hurt", canvas[0], canvas[1], lambda svg: figure(svg, rig, look, hurt(stand)))
    write(prefix + " Falling", canvas[0], canvas[1],
          lambda svg: lying(svg, rig, look, falling(stand), rig.feet, -35))
    write(prefix + " Dead", canvas[0], canvas[1],
          lambda svg: lying(svg, rig, look, pose(STAND, fa=(160, 175), ba=(150, 165), weapon=170, weapon2=170),
                            rig.feet + 0.05, -88))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (p, effect) in HERO_POSES.items():
        hero_frame(name, p, effect)
    hero_dead()
    for prefix, (rig, look, canvas, poses) in FAMILIES.items():
        if prefix == "Bandit Chief":
            family_frames(prefix, rig, look, canvas, {k: v for k, v in poses.items()})
        else:
            family_frames(prefix, rig, look, canvas, poses)


if __name__ == "__main__":
    main()
