"""The parts of the leaderboards and achievements screen. The game writes all their words."""

from ..kit.materials import nail, wood
from ..kit.palette import CREAM, GREEN, PAPER_EDGE, RED, SHADOW, WHITE, WOOD, WOOD_DARK, darken
from ..kit.shapes import box
from ..kit.svg import fill, group, linear, place, stroke
from ..registry import picture
from . import symbols
from .controls import button, lifted, symbol_button
from .ornaments import rope, sprig


@picture("dashboard_header.png", 320, 56)
def header():
    return lifted(
        (rope(f"M{x} -4V12") for x in (62, 258)),
        sprig(32, 22, 24, 200),
        sprig(288, 22, 24, -20),
        wood(26, 6, 268, 45, darken(WOOD, 0.12), radius=10, seed=14, knots=0),
        (nail(x, 12.5) for x in (62, 258)),
    )


@picture("dashboard_row.png", 296, 40)
def row():
    card = box(1.5, 1, 293, 36, 8)
    return group(
        place(fill(card, SHADOW, 0.2), 0, 2),
        fill(card, linear(WHITE, CREAM), stroke=WOOD_DARK, stroke_width=1.1),
        stroke(box(4.5, 4, 287, 30, 5.5), PAPER_EDGE, 0.7, 0.7, stroke_dasharray="3 2.5"),
    )


@picture("dashboard_tab.png", 144, 32)
def tab():
    return wood(1, 2, 142, 29, WOOD_DARK, radius=10, seed=2, knots=0)


@picture("dashboard_tab_chosen.png", 144, 32)
def chosen_tab():
    return button(72, 16, 143, 31.5, darken(GREEN, 0.08), radius=10)


@picture("dashboard_close.png", 36, 36)
def close_button():
    return lifted(symbol_button(18, 17, 32, RED, symbols.CROSS))
