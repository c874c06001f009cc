"""Pip, whose pie it was. She stands about 160 tall with the base of her neck on the origin."""

from dataclasses import dataclass

from ..bosses.parts import both_sides, fist, mouth
from ..kit.eyes import eye
from ..kit.look import LINE, ball, gloss, inked, solid, tube
from ..kit.palette import BLUE, BROWN, GOLD, INK, PINK, RED, SKIN, STEEL, TEAL, WHITE, YELLOW, darken, lighten
from ..kit.shapes import between, box, oval, polar, taper
from ..kit.svg import fill, group, linear, place, stroke

HAIR = "#e2571e"
DENIM = BLUE

# For each feeling: the eyes' mood, and the right eyebrow from the nose outwards.
_FACES = {
    "hungry": ("open", [(6, -14), (12, -15), (18, -11)]),
    "aghast": ("startled", [(5, -17), (12, -17), (19, -12)]),
    "fierce": ("open", [(4, -6), (11, -9.5), (19, -12)]),
    "roaring": ("open", [(4, -6), (11, -9.5), (19, -12)]),
    "joyful": ("happy", [(6, -12), (12, -13), (18, -9)]),
}


@dataclass(frozen=True)
class Arm:
    """Where the elbow and the hand are, and any drawing that the hand holds by the drawing's origin."""

    elbow: tuple
    hand: tuple
    holding: str = ""


def _mouth(feeling):
    if feeling == "hungry":
        tongue = place(inked("M-3 0Q-3 -6 0 -6Q3 -6 3 0Z", PINK, 1), 6, 17.4, 20)
        return tongue + stroke("M-9 14Q0 21 10 14.5", INK, 1.5)
    if feeling == "aghast":
        return mouth("M-8 24Q-9 13 0 13Q9 13 8 24Q0 27 -8 24Z", 13, 13, 27, teeth=2, tooth=3.4)
    if feeling == "fierce":
        grin = "M-9 17Q2 17 13 12.5Q11 23 1 23Q-7 23 -9 17Z"
        return inked(grin, WHITE) + stroke("M-7 19.5Q3 20.5 11.5 16.5M11 11Q14 11 15 14", INK, 0.7)
    if feeling == "roaring":
        return mouth("M-10 14Q0 12 10 14Q12 26 0 26Q-12 26 -10 14Z", 17, 13, 27, teeth=1, tooth=3.4)
    return mouth("M-12 12Q0 15 12 12Q10 25 0 25Q-10 25 -12 12Z", 20, 13, 26, teeth=1, tooth=3.4)


def colander():
    """Her helmet, with the middle of its rim on the origin."""
    holes = "".join(
        oval(reach * x, 2 + reach * y * 0.95, 1.3)
        for reach, pitch in ((12, 36), (19, 22.5), (26, 18))
        for x, y in (polar(1, -pitch * hole) for hole in range(1, round(180 / pitch)))
    )
    return group(
        both_sides(tube("M32 -2Q45 -7 44 0Q43 5 33 2", STEEL, 2)),
        solid(box(-10, -33, 20, 8, 2), darken(STEEL, 0.15), depth=1),
        solid("M-32 0C-32 -38 32 -38 32 0Z", STEEL, fill(holes, darken(STEEL, 0.7)), depth=3),
        gloss(-15, -20, 7, 2, turn=-35),
        solid("M-35 -2Q0 -9 35 -2Q37 2 35 4Q0 -3 -35 4Q-37 2 -35 -2Z", lighten(STEEL, 0.4), depth=1),
    )


def head(feeling, hat="", look=(0, 0.1), bounce=0):
    """About the middle of her face. `bounce` lifts her bunches, in degrees."""
    mood, brow = _FACES[feeling]
    strands = stroke("M5 -2Q16 -5 22 6M6 2Q13 6 14 16", darken(HAIR, 0.4), 1)
    bunch = solid("M0 -3C12 -15 30 -6 29 12L24 8Q24 18 17 23L16 16Q12 21 6 21Q8 10 0 4Z", HAIR, strands)
    face = "M0 -27C19 -27 28 -14 28 2C30 18 16 29 0 29C-16 29 -30 18 -28 2C-28 -14 -19 -27 0 -27Z"
    fringe = (
        "M-29 3C-37 -24 -18 -35 0 -35C18 -35 37 -24 29 3Q24 -6 23 -16Q16 -15 10 -23Q9 -18 11 -16"
        "Q0 -16 -7 -24Q-12 -17 -22 -15Q-24 -5 -29 3Z"
    )
    cheek = fill(oval(19, 12, 6, 4), RED, 0.25) + fill(
        oval(16, 11, 0.7) + oval(20, 13, 0.7) + oval(21, 10, 0.7), BROWN
    )
    return group(
        both_sides(
            place(bunch + ball(2, 0, 3.4, 5, TEAL), 27, -8, -bounce, 0.85),
            solid(oval(28, 7, 5, 6), SKIN, depth=1),
        ),
        solid(face, SKIN, both_sides(cheek), paint=SKIN, depth=1.8),
        solid(fringe, HAIR, stroke("M-20 -23Q-14 -30 -6 -31M6 -30Q14 -29 20 -23", lighten(HAIR, 0.5), 1.6)),
        (
            place(eye(7.6, mood, (look[0] - 0.15 * side, look[1]), SKIN, BROWN, -side, 1.2), 11 * side, 0.5)
            for side in (-1, 1)
        ),
        both_sides(fill(taper(brow, [2.2, 2.6, 1.2]), darken(HAIR, 0.55))),
        stroke("M-2.4 9.4Q0 11.6 2.4 9.4", darken(SKIN, 0.5), 1.2),
        _mouth(feeling),
        place(hat, 0, -19, -6),
    )


def _arm(arm, side):
    shoulder = (15 * side, 8)
    sleeve = taper([shoulder, between(shoulder, arm.elbow, 0.45)], [11, 12.5])
    return group(
        solid(taper([shoulder, arm.elbow, arm.hand], [9, 8.5, 7]), SKIN, depth=1, paint=SKIN),
        solid(sleeve, YELLOW, depth=1.2),
        place(arm.holding + place(fist(6.8, SKIN), scale=(-side, 1)), *arm.hand),
    )


def _wellington(ankle, turn, side):
    boot = solid("M-7 -12H7V0Q17 1 17 9V11H-8Z", RED, fill(box(-10, 7.5, 30, 5), WHITE), depth=1.4)
    cuff = inked(box(-8.5, -14, 17, 5, 2), lighten(RED, 0.25))
    return place(boot + gloss(9, 3.5, 3, 1.1, turn=20) + cuff, *ankle, turn, (side, 1))


def _dungarees(legs):
    """Bib and legs inside one outline."""
    pieces = [taper([(8 * side, 36), *leg[:2]], [20, 16, 13]) for leg, side in zip(legs, (-1, 1))]
    pieces.append("M-11 14H11Q12 26 18 28V40Q0 50 -18 40V28Q-12 26 -11 14Z")
    denim = linear(
        lighten(DENIM, 0.25), DENIM, darken(DENIM, 0.3), start=(-16, 14), end=(16, 70), in_points=True
    )
    seams = "M-6 21H6V27Q0 32 -6 27ZM-17 36Q-10 36 -10 30M17 36Q10 36 10 30"
    patch = place(inked(box(-3.5, -3.5, 7, 7, 1), GOLD, 0.7), *between((-8, 36), legs[0][0], 0.75), 15)
    return group(
        (stroke(piece, INK, 2 * LINE) for piece in pieces),
        (fill(piece, denim) for piece in pieces),
        stroke(seams, lighten(DENIM, 0.7), 0.8, stroke_dasharray="1.6 1.6"),
        patch,
        both_sides(tube("M9 1L8 15", DENIM, 3, 1), ball(8, 16.5, 2, 2, GOLD, line=0.8)),
    )


def pip(face, arms, legs, tilt=0):
    """`face` is a `head`. Limbs go left then right, a leg being (knee, ankle, boot's turn)."""
    stripes = stroke("M-20 9H20M-20 17H20M-20 25H20", WHITE, 3, 0.8)
    return group(
        solid("M-15 3Q0 -4 15 3L18 34H-18Z", YELLOW, stripes),
        _dungarees(legs),
        (_wellington(*leg[1:], side) for leg, side in zip(legs, (-1, 1))),
        place(face, 0, -26, tilt),
        (_arm(arm, side) for arm, side in zip(arms, (-1, 1))),
    )
