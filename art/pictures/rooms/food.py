"""What lies about in the kitchen. Each cover is solid exactly where it stops a finger."""

import random

from ..kit.look import ball, contact_shadow, gloss, inked, solid, tube
from ..kit.materials import noise, wood
from ..kit.palette import (
    BLUE,
    CREAM,
    GREEN,
    INK,
    LEAF,
    ORANGE,
    RED,
    SHADOW,
    WHITE,
    WOOD_LIGHT,
    YELLOW,
    darken,
    lighten,
)
from ..kit.shapes import box, curve, oval, polar, polygon, star, taper
from ..kit.svg import drop_shadow, fill, group, linear, place, radial, stroke
from ..registry import picture
from ..tools import knife
from .daylight import cast_shadow
from .foliage import leaf

CUCUMBER = "#2f7d3a"
BISCUIT = "#eebb66"
CHOCOLATE = "#6b3a20"


def _cucumber_slice(x, y):
    seeds = (place(fill(oval(4.2, 0, 1.7, 0.8), WHITE), x, y, turn) for turn in range(0, 360, 45))
    flesh = fill(oval(x, y, 9), radial("#b9dd7c", "#cfe996", "#eef8c8"))
    return group(inked(oval(x, y, 11), CUCUMBER, 1.1), flesh, seeds)


def _carrot():
    ridges = "M-8 -7v6M2 1v6M12 -5v5M22 0v4M30 -3v3"
    return group(
        (leaf(-20, 0, 19, turn, GREEN, 0.2) for turn in (150, 210, 180)),
        solid(
            taper([(-14, 0), (12, 0), (42, 1)], [16, 12, 3]),
            ORANGE,
            stroke(ridges, darken(ORANGE, 0.4), 0.9),
            depth=1.6,
        ),
    )


@picture("cut_board.png", 186, 195, centred=True)
def cutting_board():
    dice = random.Random(4)
    spot = (-26, -27.5, -30)
    slab = box(-84.5, -71.5, 169, 143, 7)
    groove = box(-74, -61, 148, 120, 8)
    scars = "".join(
        f"M{dice.uniform(-55, 55):.0f} {dice.uniform(-30, 30):.0f}l{dice.uniform(-7, 7):.0f} {dice.uniform(10, 22):.0f}"
        for _ in range(26)
    )
    ridges = stroke("M-70 -3H-12M-66 4H-16", lighten(CUCUMBER, 0.35), 1.2, 0.7, stroke_dasharray="7 3")
    cucumber = solid("M-10 -11H-58A11 11 0 0 0 -58 11H-10Z", CUCUMBER, ridges) + inked(
        oval(-10, 0, 3.5, 11), "#dff0a8", 1.1
    )
    food = group(
        place(cucumber, 6, 6, 4),
        (_cucumber_slice(x, y) for x, y in [(12, 8), (24, 11), (36, 16), (56, 40)]),
        place(_carrot(), -16, -26, -6),
        place(knife.portrait(), -12, 41, 40, 0.78),
    )
    return group(
        cast_shadow(place(fill(slab, SHADOW), *spot), dy=7),
        place(inked(slab, darken(WOOD_LIGHT, 0.38)), spot[0] + 0.5, spot[1] + 3.5, spot[2]),
        place(
            group(
                wood(-84.5, -71.5, 169, 143, WOOD_LIGHT, shape=slab, seed=7, knots=2),
                place(stroke(groove, CREAM, 3.4, 0.5), 0, 0.9),
                stroke(groove, darken(WOOD_LIGHT, 0.28), 3.2),
                stroke(scars, CREAM, 0.6, 0.55),
            ),
            *spot,
        ),
        drop_shadow(place(food, *spot), blur=1),
    )


def _tomato(x, y, radius, turn):
    ribs = "".join(
        curve([(x, y), polar(radius * 0.4, bearing + 8, (x, y)), polar(radius * 0.7, bearing + 6, (x, y))])
        for bearing in range(turn + 36, turn + 396, 72)
    )
    return group(
        contact_shadow(x + 1.5, y + 2.5, radius * 1.15, opacity=0.5),
        ball(x, y, radius, radius * 0.96, RED, stroke(ribs, darken(RED, 0.35), 1.4, 0.4)),
        inked(
            star(x + 1, y + 1, radius * 0.56, radius * 0.15, 5, turn, 0.8),
            linear(lighten(LEAF), darken(LEAF, 0.1)),
            0.9,
        ),
    )


@picture("tomato.png", 97, 128, centred=True)
def tomatoes():
    # Broad enough to be whole where it stops a finger, up to the edge of the screen.
    plate = oval(6, 0, 48)
    dots = (fill(oval(*polar(43.5, bearing, (6, 0)), 1.5), WHITE) for bearing in range(0, 360, 12))
    return group(
        cast_shadow(oval(3.5, 0, 46), dx=0, dy=7, blur=2),
        solid(plate, lighten(BLUE, 0.2), dots, depth=1.4),
        inked(oval(6, 0, 38.5), radial(WHITE, WHITE, "#c6d4e6", centre=(0.55, 0.58), radius=0.58), 0.7),
        (leaf(-6, 10, 29, turn, GREEN) for turn in (158, 118)),
        _tomato(19, -14, 18, 20),
        _tomato(-15, -9, 19, 50),
        _tomato(9, 18, 20, 0),
        tube("M-14 -8Q-4 -10 3 -2Q10 -12 20 -13M3 -2Q10 6 10 19M3 -2L0 -20", LEAF, 2.2, 0.9),
    )


def biscuit():
    """A butter biscuit dipped in chocolate, 82 by 58 points about the origin, square to its corners so that
    nothing shows through where it is left as a cover."""
    edge = box(-40.8, -28.8, 81.6, 57.6, 3.2)
    crimp = (
        "M-36 -23.5"
        + "a4.9 4.9 0 0 1 8 0" * 9
        + "a4.9 4.9 0 0 1 0 7.83" * 6
        + "a4.9 4.9 0 0 1 -8 0" * 9
        + "a4.9 4.9 0 0 1 0 -7.83" * 6
        + "Z"
    )
    pricks = "".join(oval(x, y, 1.3) for x in range(-24, 25, 12) for y in (-11, 0, 11))
    dip = "M16 -30Q6 -18 13 -8T9 10T6 30H45V-30Z"
    return solid(
        edge,
        BISCUIT,
        stroke(edge, darken(BISCUIT, 0.25), 8, 0.35),
        noise(edge, darken(BISCUIT, 0.3), 0.4, 0.25),
        stroke(crimp, darken(BISCUIT, 0.3), 1.2, 0.55),
        place(stroke(crimp, CREAM, 0.8, 0.5), 0.5, 0.7),
        stroke(box(-31, -18.5, 62, 37, 4), darken(BISCUIT, 0.3), 1, 0.6),
        place(fill(pricks, CREAM), 0.5, 0.7),
        fill(pricks, darken(BISCUIT, 0.5)),
        inked(dip, linear(lighten(CHOCOLATE, 0.15), CHOCOLATE), 0.7),
        stroke("M17 -17L35 -21L16 -4L36 -8L15 9L36 5L14 21L35 18", CREAM, 1.4),
        depth=1.6,
    )


@picture("object.png", 82, 58, centred=True)
def dropped_biscuit():
    return biscuit()


@picture("chees.png", 60, 60, centred=True)
def cheese():
    def holes(spots, squash):
        shade = linear(darken(YELLOW, 0.45), darken(YELLOW, 0.14), end=(0.6, 1))
        return [
            fill(oval(x, y, r, r * squash), shade, stroke=darken(YELLOW, 0.5), stroke_width=0.5)
            for x, y, r in spots
        ]

    top = "M-26 1L9 -22Q23 -18 26 -6Z"
    side = polygon([(-26, 1), (26, -6), (26, 16), (-26, 21)], 1.5)
    return group(
        contact_shadow(1, 19, 29, 9, 0.5),
        solid(
            side,
            darken(YELLOW, 0.04),
            holes([(-14, 10, 4.6), (3, 6, 3), (14, 13, 5.4), (-3, 17, 2.2), (22, 1, 2.2), (-25, 18, 3)], 1),
            depth=1.3,
        ),
        solid(
            top,
            lighten(YELLOW, 0.4),
            holes([(8, -12, 4.6), (-7, -5, 3), (18, -9, 2)], 0.58),
            stroke("M9 -22Q23 -18 26 -6", ORANGE, 5),
            depth=0.6,
        ),
        gloss(-4, -10, 5, 0.9, -33),
        stroke("M-17 -11q-3 -3 0 -6t0 -6M-8 -17q-3 -2.5 0 -5t0 -5", INK, 1.1, 0.4),
    )
