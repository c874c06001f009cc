"""The game's colours. Creatures and buttons use the saturated ones, rooms the calm ones."""

import colorsys

INK = "#2e1608"
SHADOW = "#24100a"
WHITE = "#ffffff"
CREAM = "#fff6dc"

RED = "#ee3a2c"
ORANGE = "#ff8a1e"
YELLOW = "#ffd426"
GOLD = "#ffbb1a"
LIME = "#9bdc2e"
GREEN = "#43b83a"
TEAL = "#1cc2ae"
SKY = "#55c3f7"
BLUE = "#2f7bea"
PURPLE = "#8a4be0"
PINK = "#ff6fae"
BROWN = "#96562a"
CHARCOAL = "#463c4e"

STEEL = "#a9b9c9"
BRASS = "#d9a441"
ICE = "#b5e9ff"
SKIN = "#ffc79c"
LEAF = "#5da83c"

WOOD_LIGHT = "#dba560"
WOOD = "#b8763a"
WOOD_DARK = "#74411d"
PAPER = "#f8e9c2"
PAPER_EDGE = "#d9b678"

_SUNLIGHT = "#fffbe6"
_SHADE_HUE = 0.72


def rgb(colour):
    """The three channels of "#rrggbb", from 0 to 255."""
    return tuple(int(colour[start : start + 2], 16) for start in (1, 3, 5))


def _hex(channels):
    return "#" + "".join(f"{round(min(255, max(0, channel))):02x}" for channel in channels)


def mix(colour, other, amount=0.5):
    """From `colour` (0) to `other` (1)."""
    return _hex(a + (b - a) * amount for a, b in zip(rgb(colour), rgb(other)))


def lighten(colour, amount=0.3):
    """Towards warm sunlight."""
    return mix(colour, _SUNLIGHT, amount)


def darken(colour, amount=0.3):
    """Darker, richer and a little nearer violet, so that yellow shades to amber and not to mud."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in rgb(colour)))
    towards_shade = (_SHADE_HUE - hue + 0.5) % 1 - 0.5
    hue += max(-0.1, min(0.1, towards_shade)) * amount
    saturation = min(1, saturation * (1 + amount * 0.7))
    return _hex(channel * 255 for channel in colorsys.hsv_to_rgb(hue % 1, saturation, value * (1 - amount)))
