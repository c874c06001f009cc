"""The three mothers and their young. Each family has its own colour and tail, and is named by its number."""

from ..kit.look import ball, gloss, inked, solid
from ..kit.palette import CREAM, WHITE, YELLOW, darken, lighten, mix
from ..kit.shapes import oval, polygon, taper
from ..kit.svg import group, place, stroke
from .anatomy import FINE, SIDES, bow, feelers, legs, on_side, plump, spots, swaying, wave
from .faces import face, laugh, smile

COLOURS = {2: "#ff7d1f", 4: "#3d8dff", 6: "#e23fb4"}
_SEATS = {
    2: [(0, -19.4, 6.2), (0, -6.8, 6.2)],
    4: [(x, y, 5.1) for y in (-18.4, -8) for x in (-5.1, 5.1)],
    6: [(x * side, y, 4.3) for x, y in ((4.3, -21), (6, -13.2), (4.3, -5.4)) for side in SIDES],
}


def _tail(brood, colour):
    """From the origin up the page, 9 points long: a sting, a pair of pincers or a fan."""
    if brood == 2:
        prongs = [([(0, 2), (0, -3), (0, -8)], [7, 4.4, 0.8])]
    elif brood == 4:
        prongs = [(on_side([(3, 2), (5.6, -3.5), (2, -8)], side), [4, 3.2, 0.8]) for side in SIDES]
    else:
        prongs = [
            ([(0, 3), (x / 2, y / 2 + 1), (x, y)], [1.5, 2.6, 4])
            for x, y in ((-6, -4.4), (6, -4.4), (0, -6.4))
        ]
    return group(solid(taper(*prong), colour, line=FINE, depth=0.7) for prong in prongs)


def _passenger(radius, colour, mood, glance):
    head = solid(oval(0, 0, radius), mix(colour, WHITE, 0.45), line=FINE, depth=0.5)
    return head + face(-radius * 0.14, radius * 0.39, mood, smile, look=(glance, 0.3), line=0.4)


def mother(phase=0, mood="open", brood=4, colour=None):
    """In her spotted headscarf, with her `brood` of 2, 4 or 6 riding on her back."""
    colour = colour or COLOURS[brood]
    young = []
    for seat, (x, y, radius) in enumerate(_SEATS[brood]):
        jolt = wave(phase, seat / 2)
        young.append(place(_passenger(radius, colour, mood, 0.7 * jolt), x, y + 0.5 * jolt))
    abdomen = group(
        place(_tail(brood, YELLOW), 0, -26.4, scale=0.95),
        solid(plump([(0, -27.5), (8.6, -24.5), (12.2, -13.5), (9.4, -2.4), (0, 1.5)]), colour, depth=1.4),
        young,
    )
    layout = [
        [(3, 4), (10, 2), (12.3, -1)],
        [(3, 6.5), (9.6, 6), (12.6, 7.6)],
        [(3, 9), (9.6, 11), (11.8, 15)],
    ]
    scarf = inked("M-11 23Q0 11.5 11 23V9H-11Z", CREAM, FINE) + spots(
        [(0, 14.6, 1), (4, 15.4, 1), (7.2, 17.6, 0.9)], colour
    )
    knot = (
        inked(polygon(on_side([(0, 12.6), (4.2, 8), (5.6, 12.6)], side), 1.4), CREAM, FINE) for side in SIDES
    )
    return group(
        legs(layout, phase, darken(colour, 0.2), 1.7, stride=15),
        ball(0, 6, 5, 6.4, colour),
        swaying(phase, 2.5, abdomen, pivot=4),
        knot,
        feelers([(4, 28), (6.5, 31.6), (10, 31.8)], phase, YELLOW, size=1.4),
        solid(oval(0, 21.4, 9.6, 9), mix(colour, WHITE, 0.25), scarf, depth=1),
        face(21.8, 3.5, mood, smile, lashes=True, blush=True, lid=colour),
    )


def child(phase=0, mood="open", brood=4, colour=None):
    colour = colour or COLOURS[brood]
    stripes = stroke(bow(8, -12, -1.2) + bow(8, -7.4, -1.2), lighten(colour, 0.65), 1.7)
    abdomen = group(
        place(_tail(brood, YELLOW), 0, -16.4, scale=0.85),
        solid(plump([(0, -17.5), (4.6, -15), (6.2, -9), (4, -3), (0, -1.5)]), colour, stripes, depth=1.2),
        gloss(-2.4, -13.4, 2, 0.8, turn=-50),
    )
    layout = [[(2, -1), (6.8, -2.6), (8, -5.4)], [(2, 1), (6.4, 1), (8.6, 1.6)], [(2, 3), (6.6, 4.6), (8, 7)]]
    return group(
        legs(layout, phase, darken(colour, 0.2), 1.3, stride=14),
        swaying(phase, 5, abdomen),
        ball(0, 1.4, 3.8, 4.4, colour, line=1.1),
        feelers([(2.5, 17), (4, 20.6), (6.4, 21.8)], phase, YELLOW, size=1.3, width=1),
        solid(oval(0, 12, 7.5, 7.2), lighten(colour, 0.25), depth=1.1),
        face(10.8, 3.2, mood, laugh, lid=colour),
    )
