"""Biscuit the cat, who sleeps through all of it."""

from ..bosses.parts import both_sides
from ..kit.eyes import eye
from ..kit.lettering import title
from ..kit.look import inked, solid
from ..kit.palette import CREAM, INK, PINK, WHITE, darken
from ..kit.shapes import oval, polygon, taper
from ..kit.svg import fill, group, place, stroke

FUR = "#8f9dbd"
_TABBY = darken(FUR, 0.35)


def _head():
    ear = solid(
        polygon([(4, -12), (17, -24), (18, -4)], 2), FUR, fill(polygon([(9, -11), (15, -18), (16, -7)]), PINK)
    )
    skull = (
        "M0 -15C12 -15 18 -8 19 -1L23 2L19 4L22 8C15 16 -15 16 -22 8L-19 4L-23 2L-19 -1C-18 -8 -12 -15 0 -15Z"
    )
    markings = stroke("M0 -15V-8M-5 -15L-4 -10M5 -15L4 -10", _TABBY, 2), fill(oval(0, 9, 10, 7), CREAM)
    return group(
        both_sides(ear),
        solid(skull, FUR, markings, depth=1.5),
        both_sides(place(eye(4.6, "shut"), 9, -1), stroke("M0 5Q1 10 6 8M13 6L27 4M13 8.5L26 11", INK, 0.9)),
        inked(polygon([(-3, 2), (3, 2), (0, 6)], 1), PINK, 0.8),
    )


def sleeping_cat(hat=""):
    """About 80 long, lying on the origin with his head to the left."""
    stripes = "".join(taper([(x, -38), (x + 3, -28), (x + 2, -19)], [6, 4, 0.5]) for x in (0, 10, 20))
    rings = stroke("M30 -2l12 -2M31 7l12 1M28 13l10 7", _TABBY, 3)
    return group(
        solid(taper([(30, -12), (37, 0), (35, 14), (27, 20)], [9, 9, 8.5, 7]), FUR, rings, depth=1.4),
        solid("M-28 0C-36 -26 -8 -37 10 -35C34 -33 42 -10 33 0Z", FUR, fill(stripes, _TABBY), depth=3),
        stroke("M14 -3Q10 -16 24 -17", INK, 1),
        (solid(oval(x, -1.5, 7, 4), CREAM, depth=0.8) for x in (-33, -12, 14)),
        place(_head() + place(hat, 0, -13), -22, -16, -8),
    )


def snores(x, y):
    return group(title("z", x + 8 * step, y - 8 * step, 10 + 3 * step, WHITE) for step in range(3))
