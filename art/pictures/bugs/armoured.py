"""The iron bug, and the sardine tin that it hides in."""

from ..kit.look import gloss, inked, solid, tube
from ..kit.materials import nail
from ..kit.palette import BRASS, CREAM, INK, ORANGE, RED, STEEL, WHITE, YELLOW, darken, lighten
from ..kit.shapes import arc, blob, box, lump, oval, polygon, polyline, star, taper
from ..kit.svg import fill, group, linear, place, radial, stroke
from .anatomy import FINE, SIDES, both_sides, bow, legs, on_side, seam, swaying
from .faces import face

GUNMETAL = "#5c6878"
_POLISH = linear(STEEL, "#f4f9ff", STEEL, "#7a8aa0", "#97a6ba", end=(1, 0.35))
_VISOR = "#221a26"


def _dent(x, y, radius):
    hollow = radial(darken(STEEL, 0.8), darken(STEEL, 0.5), STEEL, centre=(0.35, 0.3), radius=0.8)
    return fill(lump(x, y, radius, 3, 0.15), hollow) + stroke(arc(x, y, radius, 150, 310), INK, FINE)


def _battle_scars(damage):
    dents = (
        _dent(5.5, -15, 6.4),
        _dent(-7.5, -4.5, 5.2),
        seam(polyline([(9, -10), (8, -6.5), (11, -4), (10, -1)]), STEEL),
    )
    hole = "M-16 -14L-11 -17L-8 -14.5L-3 -18L0.5 -13L4 -12L1.5 -7L3 -2L-3 -3L-6 1L-9 -4L-16 -3Z"
    cracks = polyline([(-3, -18), (-5, -21), (-3.5, -24)]) + polyline([(3, -2), (7, -1), (8, 3), (12, 3)])
    broken = seam(cracks, STEEL), solid(
        hole,
        "#ff6a4a",
        fill(oval(-10, -10, 2) + oval(-3.5, -12, 1.6) + oval(-4, -6, 1.8), "#8a1a1a"),
        line=1.2,
        depth=-1.6,
    )
    return group(damage >= 1 and dents, damage >= 2 and broken)


def iron_bug(phase=0, mood=None, damage=0):
    """A knight in plate, which dents at the first hit (`damage` 1) and cracks open at the second."""
    mood = mood or ("angry", "furious", "worried")[damage]
    shell = polygon(
        both_sides([(0, -24.5), (9.5, -23), (15.5, -14), (15.5, -1), (10, 7), (0, 8)]), rounding=4
    )
    rivets = (nail(x, y, 1.25) for x, y in both_sides([(6, -20), (12, -13), (12.3, -5), (10.5, 1.5)]))
    plates = seam(bow(17, -15.5, -1.5) + bow(17, -7.5, -1.5) + bow(17, 0, -1.5), STEEL)
    ridge = solid(box(-2, -25, 4, 33), BRASS, line=FINE, depth=0.6)
    spikes = (
        inked(polygon(on_side([(14, y - 2.6), (19.2, y - 1.5), (14, y + 2.6)], side), 0.5), CREAM, FINE)
        for y in (-13, -4)
        for side in SIDES
    )
    horn = [(7, 15), (10.5, 19.6), (7, 23.6)]
    horns = (
        solid(
            taper(
                on_side(horn[:2] if damage == 2 and side > 0 else horn, side),
                [4.6, 3.6, 0.7][: 2 if damage == 2 and side > 0 else 3],
            ),
            CREAM,
            line=FINE,
            depth=0.7,
        )
        for side in SIDES
    )
    layout = [
        [(9, -14), (15, -18), (16, -21.3)],
        [(10, -7), (17, -8), (19, -7)],
        [(9, 2), (16, 5), (17.5, 10.5)],
    ]
    grille = "".join(polyline([(x, 16.6), (x, 18.6)]) for x in (-3, 0, 3))
    helmet = group(
        horns,
        solid(box(-10, 3, 20, 17.5, 8), STEEL, stroke(grille, INK, 1), depth=1.4, paint=_POLISH),
        inked(box(-8.8, 7, 17.6, 8, 3.6), _VISOR, FINE),
        face(11, 3.5, mood, None, lid=_VISOR, iris=ORANGE),
        nail(0, 4.8, 1.2),
    )
    return group(
        legs(layout, phase, GUNMETAL, 2.7, stride=13, foot=STEEL),
        swaying(
            phase,
            2,
            damage == 0 and spikes,
            solid(shell, STEEL, plates, ridge, rivets, _battle_scars(damage), depth=2.2, paint=_POLISH),
            damage < 2 and gloss(-7, -18.5, 3.4, 1.3),
        ),
        place(helmet, turn=(0, -5, 7)[damage]),
    )


def sardine(colour="#bfe6f5"):
    """The fish on the label, 32 points long, swimming left."""
    body = blob([(-16, 0), (-9, -5), (2, -4.6), (11, -1), (11, 1), (2, 4.6), (-9, 5)])
    tail = polygon([(9, 0), (17, -5), (15, 0), (17, 5)], 0.6)
    back = fill(box(-17, -6, 30, 4.4), darken(colour, 0.3))
    scales = stroke(arc(-11, 0, 4.5, -55, 55) + "".join(arc(x, 1, 2, -70, 70) for x in (-4, 0, 4)), INK, 0.55)
    return group(
        inked(tail, darken(colour, 0.3), FINE),
        solid(body, colour, back, scales, line=FINE, depth=0.7),
        inked(oval(-11, -0.8, 1.6), WHITE, 0.5) + fill(oval(-11.2, -0.8, 0.8), INK),
    )


def tin_label():
    """The lid's print, 46 by 25 points."""
    rays = fill(star(0, 0, 40, 9, tips=12), lighten(RED, 0.22))
    return (
        solid(
            box(-23, -12.5, 46, 25, 5),
            RED,
            rays,
            inked(oval(0, 0, 19.5, 9), YELLOW, 0.7),
            line=FINE,
            depth=0.6,
        )
        + sardine()
    )


def tin_key():
    """The key that rolls the lid back, along +x."""
    return tube(polyline([(0, 0), (4, 0)]) + oval(6.6, 0, 2.4, 4.2), BRASS, 1.5, FINE)


def sardine_tin(phase=0, mood="sly"):
    """A tin with feet, and somebody glaring out from under the rolled-back lid."""
    layout = [
        [(22, -15), (28.5, -18), (30, -22.5)],
        [(22, -6), (29, -8), (31.3, -6)],
        [(20, 14), (27, 18), (27.5, 24)],
    ]
    roll = linear("#7a8aa0", WHITE, STEEL, GUNMETAL)
    return group(
        legs(layout, phase, GUNMETAL, 2.9, stride=5, foot=STEEL),
        (
            solid(
                taper(on_side([(7, 19), (10, 23.5), (7, 26.8)], side), [4.6, 3.6, 0.7]),
                CREAM,
                line=FINE,
                depth=0.7,
            )
            for side in SIDES
        ),
        solid(box(-26.5, -26, 53, 47.5, 10), STEEL, depth=1.6, paint=_POLISH),
        inked(box(-23, -22.5, 46, 40.5, 7), _VISOR, FINE),
        face(11.4, 4.7, mood, None, spread=5.4, lid=GUNMETAL, iris=ORANGE),
        place(tin_label(), 0, -10.3),
        place(tin_key(), 22.5, 3.2),
        inked(box(-24.5, 0, 49, 6.2, 2.6), roll, 1.1),
        stroke(arc(-21.6, 3.1, 1.5, 60, 330), INK, 0.7),
        gloss(-15, -20, 4.5, 1.2, turn=-8),
    )
