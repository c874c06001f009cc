"""The king's foot soldiers, who walk on their hind legs when the player is not looking."""

from ..kit.eyes import eyes
from ..kit.look import ball, contact_shadow, gloss, inked, solid, tube
from ..kit.palette import BROWN, CHARCOAL, GOLD, INK, RED, WHITE, WOOD_LIGHT, darken, lighten
from ..kit.shapes import curve, oval, polygon, polyline
from ..kit.svg import fill, group, place, stroke

_HIDE = lighten(CHARCOAL, 0.16)
_LINE = 1.0
_FEET = [((-7, -1), (7, -3)), ((-2, -1), (9, -7)), ((-9, -5), (4, -1))]
_LOSERS = ("worried", "dizzy", "startled")


def acorn_helmet():
    scales = stroke(
        "".join(f"M{x} -10l8 12M{x} -10l-8 12" for x in range(-12, 14, 4)), darken(BROWN, 0.4), 0.5
    )
    cap = solid("M-9.5 0C-10 -10 10 -10 9.5 0Q0 -2.5 -9.5 0Z", BROWN, scales, line=_LINE, depth=1)
    return tube("M0 -7Q0 -10 2 -11", BROWN, 1.2, 0.8) + cap


def bandage():
    return solid(
        "M-9 2C-9 -8 9 -8 9 1Q0 -3 -9 2Z",
        WHITE,
        stroke("M-7 -3L6 -1M-3 -6L7 -3", INK, 0.4),
        line=_LINE,
        depth=0.8,
    )


def toothpick():
    """A spear with a pennant, to be held at the origin."""
    return tube("M0 12V-30", WOOD_LIGHT, 1, 0.7) + inked(polygon([(0, -29), (-13, -25), (0, -21)]), RED, 0.8)


def bundle():
    """All that he owns, on a stick over his shoulder."""
    dots = fill("".join(oval(x, y, 1) for x, y in ((-32, -8), (-27, -4), (-26, -10), (-33, -3))), WHITE)
    return tube("M3 2L-31 -16", WOOD_LIGHT, 1, 0.7) + solid(
        "M-28 -15Q-39 -8 -35 -2Q-29 2 -23 -3Q-21 -9 -28 -15Z", RED, dots, line=_LINE, depth=0.8
    )


def _arm(*points):
    return stroke(curve(points), INK, 1.7) + inked(oval(*points[-1], 2), _HIDE, 0.8)


def _leg(hip, x, y):
    shin = polyline([(hip, -10), ((hip + x) / 2 + 2, y - 4), (x, y)])
    return stroke(shin, INK, 1.8) + inked(oval(x + 1.6, y, 3.4, 1.6), _HIDE, 0.8)


def _marcher(colour, step, head, holding):
    """A beetle on two legs, facing right from the origin. The `head` has its middle 29 above the ground.

    Holding nothing, he has both hands up to carry a load 42 above the ground.
    """
    spots = fill(oval(-8, -22, 2.2) + oval(-9, -14, 2) + oval(-3.5, -17, 1.6), darken(colour, 0.75))
    belly_rings = stroke("M0 -18H9M0 -14H9M0 -10H9", BROWN, 0.6)
    if holding is None:
        far_arm, near_arm = _arm((4, -21), (15, -28), (15, -41)), _arm((0, -19), (-8, -28), (-7, -41))
    else:
        far_arm, near_arm = None, place(holding, 14, -18) + _arm((1, -16), (7, -13), (14, -18))
    return group(
        (_leg(hip, *foot) for hip, foot in zip((-2, 2), _FEET[step % 3])),
        far_arm,
        solid(oval(1.5, -16, 6.5, 8.5), lighten(GOLD, 0.5), belly_rings, line=_LINE, depth=1),
        solid("M1 -27C-16 -29 -17 -7 -3 -7Q3 -16 1 -27Z", colour, spots, line=_LINE, depth=1.4),
        gloss(-7, -24, 2.6, 1),
        place(head, 4.5, -29),
        near_arm,
    )


def soldier(colour, step=0, mood="angry", holding=None, hat=None):
    """One of the rank and file, 38 tall."""
    frown, leer = stroke("M0 6Q2.5 3.5 5.5 6", INK, 0.9), inked("M-2.5 4H6.5Q2.5 9 -2.5 4Z", WHITE, 0.7)
    head = group(
        None if hat else stroke("M-2.5 -7Q-4.5 -13 -8.5 -14M1.5 -7Q3.5 -13 7.5 -14", INK, 0.9),
        ball(0, 0, 8.4, 7.8, _HIDE, line=_LINE),
        place(eyes(3.5, mood, look=(0.5, 0.2), squint=0, lid=_HIDE), 1.7, -1.4),
        frown if mood in _LOSERS else leer,
        hat and place(hat, -0.5, -4.5, -12),
    )
    return _marcher(colour, step, head, holding)


def bearers(left, ground, colours, load):
    """One soldier of each colour, making off to the right under the load."""
    crew = (
        place(soldier(colour, index), left + 24 * index, ground, scale=0.9)
        for index, colour in enumerate(colours)
    )
    middle = left + 12 * (len(colours) - 1) + 3
    return group(
        contact_shadow(middle, ground, 18 * len(colours), 5), crew, place(load, middle, ground - 38, -3)
    )
