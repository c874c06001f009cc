"""The dialogs that pause or end a level, and the alert box."""

import random
from functools import partial

from ..kit.lettering import text, title
from ..kit.look import sparkle
from ..kit.materials import nail, paper, wood
from ..kit.palette import BLUE, GOLD, GREEN, LIME, ORANGE, PAPER_EDGE, PINK, PURPLE, RED, SKY, TEAL, WOOD
from ..kit.palette import WOOD_DARK, YELLOW, darken, lighten
from ..kit.shapes import box, oval
from ..kit.svg import fill, group, place, stroke
from ..registry import picture, register
from ..stories.props import pie
from ..stories.troops import bearers
from . import symbols
from .awards import rating_bug, trophy
from .cast import LADYBUG, SPLAT, guest
from .controls import BROWN_PRINT, button, hollow, lifted, panel, sunburst, switch, symbol_button
from .ornaments import sprig, stopwatch

RESULT_SIZE = (233, 145)
RESULT_BUTTON_Y = 110.5
RESULT_BUTTON_XS = (35.5, 75.5, 114.5)
PAUSE_BUTTON_Y = 71
PAUSE_BUTTON_XS = (50, 96, 142)
TOGGLE_X, MUSIC_Y, EFFECTS_Y = 260, 43, 88

MENU_KEY, RETRY_KEY = (BLUE, symbols.MENU), (ORANGE, symbols.RETRY)


def _keys(xs, y, size, *keys):
    return lifted(symbol_button(x, y, size, *key) for x, key in zip(xs, keys))


def _result_keys(*more):
    return _keys(RESULT_BUTTON_XS, RESULT_BUTTON_Y, 36, MENU_KEY, RETRY_KEY, *more)


@picture("pause_dialog.png", 320, 130)
def pause_dialog():
    """The paper stays bare above and below the keys, for the level's number and its high score."""
    toggles = [("Music", MUSIC_Y), ("Sound", EFFECTS_Y)]
    return group(
        wood(1, 11, 318, 140, radius=14, seed=4, knots=0, line=1.8),
        paper(11, 19, 298, 106, seed=6),
        stroke("M178 44V92", PAPER_EDGE, 1.4, stroke_dasharray="4 4"),
        (text(words, TOGGLE_X - 24, y, 15, BROWN_PRINT, anchor="end") for words, y in toggles),
        (fill(oval(TOGGLE_X, y, 21), PAPER_EDGE, 0.55) for _, y in toggles),
        _keys(PAUSE_BUTTON_XS, PAUSE_BUTTON_Y, 40, MENU_KEY, RETRY_KEY, (GREEN, symbols.PLAY)),
        sprig(113, 16, 20, 190),
        sprig(207, 16, 20, -10),
        lifted(wood(110, 1, 100, 29, WOOD_DARK, radius=8, seed=9, knots=0)),
        title("Paused", 160, 14.5, 21, YELLOW),
        (nail(x, y) for x in (17, 303) for y in (25, 119)),
    )


for _name, _colour, _symbol in (("music", PURPLE, symbols.NOTE), ("sfx", TEAL, symbols.SPEAKER)):
    for _on in (True, False):
        _draw = partial(switch, 19.5, 22, 38, _colour, _symbol, _on)
        register(f"{_name}_{str(_on).lower()}_pause.png", 39, 44, _draw)


def _confetti(left, top, width, height):
    dice = random.Random(12)
    return group(
        place(
            fill(box(-2, -1, 4, 2, 0.5), colour),
            left + dice.uniform(0, width),
            top + dice.uniform(0, height),
            dice.uniform(0, 180),
        )
        for colour in [RED, SKY, GREEN, PINK, PURPLE, ORANGE] * 6
    )


@picture("win_dialog.png", *RESULT_SIZE)
def win_dialog():
    """The header's two hollows take the score and the rating."""
    return group(
        panel(*RESULT_SIZE, 52, sunburst(184, 98, 130, opacity=0.6), _confetti(135, 54, 90, 80)),
        hollow(box(14, 17, 128, 29, 10)),
        hollow(box(151, 14, 73, 34, 10), lighten(BLUE, 0.45)),
        title("Victory!", 76, 70, 28, LIME, max_width=128),
        _result_keys((GREEN, symbols.NEXT)),
        lifted(place(trophy(), 185, 95, 7, 2.3)),
        sparkle(158, 66, 7),
        sparkle(213, 112, 6),
    )


def win_rating(stars):
    spots = [(11, 16, 21, -14), (52, 16, 21, 14), (31.5, 14, 26, 0)]
    return group(rating_bug(*spot, won=stars >= needed) for spot, needed in zip(spots, (1, 3, 2)))


for _stars in (1, 2, 3):
    register(f"win_dialog_rating_{_stars}.png", 63, 29, partial(win_rating, _stars))


@picture("lose_dialog.png", *RESULT_SIZE)
def lose_dialog():
    return group(
        panel(*RESULT_SIZE, 52, sunburst(176, 92, 120, PURPLE, opacity=0.3), colour=darken(WOOD, 0.2)),
        title("They got away!", 116.5, 27, 29, lighten(GOLD, 0.3), max_width=196),
        text("Out of lives.", 19, 66, 15, BROWN_PRINT, anchor="start"),
        text("Try again!", 19, 82, 15, BROWN_PRINT, anchor="start"),
        _result_keys(),
        stroke("M112 104h17M106 113h20M114 122h13", WOOD, 1.6, 0.7),
        bearers(146, 131, (RED, PURPLE, TEAL), place(pie(steaming=False), scale=1.1)),
    )


@picture("timeout.png", *RESULT_SIZE)
def timeout_dialog():
    """The header holds both scores; the paper is left bare at (166, 87) for the mark of a new best."""
    return group(
        panel(*RESULT_SIZE, 65, sunburst(166, 92, 90, ORANGE, opacity=0.3)),
        hollow(box(14, 12, 164, 48, 9)),
        stroke("M22 36H170", WOOD, 0.8, 0.6, stroke_dasharray="3 3"),
        title("Time's up!", 72, 79, 20, YELLOW, spacing=0.9),
        _result_keys(),
        lifted(place(stopwatch(), 204, 42, 12, 1.05)),
        guest(LADYBUG, 205, 116, 34, 115),
        guest(SPLAT, 130, 118, 26),
    )


@picture("alert_panel.png", 280, 170)
def alert_panel():
    return panel(280, 170, 51, seed=7) + hollow(box(22, 14, 236, 31, 10))


@picture("alert_button.png", 104, 40)
def alert_button():
    return lifted(button(52, 19.5, 101, 36, darken(GREEN, 0.08), radius=12))
