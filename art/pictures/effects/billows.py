"""Boiling volumes of smoke and fire, computed pixel by pixel from heaps of round puffs."""

import numpy
from scipy import ndimage

from ..kit.palette import rgb
from ..kit.raster import PIXELS_PER_POINT, pixels
from ..kit.shapes import polar

_TOWARDS_LIGHT = numpy.array([-0.45, -0.6, 0.66])


def grid(width, height):
    """The x and the y of every pixel, in points from the middle of the frame."""
    y, x = numpy.mgrid[: pixels(height), : pixels(width)] + 0.5
    return x / PIXELS_PER_POINT - width / 2, y / PIXELS_PER_POINT - height / 2


def soften(field, points):
    return ndimage.gaussian_filter(field, points * PIXELS_PER_POINT)


def smoothstep(low, high, field):
    along = ((field - low) / (high - low)).clip(0, 1)
    return along * along * (3 - 2 * along)


def turbulence(shape, size, seed):
    """Smooth noise of about -2 to 2, in blots of `size` points."""
    field = soften(numpy.random.RandomState(seed).standard_normal(shape), size / 2)
    return field / field.std()


def swirled(x, y, strength):
    """The grid pushed about by eddies, some `strength` points strong."""
    return [
        axis + strength * (turbulence(x.shape, 15, seed) + 0.3 * turbulence(x.shape, 4.5, seed + 2))
        for seed, axis in enumerate((x, y))
    ]


def ramp(field, stops):
    """Colours a field by (level, colour) stops; the result is RGB from 0 to 1."""
    levels = [level for level, _ in stops]
    channels = zip(*(rgb(colour) for _, colour in stops))
    return numpy.dstack([numpy.interp(field, levels, channel) / 255 for channel in channels])


def budded(puffs, dice, buds=7):
    """The puffs (x, y, height, radius), each with smaller ones swelling out of it like a cauliflower."""
    grown = list(puffs)
    for x, y, z, radius in puffs:
        for _ in range(buds):
            reach = dice.uniform(0.5, 0.95)
            spot = polar(radius * reach, dice.uniform(0, 360), (x, y))
            grown.append(
                (*spot, z + radius * 0.72 * (0.92 - reach**2) ** 0.5, radius * dice.uniform(0.32, 0.55))
            )
    return grown


class Billow:
    """A heap of puffs seen from above.

    `cover` is 1 inside and 0 outside, `light` is how squarely each spot faces the light, `bulge` how
    squarely it faces the eye; all run from 0 to 1.
    """

    def __init__(self, puffs, x, y):
        surface = numpy.zeros_like(x)
        inside = numpy.zeros(x.shape, bool)
        normal = numpy.zeros((*x.shape, 3))
        for centre_x, centre_y, z, radius in puffs:
            dx, dy = (x - centre_x) / radius, (y - centre_y) / radius
            rise = numpy.sqrt((1 - dx * dx - dy * dy).clip(0))
            top = (rise > 0) & (z + rise * radius > surface)
            surface[top] = z + rise[top] * radius
            normal[top] = numpy.column_stack([dx[top], dy[top], rise[top]])
            inside |= top
        self.cover = inside.astype(float)
        self.light = (normal @ _TOWARDS_LIGHT).clip(0, 1)
        self.bulge = normal[..., 2]

    def shading(self, softness):
        """The light blurred by that many points, and carried on beyond the edge so that no dark rim shows."""
        return (soften(self.light, softness) + 0.0006) / (soften(self.cover, softness) + 0.001)
