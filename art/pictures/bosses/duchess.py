"""The Duchess, boss of the living room: a vain old ladybird in pearls, who keeps her eggs under her shell."""

from dataclasses import dataclass

from ..bugs.anatomy import wing
from ..kit.eyes import eye
from ..kit.look import ball, gloss, inked, solid, tube
from ..kit.palette import CHARCOAL, CREAM, GOLD, INK, PINK, RED, TEAL, WHITE, darken, lighten
from ..kit.shapes import curve, oval, polar, polygon, star
from ..kit.svg import fill, group, place, stroke
from .parts import both_sides, bump, clutch, crack, dizzy_stars, fist, limb, lolling_tongue, mouth
from .parts import plaster, stride, swung

SHELL = "#f02c78"
FACE = "#c9a2ea"
_HEART = "M0 5C-9 -1 -5 -8 0 -3C5 -8 9 -1 0 5Z"


@dataclass(frozen=True)
class Pose:
    """`spread` opens the shell, in degrees; `reel` (0 to 1) is how far a beaten Duchess has swayed."""

    mood: str = "sly"
    step: int = 0
    flap: float = 0
    spread: float = 0
    beaten: bool = False
    reel: float = 0


def shell_half(pose, side):
    shape = "M0 4V-52C20 -53 32 -38 32 -20C32 -6 22 6 0 4Z"
    hearts = [(13, -39, 0.95, 20), (22, -21, 1.05, -10), (8, -22, 0.7, 5)]
    markings = group(
        (place(fill(_HEART, darken(SHELL, 0.72)), x, y, turn, size) for x, y, size, turn in hearts),
        stroke(shape, INK, 6.2) + stroke(shape, GOLD, 5),
        crack([(30, -34), (21, -31), (19, -27), (12, -30), (7, -26)], 1)
        if pose.beaten and side < 0
        else None,
    )
    half = solid(shape, SHELL, markings, depth=2.6) + (gloss(13, -45, 6, 1.8, turn=22) if side < 0 else "")
    narrowed = place(half, scale=(1 - pose.spread / 55, 1 - pose.spread / 300))
    return place(swung(narrowed, (0, 4), pose.spread), pose.spread * 0.1 * side, scale=(side, 1))


def _legs(pose):
    joints = [[(22, -22), (33, -33), (32, -46)], [(24, -6), (35, -4), (36, 7)]]
    legs = [(limb(leg, [4.5, 3.6, 2.4], CHARCOAL, 1.1), leg[0]) for leg in joints]
    return group(stride(legs, pose.step, 9, side) for side in (-1, 1))


def sceptre():
    """Held at the origin."""
    orb = solid(_HEART, RED, line=1.1, depth=0.8) + gloss(-2.4, -2.4, 1.3)
    return tube("M0 14V-15", GOLD, 1.8, 1) + place(orb, 0, -18)


def _arms(pose):
    """Gloved to the elbow, one hand holding her sceptre."""
    arm = limb([(18, 14), (32, 21), (31, 34)], [4.5, 4, 3.4], WHITE, 1.1)
    hand = place(fist(4.2, line=1.1), 31, 35)
    held = arm + ("" if pose.beaten else place(sceptre(), 31, 35, 2)) + hand
    return swung(held, (18, 14), pose.step * 5 + 3) + place(
        swung(arm + hand, (18, 14), -pose.step * 7), scale=(-1, 1)
    )


def tiara():
    """It stands on the origin."""
    points = polygon([(-11, 1), (-14, -9), (-6, -5), (0, -14), (6, -5), (14, -9), (11, 1), (0, -1)], 1)
    pearls = (ball(x, y, 1.9, 1.9, CREAM, line=0.8) for x, y in ((-14, -10), (0, -15), (14, -10)))
    return group(solid(points, GOLD, depth=1, line=1.1), pearls, ball(0, -5, 2.2, 2.8, TEAL, line=0.7))


def _mouth(pose):
    if pose.beaten:
        wobble = "M-9 14Q-5 9 -1 12Q4 8 9 13Q1 17 -9 14Z"
        return (
            _lipstick(wobble)
            + mouth(wobble, 18, 10, 17, line=0.8)
            + lolling_tongue(3, 13, 0.75, 30 * pose.reel - 25, 1)
        )
    if pose.spread:
        song = oval(0, 13, 4 + pose.spread / 12, 2.5 + pose.spread / 12)
        return _lipstick(song) + mouth(song, 12, 9, 18, teeth=4, tooth=2, line=0.8)
    smirk = "M-11 8.5Q-4 11 0 10Q5 10.5 12 7Q9 16.5 0 16.5Q-8 16.5 -11 8.5Z"
    return _lipstick(smirk) + mouth(smirk, 22, 10.5, 18, teeth=5, tooth=3.4, pointed=True, line=0.8)


def _lipstick(shape):
    return stroke(shape, INK, 5) + stroke(shape, RED, 3.4)


def head(pose=Pose()):
    """Her head with all that she wears on it, about the middle of her face."""
    curl = curve([(10, -14), (17, -23), (24, -24), (25, -18), (21, -17)])
    droop = curve([(10, -14), (18, -21), (25, -16), (26, -9)])
    lashes = stroke("M15 -6Q19 -7 20 -10M16 -3.5Q20 -4 22 -6.5M13 -8Q16 -10 16 -12", INK, 1.1)
    rouge = fill(oval(-15, 7, 5, 3.4) + oval(15, 7, 5, 3.4), PINK, 0.75)
    face = "M0 -18C14 -18 20 -9 21 0C26 13 14 22 0 22C-14 22 -26 13 -21 0C-20 -9 -14 -18 0 -18Z"
    brows = "M3 -10Q8 -17 15 -13" if pose.mood != "sly" else "M2.5 -8.5Q10 -17 15 -13"
    return group(
        both_sides(tube(droop if pose.beaten else curl, CHARCOAL, 0.8, 0.7)),
        solid(face, FACE, rouge, depth=2.2),
        both_sides(lashes, stroke(brows, INK, 1.3)),
        (
            place(
                eye(7, pose.mood, (-0.15 * side, 0.45), TEAL, lighten(RED, 0.1), -side, 1.1),
                7.8 * side,
                -2,
                360 * pose.reel,
            )
            for side in (-1, 1)
        ),
        _mouth(pose),
        fill(oval(-15.5, 11, 0.9), INK),
        bump(-5, -16, 0.9, -12, 1.1) + place(tiara(), 10, -15, 32, 0.85)
        if pose.beaten
        else place(tiara(), 0, -15),
    )


def ruff():
    pleats = "".join(f"M0 0L{x:.1f} {y:.1f}" for x, y in (polar(30, 20 * fold) for fold in range(18)))
    lace = stroke(pleats, darken(CREAM, 0.25), 0.6)
    return solid(star(0, 0, 31, 25, tips=18, turn=10, rounding=3), CREAM, lace, line=1.1)


def duchess(pose=Pose()):
    """She fits 80 by 112."""
    pearls = (
        ball(*polar(22.5, bearing, (0, 29)), 2.4, 2.4, WHITE, line=0.8) for bearing in range(18, 170, 12)
    )
    wings = both_sides(
        place(wing(38, 18), 8, -6, pose.flap - 52), place(wing(29, 13), 10, -2, pose.flap - 24)
    )
    nursery = inked(oval(0, -23, 24, 27), darken(SHELL, 0.6)) + place(clutch(17, 20, 5.2, seed=3), 0, -24)
    return group(
        _legs(pose),
        nursery if pose.spread else None,
        (shell_half(pose, side) for side in (1, -1)),
        None if pose.beaten or pose.spread else place(wings, 0, 6),
        plaster(15, -33, 17, 10) if pose.beaten else None,
        _arms(pose),
        place(ruff(), 0, 19, scale=(0.95, 0.78)),
        pearls,
        place(head(pose), 0, 27, 16 * pose.reel - 6 if pose.beaten else 0),
        dizzy_stars(0, 0, 29, pose.reel, 5.5) if pose.beaten else None,
    )
