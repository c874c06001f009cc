"""The pictures of the two spare scenes: the plain menu and the reloading notice."""

from functools import partial

from ..kit.lettering import text, title
from ..kit.materials import wood
from ..kit.palette import BLUE, GOLD, GREEN, LIME, PURPLE, TEAL, YELLOW
from ..kit.svg import group, place, stroke
from ..registry import picture, register
from . import symbols
from .cast import SNAIL, guest
from .controls import BROWN_PRINT, button, emblem, lifted, panel, sunburst, symbol_button


def _wide_button(words, colour, face, seed):
    return group(
        lifted(wood(22, 5, 175, 39, radius=9, seed=seed, knots=0, line=1.5)),
        title(words, 121, 23.5, 25),
        lifted(button(25, 24, 45, 45, colour), place(face, 25, 22.5)),
    )


@picture("stroymode.png", 200, 50)
def wide_story_button():
    return _wide_button("Story Mode", GREEN, emblem(symbols.PLAY, 1, 0, 1.35), seed=21)


@picture("help.png", 200, 50)
def help_button():
    return _wide_button("Help", PURPLE, title("?", 0, 0, 34), seed=22)


for _name, _colour, _symbol in (
    ("facebook.png", BLUE, symbols.FRIENDS),
    ("twitter.png", TEAL, symbols.SPEECH),
    ("social.png", GOLD, symbols.CUP),
):
    register(_name, 50, 50, partial(symbol_button, 25, 25, 48, _colour, _symbol))


@picture("loading.png", 301, 255)
def reloading_notice():
    slime = stroke("M20 196C60 216 70 160 110 168", LIME, 15, 0.45)
    return group(
        panel(301, 255, 62, sunburst(150, 150, 190), slime),
        title("Loading...", 150.5, 32, 38, YELLOW),
        guest(SNAIL, 164, 150, 170, -12),
        text("On our way, at top speed!", 150.5, 226, 18, BROWN_PRINT),
    )
