"""The weapons shop: its pegboard and basket, and the card of each tool."""

from dataclasses import dataclass
from functools import partial

from ..kit.lettering import BOLD, text, title
from ..kit.look import inked, solid
from ..kit.materials import paper, wood
from ..kit.palette import (
    BLUE,
    CHARCOAL,
    CREAM,
    GREEN,
    INK,
    LIME,
    ORANGE,
    PAPER,
    PAPER_EDGE,
    PINK,
    PURPLE,
    RED,
    SHADOW,
    SKY,
    TEAL,
    WHITE,
    WOOD,
    WOOD_DARK,
    YELLOW,
    darken,
    lighten,
    mix,
)
from ..kit.shapes import box, oval, star
from ..kit.svg import clipped, fill, group, linear, masked, place, radial, stroke
from ..registry import picture, register
from ..tools.portraits import PORTRAITS
from . import symbols
from .backdrop import beetle_doodle
from .bars import empty_slot
from .cast import DOWN, LADYBUG, SPIDER, SPLAT, YELLOW_BUG, guest
from .controls import BROWN_PRINT, SWITCHED_OFF, button, emblem, hollow, lifted, sunburst
from .ornaments import cobweb, coin, padlock
from .stage_selector import back_button


@dataclass(frozen=True)
class Ware:
    """A tool on sale: its card's file stem, what the card says, and where it hangs on the pegboard."""

    stem: str
    tool: str
    name: str
    price: int
    colour: str
    peg: tuple[int, int, int]
    use: str
    effect: str


# fmt: off
WARES = [
    Ware("hammer", "Hammer", "Hammer", 10, SKY, (75, 192, -16),
         "Tap to strike", "Flattens crawlers,\neven armoured ones."),
    Ware("racket", "Racket", "Racket", 10, YELLOW, (129, 186, 1),
         "Tap to swat", "Swats any flying\nbug in one go."),
    Ware("salt", "Capsule", "Salt Capsule", 10, PURPLE, (184, 189, 1),
         "Tap a snail", "Kills snails without\ntheir cloud of smoke."),
    Ware("spray", "Spray", "Spray", 100, PINK, (237, 190, -4),
         "Drag for 15 s", "Its cloud kills every\nbug that touches it."),
    Ware("knife", "Knife", "Knife", 120, RED, (83, 255, -14),
         "Swipe to slice", "Slices crawlers, but\nnot armoured ones."),
    Ware("invesible_radar", "Radar", "Radar", 150, ORANGE, (137, 248, 0),
         "Lasts 30 s", "Shows the invisible\nbugs, so you can aim."),
    Ware("fire", "Fire", "Fire", 90, BLUE, (187, 249, 1),
         "Burns for 16 s", "Burns all bugs but\nthe armoured ones."),
    Ware("saw", "Saw", "Saw", 80, ORANGE, (239, 249, 0),
         "Spins for 21 s", "Cuts up every crawler\nthat walks into it."),
    Ware("poison", "Poison", "Poison", 15, LIME, (91, 313, 15),
         "Tap to lay it", "Kills the first bug\nthat takes a bite."),
    Ware("ice", "Ice", "Ice", 80, BLUE, (141, 321, 6),
         "Lasts 15 s", "Freezes every bug.\nOne tap shatters it."),
    Ware("remote", "Remote", "Remote", 120, TEAL, (192, 323, -1),
         "Tap its icon", "Blows up every robot\nand the bugs near it."),
    Ware("electrecity", "Electricity", "Shock Tower", 120, PURPLE, (245, 327, 10),
         "Lasts 20 s", "Zaps every bug that\ncomes into range."),
    Ware("laser", "Laser", "Laser", 150, TEAL, (39, 373, -14),
         "Lasts 19 s", "Kills every bug that\ncrosses its beam."),
    Ware("spy", "SpyBug", "Spy Bug", 200, YELLOW, (95, 372, 7),
         "Tap its icon", "Turns a tank around\nto crush other bugs."),
    Ware("mine", "Mine", "Mine", 50, SKY, (145, 380, 10),
         "Tap to lay it", "Wrecks a tank at once\nand hurts a boss."),
    Ware("night_radar", "NightRadar", "Night Radar", 250, PURPLE, (192, 387, 4),
         "Lasts 45 s", "Lights up the night,\nso no bug can hide."),
    Ware("bomb", "Bomb", "Bomb", 40, ORANGE, (242, 384, -16),
         "Tap to blast", "Blows up every bug\nin a wide area."),
]
# fmt: on

CARD_LEFT, CARD_TOP, CARD_WIDTH, CARD_HEIGHT = 25, 40, 275, 114
COUNT, BUY, REMOVE = (278, 65), (277, 99), (277, 137)
GO, BACK = (263, 19), (15, 447)
BASKET_XS, BASKET_Y = (64, 131, 198, 264), 448
TAG = box(-21, -21, 42, 42, 7)


def _till(buy_colour, remove_colour):
    """The count's window over the buy and remove keys, in the shop's own points."""

    def key(centre, colour, symbol, words):
        x, y = centre
        return (
            button(x, y, 43, 32, colour, 8) + emblem(symbol, x, y - 6.5, 0.6) + title(words, x, y + 6, 11.5)
        )

    return group(
        inked(box(COUNT[0] - 22, COUNT[1] - 16, 42.5, 30, 7), linear(PAPER, WHITE, CREAM)),
        key(BUY, buy_colour, symbols.PLUS, "BUY"),
        key(REMOVE, remove_colour, symbols.MINUS, "SELL"),
    )


def _header():
    """The level and the coins are written on the paper behind, so their window is cut right through."""
    window = box(9, 0.8, 216, 34, 7)
    beam = wood(-6, -6, 332, 50, seed=18, knots=0, shape=box(1, 0.8, 318, 43, 8))
    return group(
        masked(fill(box(0, 0, 320, 50), WHITE) + fill(window, "#000000"), beam),
        stroke(window, INK, 1.3),
        text("Level", 51, 11.5, 16, BROWN_PRINT, anchor="end"),
        stroke("M90.5 5V31", WOOD, 0.9, 0.7, stroke_dasharray="2 2.5"),
        stroke("M16 28Q27 23 38 28T62 27", WOOD, 1.2, stroke_dasharray="0.5 3.5"),
        guest(LADYBUG, 73, 28, 14),
        coin(170, 21.5, 9.5),
        lifted(button(GO[0] + 1, GO[1], 75, 30, GREEN, 11)),
        title("GO!", GO[0] - 9, GO[1] - 1.5, 20),
        emblem(symbols.PLAY, GO[0] + 20, GO[1] - 1.7, 0.68),
    )


def _chalkboard():
    """Behind the heading, until a card covers it."""
    slate = box(27, 46, 224, 105, 7)
    return group(
        hollow(slate, "#3f7a68"),
        stroke(box(31, 50, 216, 97, 5), CREAM, 0.8, 0.45, stroke_dasharray="5 3"),
        text("Buy up to 4 tools, then tap GO!", 139, 134, 13, lighten(YELLOW, 0.5), font=BOLD),
        group(place(beetle_doodle(CREAM), 222, 88, 25, 1.5), opacity=0.75),
        (
            fill(star(x, 63, radius, radius / 2, rounding=0.6), CREAM, 0.6)
            for x, radius in ((106, 3.5), (121, 5), (136, 3.5))
        ),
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
    return lifted(place(group(card, place(PORTRAITS[ware.tool](), 0, -3.3, scale=0.34), label), *ware.peg))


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
        title(ware.name, 156, 24, 24, lighten(ware.colour, 0.3), max_width=124),
        (
            text(line, 156, 52 + 16.5 * row, 14, INK, font=BOLD, max_width=128)
            for row, line in enumerate(ware.effect.splitlines())
        ),
        fill(box(106, 85, 100, 19, 9.5), PAPER_EDGE, 0.6),
        text(ware.use, 156, 94.3, 13, BROWN_PRINT),
        place(_till(GREEN, RED), -CARD_LEFT, -CARD_TOP),
    )


for _ware in WARES:
    register(f"{_ware.stem}_tools_dialog.png", CARD_WIDTH, CARD_HEIGHT, partial(card, _ware))
