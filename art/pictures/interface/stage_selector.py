"""The three stage slides, their frame and lock, the page marks and the back button."""

from ..bosses import king
from ..bosses.standing import standing_chef, standing_duchess, standing_king
from ..kit.lettering import text, title
from ..kit.look import contact_shadow, inked
from ..kit.materials import nail, wood
from ..kit.palette import BLUE, CREAM, GOLD, INK, LEAF, LIME, ORANGE, PINK, PURPLE, RED, SHADOW, WHITE
from ..kit.palette import WOOD_DARK, YELLOW, darken, mix
from ..kit.shapes import box
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, stroke
from ..registry import picture, register
from . import symbols
from .cast import CRICKET, DOWN, FLY, IRON_BUG, LADYBUG, MOSQUITO, ROBOT, SPIDER, WASP, WORM, YELLOW_BUG
from .cast import guest, hovering
from .controls import button, emblem, hollow, lifted, ribbon
from .ornaments import chain, flower, grass, padlock, sprig
from .views import VIEW_HEIGHT, VIEW_WIDTH, garden, kitchen, living_room, toadstool

STAGES = {1: ("Living Room", RED), 2: ("Kitchen", BLUE), 3: ("Garden", ORANGE)}
SLIDE_WIDTH, SLIDE_HEIGHT = 272, 312
PICTURE_CENTRE_Y = 160
_OPENING = box(6, 6.5, 230, 226, 9)


@picture("slide_bck.png", SLIDE_WIDTH, SLIDE_HEIGHT)
def slide_frame():
    return group(
        drop_shadow(wood(5, 28, 262, 266, radius=16, seed=15, knots=0, line=1.8), dy=3, blur=1.8),
        hollow(box(15, PICTURE_CENTRE_Y - VIEW_HEIGHT / 2, VIEW_WIDTH, VIEW_HEIGHT, 13)),
        (nail(x, y, 2.4) for x in (14, 258) for y in (37, 285)),
        sprig(52, 24, 27, 195),
        sprig(220, 24, 27, -15),
        lifted(wood(48, 2, 176, 35, WOOD_DARK, radius=10, seed=9, knots=0, line=1.5)),
        title("Choose a stage", 136, 18.5, 23, YELLOW),
    )


def _boss(figure, scale):
    """The stage's boss holds the middle of the floor, just behind the ribbon."""
    return place(contact_shadow(0, 0, 62, 10, 0.5) + place(figure, scale=scale), 121, 191)


def _stage_picture(stage, view, *invaders):
    name, colour = STAGES[stage]
    number = button(0, 0, 36, 36, GOLD) + title(str(stage), 0, -2, 25)
    return group(
        inked(box(1, 1, VIEW_WIDTH - 2, VIEW_HEIGHT - 2, 13), CREAM),
        clipped(_OPENING, view, invaders, stroke(_OPENING, SHADOW, 6, 0.14)),
        stroke(_OPENING, INK, 1.3),
        lifted(ribbon(121, 211, 146, 27, colour, name, 21), place(number, 23, 23)),
    )


@picture("stage_1_image_selector.png", VIEW_WIDTH, VIEW_HEIGHT)
def living_room_slide():
    return _stage_picture(
        1,
        living_room(),
        stroke("M112 0V20", INK, 0.8),
        guest(SPIDER, 112, 36, 46, DOWN),
        guest(YELLOW_BUG, 42, 176, 54, 110),
        guest(LADYBUG, 200, 178, 50, 70),
        _boss(standing_duchess(), 1.22),
        hovering(FLY, 200, 84, 46, 110),
    )


@picture("stage_2_image_selector.png", VIEW_WIDTH, VIEW_HEIGHT)
def kitchen_slide():
    return _stage_picture(
        2,
        kitchen(),
        guest(WORM, 38, 172, 62, 115),
        guest(IRON_BUG, 204, 176, 58, 70),
        _boss(standing_chef(), 0.8),
        hovering(MOSQUITO, 40, 70, 54, 65),
    )


@picture("stage_3_image_selector.png", VIEW_WIDTH, VIEW_HEIGHT)
def garden_slide():
    return _stage_picture(
        3,
        garden(),
        _boss(standing_king(king.Pose(laser=RED)), 0.5),
        guest(ROBOT, 32, 184, 50, 105),
        guest(CRICKET, 212, 178, 62, 75),
        hovering(WASP, 178, 42, 50, 115),
    )


@picture("stage_locked.png", 230, 226)
def stage_lock():
    """The veil fades out above the ribbon, so that the stage's name stays readable."""
    opening = box(0, 0, 230, 226, 9)
    night = darken(PURPLE, 0.82)
    return group(
        fill(opening, linear((0, night, 0.6), (0.8, night, 0.6), (0.95, night, 0.3))),
        clipped(opening, lifted(chain((-10, 38), (240, 150), 22), chain((240, 38), (-10, 150), 22))),
        drop_shadow(padlock(115, 98, 3.6), dy=4, blur=3, opacity=0.5),
        fill(box(22, 155, 186, 26, 13), INK, 0.85),
        text("Win the previous stage", 115, 168, 16, CREAM),
    )


@picture("dots_backgrounds.png", 320, 77)
def meadow_band():
    return group(
        grass(-6, 326, 26, 24, darken(LEAF, 0.15), seed=7),
        (
            stroke(f"M{x} {y}q2 14 0 28", darken(LEAF, 0.5), 1.6) + flower(x, y, 9, colour)
            for x, y, colour in ((72, 13, WHITE), (226, 16, PINK), (301, 11, YELLOW))
        ),
        toadstool(264, 38, 1.15),
        grass(-9, 326, 42, 18, LEAF, seed=8),
        grass(-4, 326, 70, 13, mix(LEAF, LIME, 0.6), seed=9),
        guest(LADYBUG, 280, 56, 30, 140),
    )


register("btn_slide.png", 15, 13, lambda: button(0, 0, 12.6, 12.6, GOLD), centred=True)
register("btn_slide_off.png", 15, 13, lambda: button(0, 0, 10.5, 10.5, darken(LEAF, 0.45)), centred=True)


@picture("backbtn.png", 26, 42, centred=True)
def back_button():
    return button(0, 0, 25.5, 41, ORANGE, radius=9) + emblem(
        symbols.BACK, -0.5, -2, 0.92, edge=darken(ORANGE, 0.68)
    )
