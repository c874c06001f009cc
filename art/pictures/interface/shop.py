"""The weapons shop: its pegboard and basket, and the card of each tool."""

from functools import partial

from ..kit.lettering import BOLD, text, title
from ..kit.look import inked, solid
from ..kit.materials import nail, paper, wood
from ..kit.palette import CHARCOAL, CREAM, GREEN, INK, PAPER, PAPER_EDGE, RED, SHADOW, STEEL, TEAL
from ..kit.palette import WHITE, WOOD, WOOD_DARK, YELLOW, darken, lighten, mix
from ..kit.shapes import box, oval, polygon
from ..kit.svg import clipped, fill, group, linear, masked, place, radial, stroke
from ..registry import picture, register
from ..tools.portraits import PORTRAITS
from . import symbols
from .awards import rating_bug
from .bars import empty_slot
from .cast import DOWN, LADYBUG, SNAIL, SPIDER, SPLAT, TANK, YELLOW_BUG, guest
from .controls import BROWN_PRINT, SWITCHED_OFF, button, emblem, hollow, lifted, sunburst
from .ornaments import cobweb, coin, padlock
from .stage_selector import back_button
from .wares import WARES

CARD_LEFT, CARD_TOP, CARD_WIDTH, CARD_HEIGHT = 25, 40, 275, 114
COUNT, BUY, REMOVE = (278, 65), (277, 99), (277, 137)
GO, BACK = (263, 19), (15, 447)
BASKET_XS, BASKET_Y = (64, 131, 198, 264), 448
SLATE = "#3f7a68"
TAG = box(-21, -21, 42, 42, 7)


def _till_key(centre, colour, symbol, words):
    face = emblem(symbol, 0, -6.5, 0.6) + title(words, 0, 6, 11.5)
    return place(button(0, 0, 43, 32, colour, 8) + face, *centre)


def _till(buy_colour, remove_colour):
    """The count's window over the buy and remove keys, in the shop's own points."""
    return group(
        inked(box(COUNT[0] - 22, COUNT[1] - 16, 42.5, 30, 7), linear(PAPER, WHITE, CREAM)),
        _till_key(BUY, buy_colour, symbols.PLUS, "BUY"),
        _till_key(REMOVE, remove_colour, symbols.MINUS, "SELL"),
    )


def _header():
    """The level and the coins are written on the paper behind, at different heights, so the window that
    is cut through the beam for them steps down from one to the other."""
    corners = [(9, 0.8), (98, 0.8), (98, 9), (225, 9), (225, 37), (89, 37), (89, 24.5), (9, 24.5)]
    window = polygon(corners, 7)
    beam = wood(-6, -6, 332, 50, seed=18, knots=0, shape=box(1, 0.8, 318, 43, 8))
    return group(
        masked(fill(box(0, 0, 320, 50), WHITE) + fill(window, "#000000"), beam),
        stroke(window, INK, 1.3),
        text("Level", 51.5, 11.8, 16.5, BROWN_PRINT, anchor="end"),
        coin(171, 22.5, 9.5),
        lifted(button(GO[0] + 1, GO[1], 73, 30, GREEN, 11)),
        title("GO!", GO[0] - 9, GO[1] - 1.5, 20),
        emblem(symbols.PLAY, GO[0] + 20, GO[1] - 1.7, 0.68),
    )


def _steps(y):
    """How to shop, in plain chalk, so that nobody takes it for the keys themselves."""
    chalk = lighten(YELLOW, 0.5)
    steps = [(44, "Tap a tool"), (136, "BUY"), (202, "GO!")]
    return group(
        fill(oval(x, y, 7.5), chalk)
        + text(str(number), x, y, 12, darken(SLATE, 0.4))
        + text(words, x + 11, y, 14.5, chalk, anchor="start")
        for number, (x, words) in enumerate(steps, 1)
    )


def _chalkboard():
    """Behind the heading, until a card covers it."""
    return group(
        hollow(box(27, 46, 224, 105, 7), SLATE),
        text("Take up to 4 tools, or just tap GO!", 139, 61, 12.5, lighten(TEAL, 0.7), font=BOLD),
        stroke("M36 71H242M36 118H242", CREAM, 0.8, 0.45, stroke_dasharray="5 3"),
        rating_bug(220, 94, 38, 14),
        _steps(134),
    )


def _pegboard():
    board = box(9, 158, 302, 259, 6)
    holes = "".join(oval(x, y, 1.3) for x in range(20, 310, 14) for y in range(168, 415, 14))
    colour = mix(TEAL, CHARCOAL, 0.55)
    return group(
        fill(board, radial(lighten(colour, 0.2), darken(colour, 0.15), radius=0.75)),
        place(fill(holes, CREAM, 0.22), 0.3, 0.6),
        fill(holes, darken(colour, 0.6)),
        clipped(
            board,
            (stroke(board, SHADOW, width, 0.14) for width in (4, 8, 13)),
            cobweb(311, 158, 50, 90),
            cobweb(9, 158, 36),
        ),
        stroke(board, INK, 1.3),
        stroke("M290 180V232", CREAM, 0.7),
        guest(SPIDER, 289, 246, 44, DOWN),
        guest(LADYBUG, 32, 246, 30, -80),
        guest(SPLAT, 36, 304, 32),
        guest(YELLOW_BUG, 290, 388, 32, -105),
    )


def _hanging_tag(ware):
    label = group(
        inked(box(-15, 12.5, 30, 9.5, 4.5), WOOD_DARK, 0.9),
        coin(-11, 17.2, 4.8),
        text(str(ware.price), 3.8, 17.2, 9.5, CREAM),
    )
    card = solid(
        TAG, lighten(ware.colour, 0.6), depth=1, paint=radial(WHITE, lighten(ware.colour, 0.62), radius=0.7)
    )
    portrait = place(PORTRAITS[ware.tool](), 0, -3.3, scale=0.34)
    return lifted(place(group(card, portrait, label, nail(-16, -16, 1.8, STEEL)), *ware.peg))


@picture("tools_dialog_bkg.png", 320, 480)
def shop():
    return group(
        wood(1, 36, 318, 443, darken(WOOD, 0.1), radius=8, seed=16, knots=0, upright=True, line=1.5),
        _header(),
        _chalkboard(),
        _till(SWITCHED_OFF, SWITCHED_OFF),
        (coin(COUNT[0] + dx, COUNT[1] + dy, 8) for dx, dy in ((-9, 2), (7, 2), (-1, -3))),
        _pegboard(),
        map(_hanging_tag, WARES),
        wood(1, 419, 318, 60, radius=8, seed=17, knots=0, line=1.5),
        (empty_slot(x, BASKET_Y) for x in BASKET_XS),
        place(back_button(), BACK[0] + 2, BACK[1]),
    )


@picture("locked_tool_icon.png", 44, 44, centred=True)
def tool_lock():
    return fill(box(-21.7, -21.7, 43.4, 43.7, 7.5), darken(TEAL, 0.7), 0.5) + padlock(13.5, -12, 0.68, turn=8)


def _line_up(ware, x, y):
    """The bugs that the tool is for, and after them, crossed out, those that it leaves alone."""
    bugs = ware.prey + ware.spares
    for index, bug in enumerate(bugs):
        middle = x + 31 * (index - (len(bugs) - 1) / 2)
        spared = bug in ware.spares
        yield fill(oval(middle, y, 14), PAPER_EDGE if spared else WHITE, 0.7)
        yield group(
            guest(bug, middle, y, 29, 0 if bug in (TANK, SNAIL) else DOWN), opacity=0.55 if spared else None
        )
        if spared:
            yield emblem(symbols.CROSS, middle + 7, y + 6, 0.7, RED)


def card(ware):
    portrait = box(7, 10, 80, 96, 7)
    backing = radial(lighten(ware.colour, 0.85), lighten(ware.colour, 0.15), centre=(0.5, 0.42), radius=0.7)
    return group(
        paper(1, 4.5, 226, 108, shape=box(1, 4.5, 226, 108, 8), seed=ware.price),
        fill(portrait, backing),
        clipped(portrait, sunburst(47, 48, 75, WHITE, opacity=0.7)),
        stroke(portrait, INK, 1.2),
        lifted(place(PORTRAITS[ware.tool](), 47, 48, scale=0.68)),
        inked(box(18, 84, 60, 18, 9), WOOD_DARK, 1.1),
        coin(24, 93, 10),
        title(str(ware.price), 54, 92.5, 16, YELLOW),
        title(ware.name, 156, 18.5, 20, lighten(ware.colour, 0.3), max_width=124),
        (
            text(line, 156, 39.5 + 13.5 * row, 12.5, INK, font=BOLD, max_width=123)
            for row, line in enumerate(ware.effect.splitlines())
        ),
        _line_up(ware, 156, 75.5),
        fill(box(95, 92, 122, 15.5, 8), WOOD_DARK),
        text(ware.use, 156, 99.6, 12, CREAM),
        place(_till(GREEN, RED), -CARD_LEFT, -CARD_TOP),
    )


for _ware in WARES:
    register(f"{_ware.stem}_tools_dialog.png", CARD_WIDTH, CARD_HEIGHT, partial(card, _ware))
