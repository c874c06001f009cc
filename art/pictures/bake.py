"""From a registered drawing to its file."""

import io
import json
import subprocess

from .kit.raster import pixels, render, to_image
from .registry import Sheet


def bake(picture, folder):
    """Draws the picture into the folder and returns the path of its file."""
    path = folder / picture.name
    drawing = picture.draw()
    if isinstance(drawing, Sheet):
        path.with_suffix(".json").write_text(json.dumps(drawing.data, indent=2) + "\n")
        drawing = drawing.drawing
    path.write_bytes(_encode(_rasterise(drawing, picture), picture))
    return path


def _rasterise(drawing, picture):
    if isinstance(drawing, str):
        return render(drawing, picture.width, picture.height, centred=picture.centred)
    image = to_image(drawing)
    expected = (pixels(picture.width), pixels(picture.height))
    if image.size != expected:
        raise ValueError(f"{picture.name} is {image.size} pixels instead of {expected}")
    return image


def _encode(image, picture):
    true_colour = io.BytesIO()
    image.save(true_colour, "PNG", optimize=picture.quality is None)
    if picture.quality is None:
        return true_colour.getvalue()
    command = ["pngquant", "--strip", "--speed=3", f"--quality=0-{picture.quality}"]
    command += ["--floyd=0.6" if picture.dither else "--nofs", "-"]
    return subprocess.run(command, input=true_colour.getvalue(), stdout=subprocess.PIPE, check=True).stdout
