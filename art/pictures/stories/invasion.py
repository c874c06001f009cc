"""The panels of the first story."""

import random

from ..bosses import king
from ..bosses.standing import HANGING, standing_chef, standing_duchess, standing_king
from ..bugs.armoured import iron_bug
from ..bugs.beetles import ladybird, shield_bug
from ..bugs.fliers import fly, hornet
from ..bugs.spiders import spider
from ..kit.lettering import title
from ..kit.look import contact_shadow, glow, inked, solid, sparkle
from ..kit.materials import wood, wood_grain
from ..kit.palette import BLUE, CREAM, GOLD, INK, LIME, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD
from ..kit.palette import WOOD_DARK, WOOD_LIGHT, YELLOW, darken, lighten
from ..kit.shapes import box, oval, polyline, star
from ..kit.svg import clipped, fill, group, linear, place, radial, stroke, tiled, tinted
from ..marks.emblems import sweat_drop
from ..tools import bomb, hammer, racket, spray
from . import pip, props
from .cat import sleeping_cat, snores
from .comic import PANEL_WIDTH, backdrop, balloon, caption, rays, speed_lines, vignette
from .outdoors import moon, stars
from .troops import acorn_helmet, bearers, soldier, toothpick
from .underground import dripstones, root, watching_eyes

WALLPAPER = "#7cc4b0"
SOFA = "#d8554a"
CAVE = "#24103f"


def _room(floor, skirting, zoom=1):
    """Wallpaper, a skirting board that high, and boards that run towards the reader from `floor` down."""
    sprig = fill(star(18, 8, 3, 1.3, tips=4) + star(18, 24, 1.8, 0.8, tips=4), CREAM, 0.6)
    pattern = tiled(place(fill(box(0, 0, 12, 32), WHITE, 0.14) + sprig, scale=zoom), 24 * zoom, 32 * zoom)
    wall = box(0, 0, PANEL_WIDTH, floor)
    joints = "".join(polyline([(152 + x, floor), (152 + x * 3.4, floor + 150)]) for x in range(-165, 170, 30))
    return group(
        fill(wall, WALLPAPER) + fill(wall, pattern),
        fill(box(0, floor, PANEL_WIDTH, 150), linear(WOOD, (0.3, WOOD_LIGHT))),
        wood_grain(0, floor + 3, PANEL_WIDTH, 50, WOOD_LIGHT, knots=0),
        stroke(joints, darken(WOOD, 0.35), 0.9),
        solid(box(-9, floor - skirting, PANEL_WIDTH + 18, skirting), CREAM, paint=CREAM, depth=1.2),
        stroke(f"M0 {floor - skirting * 0.75}H{PANEL_WIDTH}", darken(CREAM, 0.25), 0.9),
    )


def _mouse_hole(x, floor, size):
    arch = "M-16 0V-12C-16 -34 16 -34 16 -12V0Z"
    return place(
        inked(arch, WOOD_DARK) + place(fill(arch, CAVE), 1.6, 0, scale=(0.86, 0.9)), x, floor, scale=size
    )


def _night_window():
    glass = box(0, 0, 58, 58, 2)
    curtain = solid(
        "M-9 -5H13Q12 26 -2 40Q4 54 2 68H-9Z", GOLD, stroke("M-2 -5Q0 20 -5 40M5 -5Q5 20 -3 38", ORANGE, 1)
    )
    return group(
        clipped(glass, fill(glass, linear("#1c2466", "#4a56b0")), stars(58, 58, 12, seed=4), moon(39, 15, 8)),
        stroke(glass + "M29 0V58M0 30H58", INK, 4.4) + stroke(glass + "M29 0V58M0 30H58", CREAM, 2.4),
        curtain + place(curtain, 58, scale=(-1, 1)),
        solid(box(-13, -8, 84, 4, 2), WOOD_DARK, depth=0.6),
    )


def _sofa():
    """170 wide, standing on the origin."""
    buttons = fill(
        "".join(oval(x, y, 1.4) for x in range(-50, 51, 25) for y in (-62, -48)), darken(SOFA, 0.5)
    )
    return group(
        contact_shadow(0, 0, 100, 9),
        (solid(box(x, -8, 8, 10, 2), WOOD_DARK, depth=1) for x in (-74, 66)),
        solid(
            "M-72 -20V-60Q-72 -76 -50 -76Q0 -86 50 -76Q72 -76 72 -60V-20Z",
            darken(SOFA, 0.1),
            buttons,
            depth=3,
        ),
        solid(box(-74, -24, 148, 18, 4), darken(SOFA, 0.15)),
        (solid(box(x, -37, 64, 17, 7), lighten(SOFA, 0.1)) for x in (-64, 0)),
        (solid(box(x, -50, 22, 44, 10), SOFA) for x in (-85, 63)),
    )


def _portrait_of_a_fish():
    return group(
        wood(-22, -14, 44, 28, GOLD, 2, knots=0),
        inked(box(-17.5, -9.5, 35, 19), lighten(SKY, 0.4), 0.8),
        place(props.fish_bone(), 1.5, 0, scale=0.6),
    )


def quiet_evening(height):
    arms = [pip.Arm((-27, 24), (-38, 12), place(props.fork(), turn=-14)), pip.Arm((29, 24), (43, 18))]
    legs = [((-11, 54), (-13, 72), 0), ((13, 54), (14, 72), 0)]
    girl = pip.pip(pip.head("hungry", look=(0.8, 0.6)), arms, legs, tilt=9)
    stool = group(
        contact_shadow(0, 31, 40, 6),
        (place(solid(box(-3, 0, 6, 32, 2), WOOD_DARK, depth=1), x, 0, -x / 3) for x in (-20, 20)),
        wood(-33, -3, 66, 8, knots=0),
    )
    rug = oval(176, 156, 100, 15)
    return group(
        _room(130, 13),
        place(_night_window(), 230, 18),
        place(_portrait_of_a_fish(), 86, 56, -4),
        glow(20, 58, 85, lighten(YELLOW, 0.5), 0.7),
        place(props.standard_lamp(), 20, 138, scale=0.92),
        place(_sofa(), 88, 141, scale=0.74),
        place(sleeping_cat(), 80, 115, scale=(-0.68, 0.68)),
        snores(110, 84),
        inked(rug, lighten(GOLD, 0.5))
        + stroke(oval(176, 156, 88, 11), TEAL, 3)
        + stroke(oval(176, 156, 70, 7), SOFA, 2),
        contact_shadow(168, 159, 32, 5),
        place(girl, 168, 91, 2, 0.82),
        _mouse_hole(282, 130, 1.05),
        watching_eyes(283, 109, 0.8, YELLOW)
        + watching_eyes(277, 122, 0.6, LIME)
        + watching_eyes(290, 121, 0.55, PINK),
        glow(230, 112, 44, CREAM, 0.7),
        place(stool + place(props.pie(), 0, -3, scale=0.84), 232, 130),
        stroke("M210 0V26", WHITE, 0.8),
        place(spider(0.2, "sly"), 210, 34, scale=0.5),
        vignette(height, CAVE, 0.4),
        caption("A quiet evening. A warm pie.", 6, 7),
    )


def _army(y):
    """Helmets and spears against the light, facing their king from both sides."""
    dice = random.Random(1)
    rank = (
        place(
            soldier(RED, x, holding=place(toothpick(), scale=(1, 0.7)), hat=acorn_helmet()),
            x,
            y + dice.uniform(-3, 3) - abs(x - 152) * 0.06,
            scale=(1.1 if x < 152 else -1.1, 1.1),
        )
        for x in (*range(4, 100, 24), *range(300, 204, -24))
    )
    return tinted(CAVE, rank, amount=0.6)


def war_council(height):
    rock = darken(PURPLE, 0.4)
    ledge = solid("M-10 146Q36 138 84 146L74 190H-10Z", rock, depth=3)
    sceptre = place(props.fork(), 0, 6, 6, 2.8)
    return group(
        fill(
            box(0, 0, PANEL_WIDTH, height),
            radial(YELLOW, ORANGE, "#b52a5e", CAVE, centre=(0.5, 0.55), radius=0.8),
        ),
        rays(152, 80, YELLOW, 0.14),
        dripstones(0, 80, darken(PURPLE, 0.55), seed=2, count=9),
        (root(x, 0, length, darken(WOOD, 0.3), seed=x) for x, length in ((8, 70), (298, 74))),
        ledge + place(ledge, PANEL_WIDTH, scale=(-1, 1)),
        place(standing_duchess(), 36, 145, scale=0.78),
        place(standing_chef(), 268, 147, scale=0.43),
        solid(oval(152, 174, 92, 20), lighten(rock, 0.1), depth=3),
        place(
            standing_king(king.Pose(laser=RED), right=HANGING, holding=(sceptre, None)), 154, 165, scale=0.485
        ),
        _army(198),
        caption("But under\nthe floor...", 6, 7),
        balloon("That pie\nis MINE!", 248, 34, (190, 64), 13, shouted=True),
    )


def raid(height):
    ground = 102

    return group(
        _room(84, 30, zoom=1.6),
        _mouse_hole(282, 84, 2.3),
        watching_eyes(286, 48, 1.3, YELLOW),
        bearers(32, ground, (BLUE, RED, LIME), place(sleeping_cat(), -4, scale=(-1.04, 1.04))),
        snores(100, 24),
        bearers(130, ground, (YELLOW,), place(props.sock(), -6, 0, 0, 0.9)),
        bearers(174, ground, (RED, PURPLE, TEAL), place(props.pie(), scale=1.15)),
        contact_shadow(262, ground + 2, 18, 4),
        place(soldier(RED, 1, holding=toothpick(), hat=acorn_helmet()), 260, ground + 2, scale=1.1),
        title("Hup!", 158, 18, 13, WHITE) + title("Hup!", 246, 22, 16, WHITE),
        vignette(height, CAVE, 0.3),
    )


def bereaved(height):
    """A close-up, as she finds the plate with the rearguard still on it."""
    return group(
        backdrop(height, lighten(SKY, 0.3), BLUE),
        speed_lines(142, height / 2, 56, WHITE, seed=3, count=70),
        place(pip.head("aghast", look=(-0.9, 0.4), bounce=50), 142, height / 2 + 3, -4, 1.36),
        sweat_drop(94, 32, 4, 70) + sweat_drop(192, 30, 4, -70),
        place(props.empty_plate(), 44, height - 7, 0, 1.25),
        place(soldier(RED, 1, "sleepy", holding=place(props.fork(), scale=0.6)), 40, height - 9, scale=0.8),
        place(title("MY PIE!", 0, 0, 27, WHITE), 251, height / 2, -4),
    )


def _swarm():
    """The front of the wave, coming over the floor at her and at the reader."""
    front = [
        (shield_bug, 20, 186, -35, 0.6),
        (ladybird, 52, 190, -30, 0.65),
        (ladybird, 288, 186, 35, 0.6),
        (spider, 32, 226, -30, 1.05),
        (iron_bug, 274, 226, 28, 1.1),
    ]
    return group(
        contact_shadow(x + 2, y + 5, 24 * size, 20 * size) + place(bug(x / 100), x, y, turn, size)
        for bug, x, y, turn, size in front
    )


def call_to_arms(height):
    arms = [
        pip.Arm((-28, 27), (-44, 24), place(place(racket.upright(), 0, -38), turn=-56, scale=0.62)),
        pip.Arm((36, 17), (51, 0), place(place(hammer.upright(), 0, -34), turn=9, scale=0.76)),
    ]
    legs = [((-19, 54), (-25, 74), 0), ((20, 53), (26, 74), 0)]
    girl = pip.pip(pip.head("fierce", pip.colander(), bounce=12), arms, legs, tilt=-4)
    boards = "".join(polyline([(152 + x, 182), (152 + x * 3, height)]) for x in range(-154, 170, 28))
    return group(
        fill(
            box(0, 0, PANEL_WIDTH, height),
            radial(CREAM, YELLOW, ORANGE, RED, centre=(0.5, 0.42), radius=0.8),
        ),
        rays(152, 110, WHITE, 0.25),
        inked(box(-4, 182, PANEL_WIDTH + 8, 130), linear(WOOD_LIGHT, WOOD, WOOD_DARK)),
        stroke(boards, darken(WOOD, 0.45), 1),
        contact_shadow(90, 209, 18, 4) + place(spray.portrait(), 84, 188, 0, (-0.46, 0.46)),
        contact_shadow(219, 207, 20, 4) + place(bomb.portrait(), 222, 188, 0, 0.44),
        contact_shadow(152, 237, 78, 13, 0.55),
        place(girl, 152, 120, scale=1.38),
        sparkle(268, 44, 11),
        place(hornet(0.3), 274, 112, 50, 0.72) + place(fly(), 22, 156, -50, 0.8),
        _swarm(),
        vignette(height, darken(RED, 0.6), 0.4),
        balloon("Not in\nMY house!", 58, 33, (112, 84), 16),
        place(title("SQUASH THEM ALL!", 0, 0, 30, YELLOW), 152, height - 25, -2),
    )


def stragglers():
    """Latecomers for the foot of the page, which only a tall screen shows."""
    colours = (RED, YELLOW, BLUE, LIME, PURPLE, ORANGE, TEAL, RED)
    return group(
        contact_shadow(24 + 38 * index, 0, 13, 3)
        + place(soldier(colour, index, holding=toothpick(), hat=acorn_helmet()), 24 + 38 * index, scale=0.8)
        for index, colour in enumerate(colours)
    )
