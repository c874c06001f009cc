"""What frames a level: the top bar, the toolbar with its markers, and the score flashers."""

from functools import partial

from ..kit.eyes import eyes
from ..kit.lettering import text, title
from ..kit.look import inked, solid, sparkle, tube
from ..kit.materials import nail, wood
from ..kit.palette import BLUE, BRASS, CHARCOAL, CREAM, GOLD, GREEN, ICE, INK, LEAF, LIME, ORANGE, PAPER
from ..kit.palette import PINK, PURPLE, RED, SHADOW, SKIN, SKY, WHITE, WOOD, YELLOW, darken, lighten, mix
from ..kit.shapes import box, oval, polygon, polyline, star
from ..kit.svg import clipped, fill, group, linear, place, radial, stroke
from ..registry import picture, register
from . import symbols
from .controls import button, emblem, hollow, lifted, symbol_button
from .ornaments import cloud, flower, grass, heart

TOP_BAR_HEIGHT = 35
PAUSE_BUTTON = (298, 17)
SLOT_WIDTH, SLOT_HEIGHT = 61, 47
FINGER_SLOT = (32, 30)
TOOL_SLOTS = [(left + SLOT_WIDTH / 2, 30.5) for left in (65, 129, 193, 257)]
SLOT_FACE = box(1.5, 1.5, SLOT_WIDTH - 3, SLOT_HEIGHT - 3, 7)


def _shadow_below_bar():
    return fill(box(0, TOP_BAR_HEIGHT, 320, 5), linear((0, SHADOW, 0.45), (1, SHADOW, 0)))


def _finish_flag(x, y):
    squares = "".join(
        box(column * 4, row * 4 - 13, 4, 4) for column in range(4) for row in range(3) if (column + row) % 2
    )
    cloth = "M0 -12Q4 -14 8 -12T15 -12V-2Q11 0 8 -2T0 -2Z"
    flag = fill(cloth, WHITE) + clipped(cloth, fill(squares, INK)) + stroke(cloth, INK, 1)
    return place(flag + tube("M0 -12V10", BRASS, 1.6, 0.9) + nail(0, -13, 1.8), x, y, 6)


@picture("topbar.png", 320, 40)
def top_bar():
    """Hollows for the lives or the clock, for the score, and for the marker's run to the flag."""
    track = box(133, 11, 115, 12, 6)
    notches = "".join(polyline([(140 + 9.4 * step, 15), (140 + 9.4 * step, 19)]) for step in range(1, 11))
    return group(
        _shadow_below_bar(),
        wood(-6, -6, 332, TOP_BAR_HEIGHT + 6, seed=8, knots=0, line=1.6),
        hollow(box(5, 6, 56, 23, 8)),
        hollow(box(70, 6, 60.5, 23, 8)),
        emblem(symbols.STAR, 75, 16.5, 0.88, GOLD),
        hollow(track),
        fill(box(136, 14, 109, 6, 3), linear(BLUE, SKY, end=(1, 0))),
        fill(box(138, 14.6, 105, 1.8, 1), WHITE, 0.45),
        stroke(notches, darken(BLUE, 0.5), 0.8, 0.55),
        _finish_flag(253, 18),
        lifted(symbol_button(*PAUSE_BUTTON, 30, GOLD, symbols.PAUSE)),
    )


def _bunting(left, right, colours):
    step = (right - left) / len(colours)

    def sag(x):
        return 1 + 9 * (1 - ((2 * x - left - right) / (right - left)) ** 2)

    edges = [left + step * index for index in range(len(colours) + 1)]
    return group(
        inked(polygon([(a, sag(a)), (b, sag(b)), ((a + b) / 2, sag((a + b) / 2) + 16)], 1), colour, 1)
        for a, b, colour in zip(edges, edges[1:], colours)
    )


@picture("childtopbar.png", 320, 40)
def child_top_bar():
    sky = box(-6, -6, 332, TOP_BAR_HEIGHT + 6)
    clouds = cloud(165, 29, 0.7), cloud(262, 28, 0.85), cloud(214, 33, 0.55)
    return group(
        _shadow_below_bar(),
        solid(sky, SKY, clouds, paint=linear(SKY, lighten(SKY, 0.4)), line=1.6, depth=1),
        hollow(box(4, 5.5, 134, 24, 10), lighten(BLUE, 0.15)),
        _bunting(146, 276, [RED, YELLOW, GREEN, PINK, ORANGE, PURPLE, LIME, RED]),
        lifted(symbol_button(*PAUSE_BUTTON, 30, PINK, symbols.PAUSE)),
    )


@picture("soul.png", 35, 33)
def life():
    return lifted(heart(17.5, 17.5, 1.3))


def pointing_hand():
    """The player's own weapon, some 40 points tall."""
    hand = (
        "M-7 1V-16A3.7 3.7 0 0 1 0.4 -16V-6.5A3 3 0 0 1 6 -5A2.9 2.9 0 0 1 11.2 -3.2A2.7 2.7 0 0 1 16 -1"
        "V5Q16 10 12.5 14H-3.5Q-9 9 -15 1.5C-17 -2 -13 -4.5 -10.5 -2.4Z"
    )
    creases = stroke("M0.4 -6.5V0M6 -5V0.6M11.2 -3.2V1.4M-7 1V3.5", darken(SKIN, 0.5), 0.9)
    fingernail = fill(box(-5.3, -18, 4, 4.8, 1.8), WHITE, 0.65)
    cuff = solid(box(-5.5, 13, 20, 6, 2), BLUE, depth=0.8)
    return solid(hand, SKIN, creases, fingernail, depth=1.3) + cuff + fill(oval(10.5, 16, 1.1), WHITE)


def empty_slot(x, y):
    """A hollow that a tool's icon just covers."""
    carving = fill(symbols.STAR, SHADOW, 0.3) + place(stroke(symbols.STAR, WOOD, 0.7, 0.3), 0, 0.5)
    return place(hollow(box(-28, -21, 56, 42, 7)) + carving, x, y)


@picture("toolbar.png", 320, 54)
def toolbar():
    x, y = FINGER_SLOT
    card = solid(box(x - 29, y - 22, 58, 44, 7), PAPER, depth=1.2, paint=linear(WHITE, CREAM, PAPER))
    return group(
        wood(-6, 0.8, 332, 60, seed=5, knots=0, line=1.6),
        (empty_slot(*slot) for slot in TOOL_SLOTS),
        card,
        lifted(place(pointing_hand(), x - 1, y, -14, 0.94)),
    )


@picture("childtoolbar.png", 320, 56)
def child_toolbar():
    """No tools here: a flower bed behind a painted fence."""
    paints = [PINK, YELLOW, SKY, ORANGE, lighten(PURPLE), CREAM]
    picket = polygon([(-8, 60), (-8, 10), (0, 1), (8, 10), (8, 60)], 2.5)
    blooms = [(22, 40, WHITE), (68, 44, RED), (114, 39, YELLOW), (162, 44, WHITE)]
    blooms += [(208, 39, PINK), (254, 44, SKY), (298, 40, WHITE)]
    return group(
        fill(box(0, 16, 320, 40), darken(LEAF, 0.3)),
        solid(box(-5, 15, 330, 8), CREAM, depth=1),
        (
            place(
                solid(picket, lighten(paints[index % 6], 0.25), depth=1.2) + nail(0, 19, 1.3), 10 + 20 * index
            )
            for index in range(16)
        ),
        grass(-6, 326, 41, 15, seed=3),
        grass(-8, 326, 52, 13, mix(LEAF, LIME), seed=5),
        (flower(x, y, 10.5, colour) for x, y, colour in blooms),
    )


@picture("selectedtool.png", SLOT_WIDTH, SLOT_HEIGHT)
def selection_marker():
    rim = box(2.8, 2.8, SLOT_WIDTH - 5.6, SLOT_HEIGHT - 5.6, 7)
    return group(
        clipped(rim, (stroke(rim, YELLOW, width, 0.16) for width in (8, 11, 14))),
        stroke(rim, INK, 5.4),
        stroke(rim, linear(lighten(LIME, 0.4), LIME, GREEN), 3.6),
        place(stroke(rim, WHITE, 0.8, 0.7), 0, -0.6),
        sparkle(54.5, 6.5, 6),
    )


@picture("tool_face.png", SLOT_WIDTH, SLOT_HEIGHT)
def slot_face():
    """White, for the game to tint: it is the shade of a cool-down."""
    return fill(SLOT_FACE, WHITE) + stroke(SLOT_FACE, WHITE, 1.3)


@picture("tool_finished.png", SLOT_WIDTH, SLOT_HEIGHT)
def used_up_marker():
    return fill(SLOT_FACE, SHADOW, 0.45) + emblem(symbols.CROSS, 30.5, 23, 1.35, RED)


@picture("tool_stolen.png", SLOT_WIDTH, SLOT_HEIGHT)
def stolen_marker():
    """A burglar's mask behind police tape."""
    stripes = "".join(polygon([(x, -6), (x + 5, -6), (x + 1, 6), (x - 4, 6)]) for x in (-33, -25, 24, 32))
    tape = inked(box(-40, -6, 80, 12), YELLOW, 1) + fill(stripes, INK) + text("STOLEN", 0, 0, 10.5)
    mask = "M0 -6Q12 -12 24 -9Q24 9 11 9Q4 9 0 4Q-4 9 -11 9Q-24 9 -24 -9Q-12 -12 0 -6Z"
    burglar = solid(mask, CHARCOAL, depth=1) + eyes(5.6, "sly", spread=11, look=(0.7, 0.2), lid=CHARCOAL)
    return group(
        fill(SLOT_FACE, radial(lighten(RED, 0.2), darken(RED, 0.25), radius=0.7)),
        clipped(SLOT_FACE, place(burglar, 30.5, 16), place(tape, 30.5, 36, -7)),
        stroke(SLOT_FACE, INK, 1.3),
    )


@picture("kabseah.png", 60, 61)
def guard_button():
    """There is one second to hit it, so it shouts."""
    shield = "M0 -12Q5 -8.5 11 -8.5C11 3 7 9 0 13C-7 9 -11 3 -11 -8.5Q-5 -8.5 0 -12Z"
    return group(
        inked(star(30, 30.5, 29.5, 24, tips=14, rounding=1), linear(lighten(YELLOW), GOLD)),
        button(30, 30.5, 45, 45, RED),
        place(solid(shield, ICE, fill(box(0, -14, 14, 28), BLUE, 0.45), depth=1), 30, 25, scale=1.1),
        title("TAP!", 30, 46, 17),
    )


def flasher(words, colour, heat):
    """A tab at the edge of a bonus band. It rests small and pale, and flares up to `heat` 1."""
    if not heat:
        tab = inked(polygon([(6, 7), (35, 7), (35, 21), (20.5, 27), (6, 21)], 3), colour, 1)
        return group(tab, title(words, 20.5, 15, 13.5), opacity=0.72)
    burst = star(0, 0, 15, 10.8, tips=11, turn=40 * heat, rounding=0.6)
    rays = place(
        inked(burst, radial(WHITE, YELLOW, colour), 1), 20, 15, scale=(0.9 + 0.4 * heat, 0.75 + 0.22 * heat)
    )
    return rays + title(words, 20, 14.3, 12 + 8 * heat, WHITE)


for _words, _colour in (("x2", GREEN), ("x3", RED)):
    for _frame, _heat in ((1, 0), (3, 0.5), (4, 1)):
        register(f"{_words}_{_frame}.png", 40, 30, partial(flasher, _words, _colour, _heat))
