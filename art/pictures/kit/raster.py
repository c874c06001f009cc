"""Between SVG, Pillow and numpy, for pictures that are partly or wholly computed pixel by pixel."""

import base64
import io
import subprocess

import numpy
from PIL import Image

from .svg import document, element

PIXELS_PER_POINT = 3


def pixels(points):
    return round(points * PIXELS_PER_POINT)


def render(fragment, width, height, centred=False):
    """The fragment as an RGBA image of that size in points."""
    command = ["rsvg-convert", "--unlimited", f"--width={pixels(width)}", f"--height={pixels(height)}"]
    source = document(fragment, width, height, centred).encode()
    png = subprocess.run(command, input=source, stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def to_image(raster):
    """An RGBA image from an image, or from an RGB or RGBA array of bytes or of floats from 0 to 1."""
    if isinstance(raster, numpy.ndarray):
        if raster.dtype != numpy.uint8:
            raster = (raster.clip(0, 1) * 255).round().astype(numpy.uint8)
        raster = Image.fromarray(raster)
    return raster.convert("RGBA")


def embed(raster, x, y, width, height):
    """A raster as a fragment, stretched over that area, so that vector drawing can go on top of it."""
    png = io.BytesIO()
    to_image(raster).save(png, "PNG", compress_level=1)
    source = "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()
    return element("image", x=x, y=y, width=width, height=height, preserveAspectRatio="none", href=source)
