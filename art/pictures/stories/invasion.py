"""The panels of the first story."""

import random

from ..bosses import chef, duchess, king
from ..bugs.armoured import iron_bug
from ..bugs.beetles import ladybird, shield_bug
from ..bugs.fliers import fly, hornet
from ..bugs.spiders import spider
from ..kit.lettering import title
from ..kit.look import contact_shadow, glow, inked, solid, sparkle
from ..kit.materials import wood, wood_grain
from ..kit.palette import BLUE, CREAM, GOLD, INK, LIME, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD
from ..kit.palette import WOOD_DARK, WOOD_LIGHT, YELLOW, darken, lighten
from ..kit.shapes import box, oval, polygon, polyline, star
from ..kit.svg import clipped, fill, group, linear, place, radial, stroke, tiled, tinted
from ..marks.emblems import sweat_drop
from ..tools import bomb, hammer, racket, spray
from . import pip, props
from .cat import sleeping_cat, snores
from .comic import PANEL_WIDTH, balloon, caption, panel, rays, speed_lines, vignette
from .outdoors import moon, stars
from .troops import acorn_helmet, chef_on_foot, duchess_on_foot, soldier, toothpick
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
    ledge = solid("M-10 136Q30 128 78 136L70 180H-10Z", darken(PURPLE, 0.4), depth=3)
    return group(
        fill(
            box(0, 0, PANEL_WIDTH, height),
            radial(YELLOW, ORANGE, "#b52a5e", CAVE, centre=(0.5, 0.65), radius=0.8),
        ),
        rays(152, 110, YELLOW, 0.14),
        dripstones(0, 80, darken(PURPLE, 0.55), seed=2, count=9),
        (root(x, 0, length, darken(WOOD, 0.3), seed=x) for x, length in ((12, 62), (66, 56), (294, 74))),
        fill(oval(152, 180, 190, 36), darken(PURPLE, 0.5)),
        place(king.king(king.Pose(laser=RED)), 152, 72, scale=0.58),
        ledge + place(ledge, PANEL_WIDTH, scale=(-1, 1)),
        place(duchess_on_foot(duchess.Pose(), ""), 34, 137, scale=2.1),
        place(chef_on_foot(chef.Pose(), place(props.fork(), 1, 0, 10, 0.55)), 272, 138, scale=(-1.8, 1.8)),
        _army(192),
        caption("But under the floor...", 6, 7),
        balloon("That pie is MINE!", 228, 21, (192, 62), 13.5, shouted=True),
    )


def raid(height):
    ground = 102

    def bearers(left, colours, load):
        crew = (
            place(soldier(colour, index), left + 24 * index, ground, scale=0.9)
            for index, colour in enumerate(colours)
        )
        middle = left + 12 * (len(colours) - 1) + 3
        return group(
            contact_shadow(middle, ground, 18 * len(colours), 5), crew, place(load, middle, ground - 38, -3)
        )

    return group(
        _room(84, 30, zoom=1.6),
        _mouse_hole(282, 84, 2.3),
        watching_eyes(286, 48, 1.3, YELLOW),
        bearers(32, (BLUE, RED, LIME), place(sleeping_cat(), -4, scale=(-1.04, 1.04))),
        snores(100, 24),
        bearers(130, (YELLOW,), place(props.sock(), -6, 0, 0, 0.9)),
        bearers(174, (RED, PURPLE, TEAL), place(props.pie(), scale=1.15)),
        contact_shadow(262, ground + 2, 18, 4),
        place(soldier(RED, 1, holding=toothpick(), hat=acorn_helmet()), 260, ground + 2, scale=1.1),
        title("Hup!", 158, 18, 13, WHITE) + title("Hup!", 246, 22, 16, WHITE),
        vignette(height, CAVE, 0.3),
    )


def _bereaved():
    """The inset in which she finds the plate, with the rearguard still on it."""
    return panel(
        polygon([(-4, -4), (128, -4), (108, 116), (-4, 128)]),
        fill(box(-4, -4, 140, 140), radial(lighten(SKY, 0.6), BLUE, radius=0.7)),
        speed_lines(60, 70, 42, WHITE, seed=3),
        place(pip.head("aghast", look=(0.2, 0.8), bounce=50), 54, 68, -5, 1.08),
        sweat_drop(98, 80, 4, -70) + sweat_drop(14, 82, 4, 70),
        place(props.empty_plate(), 52, 113, -4, 1.2),
        place(soldier(RED, 1, "sleepy", holding=place(props.fork(), scale=0.6)), 92, 116, scale=(-0.7, 0.7)),
        title("MY PIE!", 58, 17, 23, WHITE),
    )


def _swarm():
    """The front of the wave, coming over the floor at her and at the reader."""
    front = [
        (shield_bug, 18, 232, -35, 0.6),
        (ladybird, 50, 236, -30, 0.65),
        (ladybird, 290, 232, 35, 0.6),
        (spider, 30, 272, -30, 1.05),
        (iron_bug, 278, 272, 28, 1.1),
        (ladybird, 84, 280, -20, 1.15),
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
    boards = "".join(polyline([(172 + x, 228), (172 + x * 3, height)]) for x in range(-180, 170, 28))
    return group(
        fill(
            box(0, 0, PANEL_WIDTH, height),
            radial(CREAM, YELLOW, ORANGE, RED, centre=(0.58, 0.42), radius=0.8),
        ),
        rays(176, 150, WHITE, 0.25),
        inked(box(-4, 228, PANEL_WIDTH + 8, 130), linear(WOOD_LIGHT, WOOD, WOOD_DARK)),
        stroke(boards, darken(WOOD, 0.45), 1),
        contact_shadow(106, 253, 18, 4) + place(spray.portrait(), 100, 232, 0, (-0.46, 0.46)),
        contact_shadow(240, 251, 20, 4) + place(bomb.portrait(), 243, 232, 0, 0.44),
        contact_shadow(176, 283, 78, 13, 0.55),
        place(girl, 176, 166, scale=1.38),
        sparkle(290, 92, 11),
        place(hornet(0.3), 28, 188, -55, 0.66) + place(fly(), 280, 192, 50, 0.8),
        _swarm(),
        vignette(height, darken(RED, 0.6), 0.4),
        _bereaved(),
        balloon("Not in MY house!", 212, 28, (196, 66), 15),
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
