"""The two spiders."""

from ..kit.eyes import eye
from ..kit.look import ball, gloss, inked, solid
from ..kit.palette import CREAM, GOLD, ORANGE, PURPLE, RED, SKY, darken, lighten, mix
from ..kit.shapes import oval, polygon, polyline, star
from ..kit.svg import fill, group, place, stroke
from .anatomy import FINE, SIDES, both_sides, bristles, legs, plump, spots, swaying, wave
from .faces import face, fangs, plaster

_LEGS = [
    [(6, 3), (17.5, -6), (19.6, -18.5)],
    [(7, 6), (17, 2), (21.4, -3.5)],
    [(7, 9), (17, 10), (21, 16)],
    [(6, 13), (14.5, 19), (13.5, 30)],
]


def spider(phase=0, mood=None, hurt=False):
    """Takes two hits. After the first it is paler, patched up and seeing stars."""
    colour = mix(PURPLE, "#e879c8", 0.55) if hurt else PURPLE
    skin = "#8460c8"
    hourglass = polygon(both_sides([(0, -27), (5.5, -21), (1.6, -16), (6.5, -10), (0, -3)]), rounding=1)
    markings = inked(hourglass, GOLD, FINE), spots(
        [(10, -19, 1.6), (11, -12, 1.9), (8.5, -6, 1.3)], lighten(colour)
    )
    abdomen = group(
        ball(0, -30, 2.8, 2.8, skin, line=FINE),
        solid(plump([(0, -30), (10, -26), (13.6, -16), (10, -4), (0, 1.5)]), colour, markings, depth=2.6),
        gloss(-7, -22.5, 4.2, 1.8, turn=-48),
        hurt and place(plaster(19), 1.5, -15),
    )
    stars = (
        inked(star(side * 11 * wave(phase), 3 + side * 3 * wave(phase, 0.25), 4, 1.9), GOLD, FINE)
        for side in SIDES
    )
    return group(
        legs(_LEGS, phase, "#513483", 2.7, stride=7, band=GOLD),
        swaying(phase, 2, abdomen, pivot=2),
        ball(0, 4, 8, 6.5, darken(skin, 0.15)),
        solid(oval(0, 15, 11, 9.8), lighten(skin, 0.1), depth=1.6),
        (place(eye(1.6, look=(0, 0.2)), x, y) for x, y in both_sides([(2.2, 7.8), (6.2, 9)])),
        face(14.8, 4.5, mood or ("dizzy" if hurt else "angry"), None, lid=skin, iris=RED),
        place(fangs(5), 0, 21.3),
        hurt and stars,
    )


_CROUCHED = [
    [(8, -4), (22, -15), (22, -28)],
    [(9, 0), (26, -6), (34, -14)],
    [(9, 5), (27, 7), (34, 16)],
    [(8, 10), (22, 17), (20, 30)],
]
_SPREAD = [
    [(8, -4), (20, -19), (28, -32)],
    [(9, 0), (25, -8), (37, -16)],
    [(9, 5), (25, 10), (37, 18)],
    [(8, 10), (20, 21), (28, 32)],
]


def jumping_spider(leap=0, mood="open"):
    """Furry and wide-eyed, with a peacock's back. `leap` goes from its crouch (0) to full stretch (1)."""
    fur = "#5f4a6c"
    layout = [
        [(x0 + (x1 - x0) * leap, y0 + (y1 - y0) * leap) for (x0, y0), (x1, y1) in zip(crouched, spread)]
        for crouched, spread in zip(_CROUCHED, _SPREAD)
    ]
    chevrons = (4.5, -22), (8, -16), (7, -9.5)
    fan = (
        fill(bristles(0, -18, 11.5, 12, 14), SKY),
        stroke(
            "".join(polyline([(-reach, y - 4), (0, y), (reach, y - 4)]) for reach, y in chevrons), RED, 2.6
        ),
        gloss(-7.5, -26, 3.4, 1.3, turn=-42),
    )
    body = group(
        solid(bristles(0, -17, 16, 16.5, 20), ORANGE, fan, depth=2.4),
        solid(bristles(0, 9, 17, 15, 20), fur, fill(bristles(0, -3, 12, 6.5, 12, 0.25), ORANGE), depth=2),
        place(fangs(4.2), 0, 19.5),
        (solid(bristles(side * 8.5, 22, 4.6, 4.8, 8, 0.2), CREAM, line=FINE, depth=0.8) for side in SIDES),
        (place(eye(2.7, look=(0, 0.2)), side * 12.6, 4) for side in SIDES),
        face(10.6, 5.9, mood, None, iris="#22c9a2", lid=fur),
    )
    return legs(layout, 1 / 6, ORANGE, 4.8, stride=0, band=fur, foot=CREAM) + place(
        body, scale=1 + 0.09 * leap
    )
