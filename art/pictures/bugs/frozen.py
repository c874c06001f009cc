"""Each bug caught in a block of ice, staring."""

import random
from functools import partial

from ..kit.look import sparkle
from ..kit.palette import ICE, WHITE
from ..kit.shapes import oval, polar, polygon, polyline
from ..kit.svg import clipped, fill, group, linear, place, stroke, tinted
from ..registry import register
from .armoured import iron_bug, sardine_tin
from .beetles import ladybird, shield_bug
from .crawlers import ghost_bug, pill_bug, snail
from .cricket import cricket
from .families import ANY_FAMILY, child, mother
from .fliers import fly, grounded_hornet, hornet, mosquito
from .frames import facing_right
from .machines import robot_bug, toy_bug
from .nursery import baby, egg_layer
from .spiders import jumping_spider, spider

_DEEP_ICE = "#3f9fe0"
_ICE_INK = "#17558f"


def _chipped_outline(half_width, half_length, dice):
    """A block with its corners knocked off and a kink in each long side, clockwise from the top left."""
    chip = min(half_width, half_length)
    points = []
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        on_side = (
            x * (half_width - dice.uniform(0, 1.5)),
            y * (half_length - chip * dice.uniform(0.35, 0.65)),
        )
        on_end = (
            x * (half_width - chip * dice.uniform(0.35, 0.65)),
            y * (half_length - dice.uniform(0, 1.5)),
        )
        points += [on_side, on_end] if x == y else [on_end, on_side, (x * half_width, dice.uniform(-3, 3))]
    return points


def in_ice(bug, width, length, seed=1):
    """An upright bug of that size, shrunk a little to fit inside its block."""
    dice = random.Random(seed)
    half_width, half_length = width / 2 - 0.9, length / 2 - 0.9
    bevel = 1.4 + min(width, length) * 0.06
    rim = _chipped_outline(half_width, half_length, dice)
    top = [(x * (1 - bevel / half_width), y * (1 - bevel / half_length)) for x, y in rim]
    facets = []
    for index in range(len(rim)):
        lit = rim[index][0] / half_width + rim[index][1] / half_length + rim[index - 1][0] / half_width < 0
        facet = polygon([rim[index - 1], rim[index], top[index], top[index - 1]])
        facets.append(fill(facet, WHITE if lit else _DEEP_ICE, 0.45 + 0.25 * (index % 2)))
    glare = (
        stroke(polyline([(-width, y + width * 0.8), (width, y - width * 0.8)]), WHITE, thickness, 0.42)
        for y, thickness in ((-length * 0.26, length * 0.09), (-length * 0.14, length * 0.025))
    )
    bubbles = "".join(
        oval(*polar(min(half_width, half_length) * 0.66, dice.uniform(0, 360)), dice.uniform(0.5, 1.1))
        for _ in range(6)
    )
    block = polygon(rim, rounding=1.2)
    return group(
        fill(block, linear("#e2f8ff", ICE, "#74c8f5", end=(1, 1)), 0.9),
        clipped(
            block,
            tinted("#7fd0ff", place(bug, scale=0.88), amount=0.2),
            facets,
            clipped(polygon(top), glare),
            stroke(polygon(top), WHITE, 0.7, 0.85),
            stroke(bubbles, WHITE, 0.45, 0.8),
        ),
        stroke(block, _ICE_INK, 1.3),
        sparkle(top[1][0], top[1][1] + 1, bevel * 1.15),
    )


def _frozen(draw, length, width):
    return facing_right(in_ice(draw(mood="startled"), width, length, seed=length * width))


_BLOCKS = {
    "red_frozen.png": (ladybird, 39, 39),
    "yellow_frozen.png": (shield_bug, 37, 45),
    "spider_frozen.png": (spider, 69, 50),
    "dobane_frozen.png": (fly, 40, 50),
    "mosquito_frozen.png": (mosquito, 55, 67),
    "daboor_fly_frozen.png": (hornet, 82, 79),
    "daboor_walk_frozen.png": (grounded_hornet, 82, 40),
    "snail_frozen.png": (snail, 71, 33),
    "iron_frozen.png": (iron_bug, 52, 44),
    "sardeen_iron_frozen.png": (sardine_tin, 57, 69),
    "frozen_bug.png": (toy_bug, 50, 51),
    "robot_frozen.png": (robot_bug, 50, 66),
    "invisible_frozen.png": (ghost_bug, 49, 50),
    "btkabal_frozen.png": (pill_bug, 64, 37),
    "btbeed_frozen.png": (egg_layer, 64, 41),
    "baby_frozen.png": (baby, 33, 21),
    "cricket_frozen.png": (cricket, 92, 60),
    "jumper_spide_frozen.png": (jumping_spider, 75, 84),
    "mother_frozen.png": (partial(mother, ANY_FAMILY), 71, 30),
    "child_frozen.png": (partial(child, ANY_FAMILY), 50, 21),
}
for _name, (_draw, *_size) in _BLOCKS.items():
    register(_name, *_size, partial(_frozen, _draw, *_size), centred=True)
