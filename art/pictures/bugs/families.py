"""The three mothers and their young. A family is named by its brood: scorpions have two, earwigs four and
caterpillars six."""

from dataclasses import dataclass
from typing import Callable

from ..kit.look import ball, inked, solid
from ..kit.palette import CREAM, GOLD, WHITE, YELLOW, darken, lighten, mix
from ..kit.shapes import box, oval, polar, polygon, taper
from ..kit.svg import fill, group, place, stroke
from .anatomy import FINE, SIDES, bow, feelers, legs, limb, on_side, plump, spots, swaying, wave
from .faces import face, laugh, smile

# A child is its mother's body at this size, under a head that has hardly shrunk.
_CHILD_SCALE = 0.69
_BROAD = 1.45


def _claw(colour, gape):
    """From the wrist at the origin, down the page."""
    thumb = solid(taper([(-1, 2), (-3, 6), (-1.6, 10.4)], [4.4, 3.6, 0.8]), colour, line=1.1, depth=0.6)
    palm = solid(taper([(0, 2), (2, 6.4), (0.8, 12)], [7.4, 5.4, 0.8]), colour, line=1.1, depth=0.9)
    return place(thumb, turn=gape) + palm


def _scorpion(phase, colour, load):
    joints = [(0, -15, 4.8), (-3.6, -20.4, 4.3), (-4.6, -26, 3.9), (-1.2, -30.2, 3.6), (4, -30.2, 3.4)]
    tail = group(
        solid(taper([(6, -29), (9.6, -25.4), (7, -19.6)], [5.6, 4.6, 0.6]), YELLOW, line=1.1, depth=0.7),
        (ball(x, y, radius, radius, colour, line=1.2) for x, y, radius in reversed(joints)),
    )
    layout = [[(5, y), (10.6, y - 1.6), (12, y - 4.6)] for y in (-7, -1, 5)]
    arms = (
        place(
            limb([(4, 9), (11.2, 13), (9.4, 21)], darken(colour, 0.15), 2.8)
            + place(
                _claw(darken(colour, 0.08), 14 + 12 * side * wave(phase)), 8.8, 20.6 + side * wave(phase), 6
            ),
            scale=(side, 1),
        )
        for side in SIDES
    )
    return group(
        legs(layout, phase, darken(colour, 0.25), 1.7, stride=17),
        swaying(phase, 7, tail, pivot=-14),
        arms,
        solid(plump([(0, -16), (6.2, -12.6), (8.8, -2), (7, 8), (0, 11)]), colour, line=_BROAD, depth=1.4),
        load,
    )


def _earwig(phase, colour, load):
    pinch = 1.2 * wave(phase)
    forceps = [(6, -17), (10.6, -24), (8.6 + pinch / 2, -30.6), (3 + pinch, -33.2)]
    layout = [
        [(3, 5.4), (9, 6.6), (12.8, 6)],
        [(3, 8), (9, 10.6), (12.4, 13)],
        [(3, 10), (9.6, 15.6), (11.6, 21)],
    ]
    abdomen = group(
        (
            solid(taper(on_side(forceps, side), [6.4, 5, 3.4, 0.8]), GOLD, line=1.2, depth=0.9)
            for side in SIDES
        ),
        solid(box(-12, -19.6, 24, 24, 6.5), colour, line=_BROAD, depth=1.4),
        load,
    )
    return group(
        legs(layout, phase, lighten(colour, 0.15), 1.8, stride=9, foot=YELLOW),
        ball(0, 8, 4.6, 6, darken(colour, 0.15)),
        swaying(phase, 2, abdomen, pivot=4),
        feelers([(3, 26), (5, 31.6), (9.6, 32.6), (11.6, 29)], phase, YELLOW, size=1.4, wag=5),
    )


def _caterpillar(phase, colour, load):
    def segment(index, y):
        heave = wave(phase, index / 2)
        fur = (
            inked(
                taper(
                    [polar(7, tuft), polar(10.4, tuft + 6 * heave), polar(12, tuft + 12 * heave)],
                    [4.6, 4, 1.8],
                ),
                YELLOW,
                FINE,
            )
            for tuft in (-20, 16, 164, 200)
        )
        return place([fur, solid(oval(0, 0, 9.6, 7.4), colour, line=_BROAD, depth=1.2)], 0.9 * heave, y)

    return group(
        (segment(index, y) for index, y in enumerate((-25, -11, 3))),
        load,
        feelers([(3.6, 25), (4.6, 29), (6.6, 31.6)], phase, YELLOW, size=2.2, width=1.6),
    )


def _grub(phase, colour, load):
    """Nobody in particular."""
    layout = [[(5, y), (11, y - 1), (12.6, y - 4)] for y in (-14, -4, 6)]
    rings = stroke("".join(bow(12, y, -1.6) for y in (-22, -14, -6, 2)), darken(colour, 0.35), 1.1)
    body = plump([(0, -32), (6.4, -26), (10, -10), (8, 7), (0, 13)])
    return legs(layout, phase, colour, 1.8) + solid(body, colour, rings, line=_BROAD) + load


@dataclass(frozen=True)
class Family:
    """`body` draws all but the head; `seats` are the (x, y, radius) of the young that ride on it."""

    body: Callable
    colour: str
    head_y: float
    head_radius: float
    seats: tuple = ()


FAMILIES = {
    2: Family(_scorpion, "#f9481c", 16, 8, ((0, -8.6, 5.6), (0, 2.2, 5.6))),
    4: Family(_earwig, "#3d8dff", 20, 8.8, tuple((x, y, 5) for y in (-13, -2.6) for x in (-5.3, 5.3))),
    6: Family(
        _caterpillar, "#d636c4", 19, 10, tuple((x, y, 4.3) for y in (-25, -11, 3) for x in (-4.4, 4.4))
    ),
}
# The families share their block of ice and their X-ray, so the bug in those belongs to none of them.
ANY_FAMILY = Family(_grub, "#9a8fd0", 20, 9.4)


def _passenger(radius, colour, mood, glance):
    head = solid(oval(0, 0, radius), mix(colour, WHITE, 0.7), line=0.7, depth=0.3)
    return head + face(-radius * 0.14, radius * 0.36, mood, smile, look=(glance, 0.3), line=0.3)


def _headscarf(colour):
    """For a head of radius 9 about the origin."""
    cloth = inked("M-11 1.6Q0 -9.9 11 1.6V-12H-11Z", CREAM, FINE)
    return cloth + spots([(0, -6.8, 1), (4, -6, 1), (7.2, -3.8, 0.9)], colour)


def mother(family, phase=0, mood="open"):
    """In her spotted headscarf, with her brood riding on her back."""
    colour, young = family.colour, []
    for seat, (x, y, radius) in enumerate(family.seats):
        jolt = wave(phase, seat / 2)
        young.append(place(_passenger(radius, colour, mood, 0.7 * jolt), x, y + 0.5 * jolt))
    head = group(
        (
            inked(polygon(on_side([(0, -8), (4, -11.6), (5.6, -7.4)], side), 1.4), CREAM, FINE)
            for side in SIDES
        ),
        solid(oval(0, 0, 9.6, 9), mix(colour, WHITE, 0.25), _headscarf(colour), depth=1),
        face(0.4, 3.5, mood, smile, lashes=True, blush=True, lid=colour),
    )
    return family.body(phase, colour, group(young)) + place(
        head, 0, family.head_y, scale=family.head_radius / 9
    )


def child(family, phase=0, mood="open"):
    """It wears a spot wherever its mother carries a child."""
    colour = family.colour
    marks = fill("".join(oval(x, y, radius * 0.5) for x, y, radius in family.seats), lighten(colour, 0.75))
    head = group(
        solid(oval(0, 0, 7.5, 7.2), lighten(colour, 0.25), depth=1.1),
        face(-1.2, 3.2, mood, laugh, lid=colour),
    )
    return place(family.body(phase, colour, marks), scale=_CHILD_SCALE) + place(
        head, 0, (family.head_y - 1) * _CHILD_SCALE, scale=family.head_radius / 9.4
    )
