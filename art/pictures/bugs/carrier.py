"""The toy towing the biscuit that it leaves on the kitchen floor as a hiding place."""

from functools import partial

from ..kit.look import tube
from ..kit.materials import nail
from ..kit.palette import RED
from ..kit.shapes import polyline
from ..kit.svg import drop_shadow, group, place
from ..registry import register
from ..rooms.food import biscuit
from .anatomy import FINE, wave
from .frames import on_the_floor
from .machines import toy_bug

FRAMES = 3


def toy_with_load(phase):
    """Facing +x. The biscuit lies the way round that it will be left."""
    load = group(
        biscuit(),
        (
            tube(polyline([(26, side * 11), (46, side * 7)]), RED, 1.4, FINE) + nail(26, side * 11)
            for side in (-1, 1)
        ),
    )
    return place(on_the_floor(toy_bug(phase)), 38.5) + drop_shadow(
        place(load, -22.5, 0, 1.5 * wave(phase)), dx=0.5, dy=0.8, blur=0.7, opacity=0.5
    )


for _frame in range(FRAMES):
    register(f"toy_carry{_frame + 1}.png", 127, 58, partial(toy_with_load, _frame / FRAMES), centred=True)
