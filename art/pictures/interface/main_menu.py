"""The main menu: the signpost, five planks, the infested house and the strip of links."""

from functools import partial

from ..kit.eyes import eyes
from ..kit.lettering import title
from ..kit.look import inked, solid, tube
from ..kit.materials import nail, wood
from ..kit.palette import BLUE, BROWN, CHARCOAL, CREAM, GOLD, GREEN, INK, LEAF, LIME, ORANGE, PINK, PURPLE
from ..kit.palette import RED, SHADOW, SKY, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, darken, mix
from ..kit.shapes import arc, blob, box, oval, polygon, polyline
from ..kit.svg import clipped, fill, group, masked, place, stroke
from ..marks.logo import logo
from ..registry import picture, register
from . import symbols
from .backdrop import beetle_doodle
from .cast import BABY, DOWN, FLY, IRON_BUG, LADYBUG, SNAIL, SPIDER, YELLOW_BUG, guest, hovering
from .controls import button, emblem, lifted, switch, symbol_button
from .ornaments import cobweb, flower, rope, stopwatch
from .views import HORIZON, VIEW_WIDTH, kitchen, living_room, shrubbery, toadstool

MEDALLION = (30, 30.5)
MUSIC_SWITCH, EFFECTS_SWITCH = (85.5, 30), (126, 30)
SWITCH_SIZE = 27
PLANK_HALF_HEIGHT = 19.5
LINK_XS = (18.5, 57.5, 95.5, 133.5, 171.5)  # From the left of the rail, where the buttons' touch areas are.
LINK_BUTTON_SIZE = (36, 38)


def _plank(seed, half_height=PLANK_HALF_HEIGHT):
    top, bottom = MEDALLION[1] - half_height, MEDALLION[1] + half_height
    shape = polygon([(30, top), (143.5, top), (143.5, bottom), (30, bottom)], 9)
    return wood(30, top, 114, 2 * half_height, radius=6, seed=seed, knots=0, shape=shape, line=1.5)


def _medallion(colour, face):
    return lifted(
        solid(oval(*MEDALLION, 26.5), WOOD_LIGHT, line=1.5, depth=1.2),
        button(*MEDALLION, 45, 45, colour),
        place(face, MEDALLION[0], MEDALLION[1] - 1.5),
    )


def _menu_button(words, colour, face, seed, half_height=PLANK_HALF_HEIGHT):
    label = title(words, 98, 29.5, 4.5 + half_height, max_width=76)
    return lifted(_plank(seed, half_height)) + label + _medallion(colour, face)


@picture("storymode.png", 145, 61)
def story_button():
    return _menu_button("Story", GREEN, emblem(symbols.PLAY, 1, 0, 1.35), seed=1)


@picture("endlessmode.png", 145, 61)
def endless_button():
    return _menu_button("Endless", ORANGE, place(stopwatch(BLUE), 0, 2.5, 8, 0.66), seed=2)


@picture("childmode.png", 145, 60)
def child_button():
    face = group(
        tube("M-5 -10Q-7 -15 -11 -15M5 -10Q7 -15 11 -15", CHARCOAL, 0.6, 0.6),
        (nail(x, -15, 2.3, SKY) for x in (-11, 11)),
        solid(oval(0, 2, 15, 13.5), YELLOW, depth=1.4),
        eyes(4.6, spread=5.4, look=(0, 0.1)),
        fill(oval(-10, 7, 2.6, 1.8) + oval(10, 7, 2.6, 1.8), PINK, 0.8),
        inked("M-4.5 7Q0 8.5 4.5 7C4 13.5 -4 13.5 -4.5 7Z", darken(RED, 0.2), 0.9),
    )
    return _menu_button("Kids", PINK, face, seed=3)


@picture("exit.png", 145, 60)
def exit_button():
    return _menu_button("Exit", RED, emblem(symbols.POWER, 0, 0, 1.3), seed=5, half_height=15.5)


@picture("settings.png", 145, 60)
def settings_plank():
    """It lies over the two switches, which show through holes drilled for them."""
    holes = "".join(oval(*centre, SWITCH_SIZE / 2 - 0.4) for centre in (MUSIC_SWITCH, EFFECTS_SWITCH))
    drilled = masked(
        fill(box(0, 0, 145, 60), WHITE) + fill(holes, "#000000"), lifted(_plank(4)), stroke(holes, INK, 2.2)
    )
    return drilled + _medallion(BLUE, emblem(symbols.GEAR, 0, 0, 1.3))


for _name, _size, _colour, _symbol in (
    ("music", (29, 27), PURPLE, symbols.NOTE),
    ("effects", (30, 30), TEAL, symbols.SPEAKER),
):
    for _state, _on in (("enabled", True), ("disabled", False)):
        _draw = partial(switch, 0, 0, SWITCH_SIZE, _colour, _symbol, _on)
        register(f"{_name}_{_state}.png", *_size, _draw, centred=True)


@picture("wooden_sign.png", 145, 143)
def wooden_sign():
    """The logo covers its right and the story button its foot, so the board keeps to the top left."""
    ban = oval(0, 0, 15) + polyline([(-10.5, -10.5), (10.5, 10.5)])
    board = group(
        wood(-41, 2, 82, 29, seed=6, knots=0),
        wood(-39, -34, 79, 38, WOOD_LIGHT, seed=11, knots=0),
        place(
            fill(oval(0, 0, 15), CREAM)
            + place(beetle_doodle(INK), 0, 1.5, 0, 0.9)
            + tube(ban, RED, 2.6, 0.7),
            0,
            -15,
        ),
        title("NO BUGS!", 0, 16, 17, max_width=72),
        (nail(x, -27) for x in (-31, 32)),
    )
    return group(
        cobweb(0, 0, 44, colour=WOOD),
        lifted(rope("M19 -4V28M80 -4V20"), place(board, 52, 52, -7)),
        guest(YELLOW_BUG, 84, 28, 30, 120),
    )


def _room(view, x, y, width, height):
    """A room of the doll's house, cut from its view."""
    opening, scale = box(x, y, width, height, 2), width / VIEW_WIDTH
    inside = place(view, x, y + height * 0.76 - HORIZON * scale - 3, scale=scale)
    return clipped(opening, inside, stroke(opening, SHADOW, 4, 0.2)) + stroke(opening, INK, 1.2)


def _roof():
    slopes = polygon([(11, 58), (78, 8), (145, 58)], 4)
    shingles = (
        stroke(arc(x + 5 * (row % 2), 13 + 7 * row, 5, 0, 180), darken(RED, 0.5), 0.8)
        for row in range(7)
        for x in range(8, 150, 10)
    )
    return group(
        solid(
            box(108, 14, 14, 30), BROWN, stroke("M108 22h14M108 28h14M115 22v6", darken(BROWN), 0.8), depth=1
        ),
        solid(box(105.5, 10, 19, 6, 1.5), WOOD_LIGHT, depth=0.6),
        solid(slopes, mix(RED, BROWN, 0.2), shingles, line=1.5),
        solid(oval(78, 38, 13), CREAM, depth=0.8),
        inked(oval(78, 38, 10), darken(PURPLE, 0.7), 1),
        place(eyes(4, "angry", lid=darken(PURPLE, 0.7), look=(-0.5, 0.4)), 78, 38),
    )


@picture("map.png", 148, 244)
def infested_house():
    """The whole campaign at a glance: two rooms and a garden, crawling with bugs."""
    lawn = blob([(12, 218), (26, 198), (78, 194), (132, 198), (145, 218), (124, 237), (76, 241), (30, 237)])
    return group(
        lifted(
            solid(lawn, mix(LEAF, LIME, 0.5), line=1.5, depth=2.5),
            wood(17, 54, 122, 151, WOOD_LIGHT, radius=2, knots=0, line=1.5, upright=True),
            _room(living_room(), 22, 61, 112, 67),
            _room(kitchen(), 22, 133, 112, 67),
            _roof(),
        ),
        shrubbery([(24, 201, 11), (35, 209, 8)]),
        shrubbery([(133, 203, 12)]),
        flower(23, 199, 5, PINK),
        toadstool(131, 224, 0.62),
        stroke("M134 60V82", INK, 0.7),
        guest(SPIDER, 128, 96, 44, DOWN),
        guest(LADYBUG, 52, 124, 32, 120),
        guest(YELLOW_BUG, 98, 192, 35, 110),
        guest(SNAIL, 44, 29, 42, -37),
        guest(IRON_BUG, 66, 217, 42, 110),
        guest(BABY, 104, 226, 24, 120),
        hovering(FLY, 32, 160, 34, 20),
    )


@picture("socialnw.png", 188, 35)
def link_strip():
    """The rail that the five link buttons stand on. It stops at each, so that a dimmed one shows paper."""
    holes = "".join(box(x - 15, 1.5, 30, 30, 8) for x in LINK_XS)
    rail = wood(8, 10, 172, 15, WOOD_DARK, knots=0)
    return masked(fill(box(0, 0, 188, 35), WHITE) + fill(holes, "#000000"), rail)


def _link_button(colour, symbol):
    return lifted(symbol_button(0, 0, 32, colour, symbol, radius=9))


# Updates, the community, news, the leaderboards and videos. Each is a picture of its own, so that a link
# that goes nowhere can show it.
for _name, _colour, _symbol in (
    ("update", GREEN, symbols.DOWNLOAD),
    ("friends", BLUE, symbols.FRIENDS),
    ("news", TEAL, symbols.SPEECH),
    ("scores", GOLD, symbols.CUP),
    ("video", RED, symbols.CAMERA),
):
    register(f"link_{_name}.png", *LINK_BUTTON_SIZE, partial(_link_button, _colour, _symbol), centred=True)


@picture("logo.png", 220, 122, centred=True)
def menu_logo():
    return place(logo(), 5, -8.5, scale=0.87)
