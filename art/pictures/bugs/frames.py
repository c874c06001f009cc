"""The files of the living bugs: every walk, flight and leap, facing +x over its shadow."""

from functools import partial

from ..kit.palette import SHADOW
from ..kit.svg import blurred, drop_shadow, place, tinted
from ..registry import register
from .armoured import iron_bug, sardine_tin
from .beetles import golden_bug, ladybird, shield_bug
from .crawlers import curled_pill_bug, ghost_bug, pill_bug, snail
from .cricket import cricket
from .families import FAMILIES, child, mother
from .fliers import fly, grounded_hornet, hornet, mosquito
from .machines import robot_bug, spy_bug, toy_bug
from .nursery import baby, egg_layer, hatching
from .spiders import jumping_spider, spider


def facing_right(drawing):
    return place(drawing, turn=-90)


def on_the_floor(drawing):
    """The shadow stays close under the bug, because it turns with it."""
    return drop_shadow(facing_right(drawing), dx=0.6, dy=-0.5, blur=0.8, opacity=0.5)


def in_the_air(drawing):
    """A smaller, softer shadow that has slipped aside shows the height."""
    shadow = place(tinted(SHADOW, facing_right(drawing)), 3, -3, scale=0.76, opacity=0.35)
    return blurred(1.1, shadow) + facing_right(drawing)


def _frame(draw, pose, setting):
    return setting(draw(pose))


def _poses(pattern, poses, size, draw, setting=on_the_floor):
    for number, pose in enumerate(poses, 1):
        register(
            pattern.format(number), *size, partial(_frame, draw, pose, setting), centred=True, quality=100
        )


def _cycle(pattern, count, size, draw, setting=on_the_floor):
    _poses(pattern, [step / count for step in range(count)], size, draw, setting)


_cycle("mbug{}.png", 4, (39, 39), ladybird)
_cycle("yellow_{}.png", 4, (37, 45), shield_bug)
_cycle("spider{}.png", 4, (69, 50), spider)
_cycle("spider_hit1_{}.png", 4, (69, 50), partial(spider, hurt=True))
_cycle("dobane{}.png", 4, (40, 50), fly, in_the_air)
_cycle("mosquito{}.png", 4, (55, 67), mosquito, in_the_air)
_cycle("daboor_fly_{}.png", 4, (82, 79), hornet, in_the_air)
_cycle("daboor_walk_{}.png", 3, (82, 40), grounded_hornet)
_cycle("snail{}.png", 3, (71, 33), snail)
_cycle("iron{}.png", 4, (52, 44), iron_bug)
_cycle("iron_hit1_{}.png", 4, (52, 44), partial(iron_bug, damage=1))
_cycle("iron_hit2_{}.png", 4, (52, 44), partial(iron_bug, damage=2))
_cycle("sardeen_iron.png", 1, (57, 69), sardine_tin)
_cycle("toy{}.png", 3, (50, 51), toy_bug)
_cycle("spy{}.png", 4, (71, 49), spy_bug)
_cycle("robot{}.png", 4, (50, 66), robot_bug)
_cycle("invisible{}.png", 4, (49, 50), ghost_bug)
_cycle("btkabal{}.png", 2, (64, 37), pill_bug)
_cycle("btbeed_walk_{}.png", 3, (64, 41), egg_layer)
_cycle("baby{}.png", 3, (33, 21), baby)
for _brood, _family in FAMILIES.items():
    _cycle(f"mother{_brood}_{{}}.png", 2, (71, 30), partial(mother, _family))
    _cycle(f"child{_brood}_{{}}.png", 2, (50, 21), partial(child, _family))
_poses("cricket{}.png", (0, 0.35, 1, 0.7), (92, 60), cricket)
_poses("jump2hit{}.png", (0, 0.5, 1), (75, 84), jumping_spider)

# The game never turns an egg, so it stays upright.
_poses("beda{}.png", range(1, 7), (59, 52), hatching, drop_shadow)

register("rounded.png", 64, 37, lambda: on_the_floor(curled_pill_bug()), centred=True)
register("golden_bug.png", 20, 21, lambda: place(golden_bug(), scale=0.5), centred=True)
