"""The toolbar's icons: a portrait on a card."""

from functools import partial

from ..kit.look import glow, solid
from ..kit.palette import CREAM, PAPER, WHITE
from ..kit.shapes import box
from ..kit.svg import drop_shadow, linear, place
from ..registry import picture, register
from .portraits import PORTRAITS

UNLIMITED = {"Hammer": "hammer", "Racket": "racket", "Capsule": "salt", "Knife": "knife", "Remote": "remote"}
COUNTED = {
    "Bomb": "bomb",
    "Fire": "fire",
    "Saw": "saw",
    "Mine": "mine",
    "Poison": "poison",
    "Laser": "laser",
    "Spray": "spray",
    "Electricity": "elec",
    "Ice": "ice",
    "Radar": "radar",
    "NightRadar": "n_radar",
    "SpyBug": "spy",
    "Net": "net",
    "Anteater": "anteater",
}
# A counted tool stands aside, because its charges are written over the card's left.
COUNTED_X = 7.5


def icon(tool, x=0.0, width=58, height=44, scale=0.385):
    card = solid(
        box(-width / 2, -height / 2, width, height, 7),
        PAPER,
        glow(x, 0, 26, WHITE),
        depth=1.2,
        paint=linear(CREAM, PAPER, "#f2d596"),
    )
    return card + drop_shadow(place(PORTRAITS[tool](), x, -0.3, scale=scale), dx=0.6, dy=1.1, blur=0.6)


for name, stem in UNLIMITED.items():
    register(f"{stem}_icon.png", 61, 47, partial(icon, name), centred=True)
for name, stem in COUNTED.items():
    register(f"{stem}_icon.png", 61, 47, partial(icon, name, COUNTED_X), centred=True)


@picture("tree_icon.png", 32, 36, centred=True)
def tree_icon():
    return icon("Tree", width=30, height=34, scale=0.26)
