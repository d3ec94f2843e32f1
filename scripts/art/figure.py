"""Stick-and-capsule figures for the characters' sprites.

A figure is a rig (lengths in world units), a pose (joint angles in degrees) and a look (colours and gear).
Angles are measured from straight down, turning toward the facing side (+x): 0 hangs down, 90 points
forward, 180 points up. Every character faces right; the game mirrors it.
"""
import math

from svg import Svg, darker, lighter

OUTLINE = "#1c1a22"


def direction(a):
    r = math.radians(a)
    return (math.sin(r), -math.cos(r))


def add(p, d, length):
    return (p[0] + d[0] * length, p[1] + d[1] * length)


class Rig:
    def __init__(self, head=0.17, neck=0.04, torso=0.42, upper_arm=0.26, fore_arm=0.24, thigh=0.3, shin=0.3,
                 limb=0.11, body=0.26, feet=-0.7):
        self.head, self.neck, self.torso = head, neck, torso
        self.upper_arm, self.fore_arm, self.thigh, self.shin = upper_arm, fore_arm, thigh, shin
        self.limb, self.body, self.feet = limb, body, feet


STAND = dict(lean=4, head=0, fa=(20, 60), ba=(-15, 10), fl=(8, 0), bl=(-8, -4), weapon=150)


def pose(base=STAND, **changes):
    p = dict(base)
    p.update(changes)
    return p


class Look:
    def __init__(self, skin="#e9b98e", shirt="#3a6fb0", trousers="#3d3b52", boots="#5b3a24", hair="#6b3d1f",
                 belt="#2b2230", cape=None, hat=None, mask=None, weapon="sword", weapon2=None, beard=None,
                 metal="#d9dde6", handle="#7a4a26", trim=None, reach=1.0):
        self.skin, self.shirt, self.trousers, self.boots, self.hair = skin, shirt, trousers, boots, hair
        self.belt, self.cape, self.hat, self.mask, self.weapon, self.weapon2 = belt, cape, hat, mask, weapon, weapon2
        self.beard, self.metal, self.handle, self.trim = beard, metal, handle, trim
        self.reach = reach


def arc(c, r, a0, a1, steps=14):
    """Points on a circle, counter-clockwise from a0 to a1 degrees (0 along +x)."""
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def limb(svg, points, width, colour):
    svg.polyline(points, OUTLINE, width + 0.05)
    svg.polyline(points, colour, width)


def weapon(svg, look, kind, hand, angle, scale=1.0):
    d = direction(angle)
    n = (-d[1], d[0])
    if kind == "sword":
        tip = add(hand, d, 0.72 * scale)
        guard = add(hand, d, 0.08)
        limb(svg, [add(hand, d, -0.07), guard], 0.05, look.handle)
        svg.polyline([guard, tip], OUTLINE, 0.1)
        svg.polyline([guard, tip], look.metal, 0.06)
        svg.polyline([add(guard, d, 0.02), add(tip, d, -0.06)], "#ffffff", 0.015)
        limb(svg, [add(guard, n, -0.09), add(guard, n, 0.09)], 0.035, "#c9a43a")
    elif kind == "sabre":
        tip = add(add(hand, d, 0.62 * scale), n, -0.1)
        mid = add(add(hand, d, 0.35 * scale), n, -0.02)
        guard = add(hand, d, 0.07)
        limb(svg, [add(hand, d, -0.06), guard], 0.05, look.handle)
        svg.polyline([guard, mid, tip], OUTLINE, 0.1)
        svg.polyline([guard, mid, tip], look.metal, 0.06)
        limb(svg, [add(guard, n, -0.07), add(guard, n, 0.07)], 0.03, "#8c6b3a")
    elif kind == "dagger":
        tip = add(hand, d, 0.32 * scale)
        guard = add(hand, d, 0.05)
        svg.polyline([guard, tip], OUTLINE, 0.08)
        svg.polyline([guard, tip], look.metal, 0.045)
        limb(svg, [add(guard, n, -0.05), add(guard, n, 0.05)], 0.025, "#6d6d7a")
    elif kind == "axe":
        top = add(hand, d, 0.75 * scale)
        limb(svg, [add(hand, d, -0.15), top], 0.06, look.handle)
        a = add(top, d, -0.05)
        blade = [add(a, n, -0.02), add(add(a, n, -0.32), d, 0.14), add(add(a, n, -0.36), d, -0.08),
                 add(add(a, n, -0.3), d, -0.3), add(add(a, d, -0.2), n, -0.02)]
        svg.polygon(blade, look.metal, OUTLINE, 0.035)
        svg.polyline([add(add(a, n, -0.3), d, 0.1), add(add(a, n, -0.33), d, -0.25)], "#ffffff", 0.015)
    elif kind == "scythe":
        # A long snath with the blade hooked back from its top.
        top = add(hand, d, 1.1 * scale)
        limb(svg, [add(hand, d, -0.35), top], 0.05, look.handle)
        blade = [top, add(add(top, n, -0.2), d, 0.05), add(add(top, n, -0.62), d, -0.22),
                 add(add(top, n, -0.28), d, -0.07), add(top, d, -0.08)]
        svg.polygon(blade, look.metal, OUTLINE, 0.035)
    elif kind == "bow":
        # The bow stands across the aiming direction, its string drawn back toward the body.
        top, bottom = add(hand, n, 0.42), add(hand, n, -0.42)
        bend = add(hand, d, 0.16)
        svg.path("M %s Q %s %s" % (svg.pt(top), svg.pt(add(bend, d, 0.16)), svg.pt(bottom)), None, OUTLINE, 0.085)
        svg.path("M %s Q %s %s" % (svg.pt(top), svg.pt(add(bend, d, 0.16)), svg.pt(bottom)), None, look.handle, 0.05)
        return top, bottom


def head(svg, rig, look, centre, facing_angle):
    r = rig.head
    svg.circle(centre, r, look.skin, OUTLINE, 0.035)
    fwd = direction(facing_angle)
    up = direction(facing_angle + 90)
    phi = math.degrees(math.atan2(fwd[1], fwd[0]))
    if look.hat == "hood":
        pts = arc(centre, r * 1.2, phi + 25, phi + 250) + [add(add(centre, fwd, -r * 0.6), up, -r * 1.25)]
        svg.polygon(pts, look.trim or darker(look.shirt, 0.1), OUTLINE, 0.035)
    elif look.hat == "bandana":
        svg.polygon(arc(centre, r * 1.04, phi - 8, phi + 188), look.trim, OUTLINE, 0.03)
        knot = add(add(centre, fwd, -r * 1.02), up, 0.0)
        svg.polygon([knot, add(add(knot, fwd, -0.14), up, 0.03), add(add(knot, fwd, -0.1), up, -0.1)],
                    look.trim, OUTLINE, 0.025)
    elif look.hat == "helm":
        svg.polygon(arc(centre, r * 1.1, phi - 12, phi + 192), look.metal, OUTLINE, 0.035)
        svg.polyline([add(add(centre, fwd, r * 0.75), up, r * 0.2), add(add(centre, fwd, r * 0.85), up, -r * 0.4)],
                     look.metal, 0.05)
    else:
        # Hair: a cap over the crown and the back of the head, a fringe toward the face.
        pts = arc(centre, r * 1.06, phi + 15, phi + 235) + [add(add(centre, fwd, -r * 0.1), up, r * 0.35)]
        svg.polygon(pts, look.hair, OUTLINE, 0.03)
    if look.mask:
        svg.path("M %s L %s L %s Z" % (svg.pt(add(add(centre, fwd, r * 0.98), up, -0.02)),
                                       svg.pt(add(add(centre, fwd, -r * 0.2), up, -0.03)),
                                       svg.pt(add(add(centre, fwd, r * 0.55), up, -r * 0.95))),
                 look.mask, OUTLINE, 0.025)
    if look.beard:
        svg.path("M %s Q %s %s Z" % (svg.pt(add(add(centre, fwd, r * 0.95), up, -0.05)),
                                     svg.pt(add(add(centre, fwd, r * 0.4), up, -r * 1.7)),
                                     svg.pt(add(add(centre, fwd, -r * 0.3), up, -r * 0.5))),
                 look.beard, OUTLINE, 0.03)
    eye = add(add(centre, fwd, r * 0.55), up, r * 0.18)
    svg.circle(eye, 0.028, "#ffffff")
    svg.circle(add(eye, fwd, 0.008), 0.016, OUTLINE)


def figure(svg, rig, look, p):
    """Draws one pose; returns the joints so a caller can add effects at the hand or the weapon."""
    lean = p["lean"]
    fl, bl = p["fl"], p["bl"]
    # Legs hang from the hip; the hip sits so the lower foot stands on the ground (unless airborne).
    def leg_points(hip, a):
        knee = add(hip, direction(a[0]), rig.thigh)
        return [hip, knee, add(knee, direction(a[1]), rig.shin)]
    probe = (0.0, 0.0)
    low = min(leg_points(probe, fl)[2][1], leg_points(probe, bl)[2][1])
    hip = (p.get("x", 0.0), rig.feet + 0.04 - low + p.get("lift", 0.0))
    shoulder = add(hip, direction(180 - lean), rig.torso)
    head_c = add(shoulder, direction(180 - lean - p["head"]), rig.neck + rig.head)
    arm_root = add(shoulder, direction(-lean), 0.05)

    def arm_points(a):
        elbow = add(arm_root, direction(a[0]), rig.upper_arm)
        return [arm_root, elbow, add(elbow, direction(a[1]), rig.fore_arm)]

    front_leg, back_leg = leg_points(hip, fl), leg_points(hip, bl)
    front_arm, back_arm = arm_points(p["fa"]), arm_points(p["ba"])
    joints = dict(hip=hip, shoulder=shoulder, head=head_c, hand=front_arm[2], back_hand=back_arm[2])

    if look.cape:
        tail = add(add(hip, direction(-70 - p.get("cape", 0)), 0.42), (0, 1), -0.05)
        svg.polygon([add(shoulder, direction(90 - lean), -0.06), add(shoulder, direction(90 - lean), 0.05),
                     add(hip, direction(-60), 0.12), tail], look.cape, OUTLINE, 0.03)
    # Far side first, in a darker shade so the near limbs read in front.
    if look.weapon2:
        weapon(svg, look, look.weapon2, back_arm[2], p.get("weapon2", p["ba"][1] + 90), look.reach)
    limb(svg, back_arm, rig.limb * 0.9, darker(look.shirt, 0.25))
    svg.circle(back_arm[2], rig.limb * 0.55, darker(look.skin, 0.15), OUTLINE, 0.03)
    limb(svg, back_leg, rig.limb, darker(look.trousers, 0.25))
    boot(svg, rig, look, back_leg, darker(look.boots, 0.2))
    limb(svg, [hip, shoulder], rig.body, look.shirt)
    if look.trim:
        svg.polyline([add(hip, direction(180 - lean), 0.06), add(shoulder, direction(-lean), 0.03)],
                     look.trim, rig.body * 0.28)
    belt_mid = add(hip, direction(180 - lean), 0.07)
    svg.polyline([add(belt_mid, direction(90 - lean), -rig.body / 2), add(belt_mid, direction(90 - lean), rig.body / 2)],
                 look.belt, 0.05)
    limb(svg, front_leg, rig.limb, look.trousers)
    boot(svg, rig, look, front_leg, look.boots)
    head(svg, rig, look, head_c, 90 - lean - p["head"])
    extra = None
    if look.weapon:
        extra = weapon(svg, look, look.weapon, front_arm[2], p["weapon"], p.get("reach", 1.0) * look.reach)
    limb(svg, front_arm, rig.limb * 0.9, lighter(look.shirt, 0.08))
    svg.circle(front_arm[2], rig.limb * 0.55, look.skin, OUTLINE, 0.03)
    joints["weapon_end"] = add(front_arm[2], direction(p["weapon"]), 0.72 * p.get("reach", 1.0) * look.reach)
    joints["bow"] = extra
    return joints


def boot(svg, rig, look, leg, colour):
    knee, foot = leg[1], leg[2]
    d = direction(math.degrees(math.atan2(foot[0] - knee[0], -(foot[1] - knee[1]))) + 90)
    toe = add(foot, d, 0.1)
    limb(svg, [add(foot, d, -0.02), toe], rig.limb * 0.85, colour)
