"""The toy carrying the biscuit that it leaves on the kitchen floor as a hiding place."""

from functools import partial

from ..kit.look import inked
from ..kit.shapes import lump
from ..kit.svg import drop_shadow, group, place
from ..registry import register
from ..rooms.food import BISCUIT, biscuit
from .anatomy import wave
from .frames import on_the_floor
from .machines import toy_bug

FRAMES = 3


def _crumbs(phase):
    """A trail that falls behind and dwindles."""
    for index, y in enumerate((-13, 9, -3, 17, -19, 3)):
        age = (index / 6 + phase) % 1
        yield inked(lump(-41 - 19 * age, y, 2.9 - 1.7 * age, index, 0.3, 6), BISCUIT, 0.7)


def toy_with_load(phase):
    """Facing +x. The biscuit rides on its back in the middle of the frame, exactly where it will be left."""
    load = drop_shadow(place(biscuit(), turn=1.5 * wave(phase)), dx=1.5, dy=0.5, blur=0.9, opacity=0.55)
    return group(_crumbs(phase), place(on_the_floor(toy_bug(phase)), 38.5), load)


for _frame in range(FRAMES):
    register(f"toy_carry{_frame + 1}.png", 127, 58, partial(toy_with_load, _frame / FRAMES), centred=True)
