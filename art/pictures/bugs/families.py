"""The three mothers and their young. Each family has its own colour and tail, and is named by its number."""

from ..kit.look import ball, gloss, inked, solid
from ..kit.palette import CREAM, INK, WHITE, YELLOW, darken, lighten
from ..kit.shapes import curve, oval, polygon, taper
from ..kit.svg import clipped, fill, group, place, stroke
from .anatomy import FINE, SIDES, bow, feelers, legs, on_side, plump, spots, swaying, wave
from .faces import face, laugh, smile

COLOURS = {2: "#ff7d1f", 4: "#3d8dff", 6: "#e23fb4"}
_SEATS = {
    2: [(0, -17, 6), (0, -4.5, 6)],
    4: [(x, y, 4.9) for y in (-16, -5.5) for x in (-4.9, 4.9)],
    6: [(x, y, 4.3) for y in (-19, -10.8, -2.6) for x in (-4.6, 4.6)],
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
    head = solid(oval(0, 0, radius), lighten(colour, 0.45), line=FINE, depth=0.7)
    return head + face(0, radius * 0.42, mood, None, look=(glance, 0.3), line=0.45)


def mother(phase=0, mood="sly", brood=4, colour=None):
    """In her spotted headscarf, with her `brood` of 2, 4 or 6 riding on her back."""
    colour = colour or COLOURS[brood]
    cradle = plump([(0, -26.5), (8, -24), (11.3, -12), (10, 0), (5, 5.5), (0, 6)])
    young = (
        place(
            _passenger(radius, colour, mood if mood == "startled" else "open", 0.7 * wave(phase, seat / 2)),
            x,
            y + 0.5 * wave(phase, seat / 2),
        )
        for seat, (x, y, radius) in enumerate(_SEATS[brood])
    )
    layout = [
        [(6, -12), (12, -14), (12.6, -20)],
        [(5, 3), (11, 1.5), (12.8, -2)],
        [(3, 9), (10, 9.5), (12.4, 14)],
    ]
    head = oval(0, 21, 9.4, 9)
    dots = spots([(0, 13.6, 1), (4.2, 14.6, 1), (7.4, 17, 0.9)], colour)
    scarf = inked("M-11 22Q0 11 11 22V9H-11Z", CREAM, FINE) + dots
    knot = (
        inked(polygon(on_side([(0, 11.6), (5.6, 7), (6.6, 12)], side), 1.2), CREAM, FINE) for side in SIDES
    )
    return group(
        legs(layout, phase, darken(colour, 0.35), 1.8, stride=11),
        ball(0, 8, 5.2, 5.2, colour),
        swaying(
            phase,
            2,
            place(_tail(brood, YELLOW), 0, -26),
            solid(cradle, colour, fill(oval(0, -11, 8.4, 13), darken(colour, 0.45))),
            young,
            pivot=6,
        ),
        knot,
        feelers([(4, 28), (6.5, 32), (10, 32.3)], phase, YELLOW, size=1.4),
        solid(head, lighten(colour, 0.15), scarf, depth=1.2),
        face(21.2, 3.6, mood, smile, lashes=True, lid=darken(colour, 0.2)),
    )


def child(phase=0, mood="open", brood=4, colour=None):
    colour = colour or COLOURS[brood]
    stripes = stroke(bow(8, -12, -1.2) + bow(8, -7.4, -1.2), lighten(colour, 0.65), 1.7)
    abdomen = group(
        place(_tail(brood, YELLOW), 0, -16.4, scale=0.85),
        solid(plump([(0, -17.5), (4.6, -15), (6.2, -9), (4, -3), (0, -1.5)]), colour, stripes, depth=1.2),
        gloss(-2.4, -13.4, 2, 0.8, turn=-50),
    )
    layout = [[(2, -1), (7.2, -3), (8.4, -7.5)], [(2, 1), (6.6, 1), (8.8, 2)], [(2, 3), (7, 5), (8.3, 8.5)]]
    return group(
        legs(layout, phase, darken(colour, 0.35), 1.3, stride=14),
        swaying(phase, 5, abdomen),
        ball(0, 1.4, 3.8, 4.4, colour, line=1.1),
        feelers([(2.5, 17), (4, 21), (6.4, 22.2)], phase, YELLOW, size=1.3, width=1),
        solid(oval(0, 12, 7.5, 7.2), lighten(colour, 0.25), depth=1.1),
        face(10.8, 3.2, mood, laugh, lid=colour),
    )
