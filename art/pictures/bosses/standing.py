"""The bosses on their hind legs, facing the reader, for the stories and the stage slides.

Each stands on the origin and is drawn to the scale of its own head.
"""

from ..bugs.anatomy import wing
from ..kit.look import ball, gloss, solid
from ..kit.materials import nail
from ..kit.palette import CHARCOAL, GOLD, INK, RED, STEEL, WHITE, darken, lighten
from ..kit.shapes import lump, oval, polar
from ..kit.svg import fill, group, place, stroke
from ..marks.emblems import sweat_drop
from . import chef, duchess, king
from .parts import both_sides, bump, crack, fist, limb, plaster


def _belly(x_radius, top, bottom, colour, line):
    """A paunch of overlapping plates."""
    height = bottom - top
    levels = (top + height * plate / 7 for plate in range(1, 7))
    seams = "".join(
        f"M{-x_radius} {y - height / 12}Q0 {y + height / 10} {x_radius} {y - height / 12}" for y in levels
    )
    shape = oval(0, top + height / 2, x_radius, height / 2)
    return solid(shape, colour, stroke(seams, darken(colour, 0.45), line * 0.8), line=line, depth=height / 22)


def _leg(joints, width, colour, line):
    """From the hip by the knee to the ankle, and a foot that points outwards."""
    x, _ = joints[-1]
    foot = solid("M-5 0Q-6 -7 0 -7Q10 -7 13 0Z", colour, line=line * 10 / width, depth=1.2)
    return limb(joints, [width, width * 0.75, width * 0.6], colour, line) + place(foot, x, scale=width / 10)


def _arm(joints, width, colour, glove, line, holding=None):
    """From the shoulder by the elbow to a fist, which holds a drawing by the drawing's origin."""
    hand = group(holding, fist(width * 0.72, glove, line))
    return limb(joints, [width, width * 0.78, width * 0.62], colour, line) + place(hand, *joints[-1])


def _pair(left, right):
    """Two limbs, both drawn as if on the right."""
    return place(left, scale=(-1, 1)) + right


def standing_duchess(pose=duchess.Pose()):
    """115 tall, with her shell for a ball gown."""

    def arm(elbow, hand, holding=None):
        return _arm([(12, -54), elbow, hand], 5.5, WHITE, WHITE, 1.1, holding)

    wings = both_sides(place(wing(44, 20), 8, -54, -36), place(wing(33, 14), 10, -50, -4))
    gown = place(group(duchess.shell_half(pose, side) for side in (1, -1)), 0, -52, scale=(1.05, -0.86))
    necklace = (
        ball(*polar(15, bearing, (0, -58)), 2.2, 2.2, WHITE, line=0.8) for bearing in range(10, 180, 16)
    )
    if pose.beaten:
        arms = _pair(arm((26, -46), (27, -32)), arm((32, -58), (25, -76)))
    else:
        arms = _pair(
            arm((33, -47), (22, -38)), arm((27, -44), (38, -54), place(duchess.sceptre(), turn=8, scale=1.25))
        )
    return group(
        None if pose.beaten else wings,
        both_sides(_leg([(8, -22), (10, -12), (8, -4)], 6, CHARCOAL, 1.1)),
        gown,
        plaster(-15, -22, 17, -20) if pose.beaten else None,
        arms,
        place(duchess.ruff(), 0, -64, scale=(0.9, 0.7)),
        necklace,
        place(duchess.head(pose), 0, -78, 8 if pose.beaten else -5),
    )


def _apron():
    cloth = "M-18 -84H18Q19 -64 37 -58Q38 -34 27 -20Q0 -13 -27 -20Q-38 -34 -37 -58Q-19 -64 -18 -84Z"
    stains = fill(lump(-19, -33, 5, seed=4, roughness=0.4) + oval(-10, -27, 1.6), RED, 0.8)
    pocket = stroke("M2 -46H22V-36Q12 -27 2 -36Z", STEEL, 1.3)
    return solid(
        cloth, chef.LINEN, stains, pocket, stroke("M-38 -56Q0 -47 38 -56", STEEL, 1.3), line=1.6, depth=3
    )


def standing_chef(pose=chef.Pose()):
    """195 tall with his hat, in his apron."""

    def arm(tool):
        if pose.beaten:
            return _arm([(30, -82), (52, -66), (54, -42)], 11, chef.LEG, chef.FACE, 1.5)
        return _arm([(30, -82), (54, -68), (66, -88)], 11, chef.LEG, chef.FACE, 1.5, place(tool(), turn=10))

    kerchief = solid("M-30 -92H30Q22 -72 0 -60Q-22 -72 -30 -92Z", RED, line=1.5, depth=2)
    if pose.beaten:
        hat = bump(-13, -23, 1.4, -18) + place(chef.toque(flattened=True), 12, -20, 24, 0.9)
    else:
        hat = place(chef.toque(), 0, -21)
    return group(
        both_sides(
            solid("M0 -98C40 -102 58 -60 50 -14Q24 -16 0 -34Z", chef.SHELL, line=1.6, depth=4),
            _leg([(16, -32), (25, -18), (20, -6)], 13, chef.LEG, 1.5),
        ),
        _belly(40, -98, -18, GOLD, 1.6),
        _apron(),
        _pair(arm(chef.fork), arm(chef.cleaver)),
        kerchief,
        place(chef.head(pose) + hat, 0, -112, -6 if pose.beaten else 4),
    )


# The king's upper arms, as elbow and hand.
SHAKING = ((132, -168), (142, -226))
FLUNG = ((124, -140), (160, -112))
CARRYING = ((118, -118), (128, -164))
HANGING = ((116, -126), (120, -76))


def _cape(torn):
    hem = "L104 -22L90 -4L70 -30L50 -8H-44L-66 -34L-84 -6L-102 -26L-122 -10" if torn else "Q0 6 -122 -10"
    cloth = f"M-70 -186H70Q104 -110 122 -10{hem}Q-104 -110 -70 -186Z"
    folds = both_sides(stroke("M60 -150Q84 -90 92 -14M44 -120Q62 -70 64 -10", darken(RED, 0.55), 3, 0.6))
    return king.trimmed(cloth, darken(RED, 0.2), fill(oval(0, -70, 74, 90), INK, 0.35), folds, depth=4)


def _armoured_trunk(pose):
    belt = solid("M-68 -92Q0 -70 68 -92L64 -72Q0 -48 -64 -72Z", GOLD, line=king.BOLD_LINE, depth=2)
    splits = [[(-62, -132), (-44, -124), (-40, -108), (-22, -104)], [(64, -112), (46, -116), (38, -100)]]
    knee_cap = ball(50, -36, 12, 12, GOLD, line=1.8) + nail(50, -36, 4, RED)
    return group(
        both_sides(_leg([(28, -62), (50, -36), (44, -12)], 27, king.LEG, king.BOLD_LINE), knee_cap),
        _belly(70, -190, -42, lighten(king.ARMOUR, 0.1), king.BOLD_LINE),
        gloss(-48, -118, 12, 3.5, turn=-70, opacity=0.5),
        belt,
        ball(0, -69, 17, 15, GOLD, line=king.BOLD_LINE) + ball(0, -69, 9, 8, RED, line=1.6),
        None if pose.state == "proud" else group(crack(split, 2.4) for split in splits),
    )


def standing_king(pose=king.Pose(), left=SHAKING, right=SHAKING, holding=(None, None)):
    """320 tall with his crown. `holding` is what he has in his left and his right fist, as the reader sees them."""
    arms = (
        _arm([(76, -164), *joints], 25, king.LEG, king.FACE, king.BOLD_LINE, held)
        for joints, held in zip((left, right), holding)
    )
    shoulder = place(king.shoulder_plate(), 4, -180)
    drops = [(-84, -254, 9, 120), (86, -252, 9, -120)]
    return group(
        _cape(torn=pose.state == "beaten"),
        _armoured_trunk(pose),
        _pair(*arms),
        both_sides(shoulder),
        place(king.ermine(), 0, -200, scale=(1.02, 0.72)),
        place(king.head(pose), 0, -222, -7 if pose.state == "beaten" else 0),
        (sweat_drop(*drop) for drop in drops) if pose.state == "cracking" else None,
    )
