"""Each bug as an X-ray in a flash of lightning. The game never turns these, so they stay upright."""

import math
import random
from dataclasses import dataclass
from functools import partial
from typing import Callable

from ..kit.palette import CREAM, SKY, WHITE, YELLOW
from ..kit.shapes import box, curve, oval, polar, polygon, polyline
from ..kit.svg import blurred, element, fill, filtered, group, place, radial, stroke, tinted
from ..registry import register
from .anatomy import SIDES, bristles, on_side, spots
from .crawlers import ghost_bug, pill_bug, snail
from .cricket import cricket
from .families import ANY_FAMILY, child, mother
from .fliers import fly, hornet, mosquito
from .machines import cog, robot_bug
from .nursery import baby
from .spiders import jumping_spider

_X_RAY = "#1b1f5e"


def _skull(radius):
    jaw = box(-radius * 0.55, radius * 0.3, radius * 1.1, radius * 0.85, radius * 0.25)
    teeth = "".join(
        polyline([(x * radius, radius * 0.72), (x * radius, radius * 1.15)]) for x in (-0.27, 0, 0.27)
    )
    nose = polygon([(0, radius * 0.25), (radius * 0.13, radius * 0.52), (-radius * 0.13, radius * 0.52)])
    return group(
        fill(oval(0, -radius * 0.1, radius, radius * 0.85) + jaw, WHITE),
        spots([(radius * 0.43, -radius * 0.08, radius * 0.33)], _X_RAY),
        spots([(radius * 0.4, -radius * 0.08, radius * 0.11)], YELLOW),
        fill(nose, _X_RAY),
        stroke(teeth, _X_RAY, radius * 0.08),
    )


def _bones(shape):
    return stroke(shape, _X_RAY, 3) + stroke(shape, WHITE, 1.6)


def _ribcage(build):
    neck = build.skull_y - build.skull_radius
    count = max(2, round((neck - build.tail_y) / 5.2))
    bones, vertebrae = polyline([(0, build.tail_y), (0, neck)]), ""
    for index in range(count):
        along = (index + 0.7) / (count + 0.2)
        y = build.tail_y + (neck - build.tail_y) * along
        reach = build.chest * math.sin(math.pi * (0.12 + 0.72 * along))
        bones += "".join(
            curve(on_side([(0, y), (reach * 0.6, y - 0.4), (reach, y + 1.8)], side)) for side in SIDES
        )
        vertebrae += oval(0, y, 1.7, 1.4)
    return _bones(bones) + fill(vertebrae, WHITE)


def _coiled_spine(build):
    centre, steps = (0, build.tail_y + build.chest), 27
    coil = [
        polar(build.chest * step / steps, 30 * (step - steps) + 40, centre) for step in range(2, steps + 1)
    ]
    coil += [(0, build.skull_y - build.skull_radius - 7), (0, build.skull_y)]
    return _bones(curve(coil)) + fill("".join(oval(*joint, 1.5) for joint in coil[6::2]), WHITE)


def _clockwork(build):
    wheels = (-0.4, 0.7, 0.6), (0.55, 1.25, 0.45)
    return group(
        place(
            fill(cog(size * build.chest), WHITE) + fill(oval(0, 0, 1.7), _X_RAY),
            x * build.chest,
            build.tail_y + y * build.chest,
        )
        for x, y, size in wheels
    )


def _jolted_limbs(girth):
    """Legs and feelers flung out stiff from a body of that half width."""
    zigzag = [(0, 0), (6, -2.4), (8, 1.6), (13, -0.6)]
    limb = stroke(polyline(zigzag), _X_RAY, 2.6) + fill(oval(*zigzag[-1], 2.3), _X_RAY)
    sockets = [(girth - 4, -15, -42), (girth - 1, -6, -4), (girth - 4, 3, 34), (3, 18, 62)]
    return group(place([place(limb, *socket) for socket in sockets], scale=(side, 1)) for side in SIDES)


def _frazzled(girth):
    """Several kinds share an X-ray, so this is any soft bug, with every hair on end."""
    hair = bristles(0, -7, girth + 3, 18, 15, 0.2) + bristles(0, 12, 12.4, 11.6, 11, 0.2)
    return _jolted_limbs(girth) + fill(hair, _X_RAY)


def _rattled_tin():
    """Either of the armoured bugs, with its rivets popping out."""
    rivets = [(21, -27, 1.9), (9, -29, 1.6), (30, -14, 1.5), (20, 20, 1.8)]
    shell = box(-18, -23, 36, 33, 8) + oval(0, 14, 11.6, 11)
    return _jolted_limbs(18) + fill(shell, _X_RAY) + spots(rivets, _X_RAY)


@dataclass(frozen=True)
class Build:
    """Where the bones lie in a bug's drawing, and how much larger than life the shock makes it."""

    draw: Callable
    skull_y: float
    skull_radius: float
    tail_y: float
    chest: float
    scale: float = 1.0
    innards: Callable = _ribcage


def _flash(half_width, half_height, dice):
    def at(reach, bearing):
        x, y = polar(reach, bearing)
        return x * half_width, y * half_height

    def burst(outer, inner):
        return polygon(at(dice.uniform(0.85, 1) * (inner if i % 2 else outer), 15 * i + 7) for i in range(24))

    bolts = "".join(
        polyline(at(reach, bearing + kink) for reach, kink in ((0.5, 0), (0.72, 7), (0.74, -4), (0.95, 3)))
        for bearing in range(22, 382, 60)
    )
    return group(
        fill(oval(0, 0, half_width, half_height), radial((0.4, SKY, 0.8), (1, SKY, 0))),
        fill(burst(0.9, 0.6), YELLOW, stroke="#ff9a1e", stroke_width=1.1),
        fill(burst(0.72, 0.5), radial(WHITE, WHITE, CREAM)),
        stroke(bolts, "#2a8cff", 2.6) + stroke(bolts, WHITE, 1.1),
    )


def _x_ray(drawing):
    """The silhouette, a little brighter wherever it is thick enough to hold a bone."""
    without_haze = element("feComponentTransfer", element("feFuncA", type="linear", slope=8, intercept=-5))
    drawing = filtered(without_haze, drawing)
    core = filtered(element("feMorphology", operator="erode", radius=1.1), drawing)
    return blurred(0.22, tinted(_X_RAY, drawing), group(tinted(SKY, core), opacity=0.3))


def shocked(build, width, height):
    flash = _flash(width / 2 - 1, height / 2 - 1, random.Random(width * height))
    bones = group(
        _x_ray(build.draw()), build.innards(build), place(_skull(build.skull_radius), 0, build.skull_y)
    )
    return flash + place(bones, scale=build.scale)


_X_RAYS = {
    "red_shocked2.png": (89, 98, Build(partial(_frazzled, 12), 12, 7.6, -19, 9.6, 1.25)),
    "btbeed_shocked.png": (55, 55, Build(partial(_frazzled, 15), 12, 7.6, -19, 12, 0.8)),
    "dobane_shocked2.png": (72, 87, Build(fly, 8, 6.6, -14, 5.6, 1.2)),
    "mosquito_shocked2.png": (87, 108, Build(mosquito, 7, 5.4, -22, 4, 1.2)),
    "daboor_fly_shocked.png": (90, 84, Build(hornet, 20, 9, -30, 9.5, 0.92)),
    "snail_shocked2.png": (93, 97, Build(snail, 23, 7.4, -18, 11.5, 1.1, _coiled_spine)),
    "iron_shocked2.png": (113, 128, Build(_rattled_tin, 14, 8, -19, 14, 1.3)),
    "robot_shocked.png": (74, 72, Build(robot_bug, 11.5, 8, -20, 11.5, 0.95, _clockwork)),
    "invisible_shocked2.png": (128, 145, Build(ghost_bug, 7, 8.6, -16, 8.5, 1.4)),
    "btkabal_shocked2.png": (89, 111, Build(pill_bug, 19, 7.2, -26, 11, 1.15)),
    "baby_shocked.png": (37, 37, Build(baby, 7, 5.4, -12, 4.6, 0.9)),
    "cricket_shocked2.png": (98, 112, Build(cricket, 21, 8.2, -32, 6.6)),
    "jumper_spide_shocked2.png": (123, 140, Build(jumping_spider, 10, 11.5, -29, 12, 1.1)),
    "mother_shocked2.png": (93, 108, Build(partial(mother, ANY_FAMILY), 20, 7.4, -27, 8, 1.1)),
    "child_shocked2.png": (61, 70, Build(partial(child, ANY_FAMILY), 13, 5.8, -18, 5.2, 1.05)),
}
for _name, (*_size, _build) in _X_RAYS.items():
    register(_name, *_size, partial(shocked, _build, *_size), centred=True, quality=85)
