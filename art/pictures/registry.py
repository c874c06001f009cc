"""The list of all pictures. A drawing enters it by its file name and its size in points:

    @picture("pebble.png", 40, 30)
    def pebble():
        return solid(oval(20, 15, 17, 12), STEEL)

A drawing returns an SVG fragment in points (y downwards), or a raster of exactly three pixels a point (a
Pillow image, or a numpy RGBA array), or a `Sheet`, which adds a JSON file beside the picture.
"""

import fnmatch
import importlib
import pkgutil
from dataclasses import dataclass
from typing import Any, Callable, Optional

DEFAULT_QUALITY = 90


@dataclass(frozen=True)
class Sheet:
    """A sprite sheet: its drawing, and the frame data that is saved as NAME.json beside NAME.png."""

    drawing: Any
    data: Any


@dataclass(frozen=True)
class Picture:
    name: str
    width: float
    height: float
    draw: Callable[[], Any]
    centred: bool
    quality: Optional[int]
    dither: bool


_pictures: dict[str, Picture] = {}


def register(name, width, height, draw, *, centred=False, quality=DEFAULT_QUALITY, dither=True):
    """Adds a picture; handy in loops, with `functools.partial`.

    `centred` puts the origin in the middle of the frame instead of its top left corner. `quality` (1 to
    100) trades colours for bytes, and None keeps true colour. Without `dither`, files are much smaller but
    wide gradients may band.
    """
    if name in _pictures:
        raise ValueError(f"{name} is drawn twice")
    _pictures[name] = Picture(name, width, height, draw, centred, quality, dither)


def picture(name, width, height, **options):
    """`register` as a decorator. The function stays an ordinary one that other drawings can call."""

    def decorate(draw):
        register(name, width, height, draw, **options)
        return draw

    return decorate


def all_pictures():
    """Every picture by name, from every module of this package."""
    package = importlib.import_module(__package__)
    for module in pkgutil.walk_packages(package.__path__, f"{__package__}."):
        if not module.name.endswith(".__main__"):
            importlib.import_module(module.name)
    return _pictures


def select(patterns):
    """The pictures that match any of the file name patterns, or that a folder such as "bugs/" draws."""
    pictures = all_pictures()
    chosen = {}
    for pattern in patterns or ["*"]:
        matches = {name: each for name, each in pictures.items() if _matches(each, pattern)}
        if not matches:
            raise LookupError(f"no picture matches {pattern}")
        chosen.update(matches)
    return list(chosen.values())


def _matches(picture, pattern):
    if pattern.endswith("/"):
        module = getattr(picture.draw, "func", picture.draw).__module__
        return module.startswith(f"{__package__}.{pattern.replace('/', '.')}")
    return fnmatch.fnmatchcase(picture.name, pattern)
