"""Packs the frames of an animation into a sprite sheet."""

from PIL import Image

from ..kit.raster import PIXELS_PER_POINT, pixels, render
from ..registry import Sheet

GAP = 2


def _rectangle(x, y, width, height):
    return {"x": x, "y": y, "width": width, "height": height}


def _drawn_area(image):
    """The (x, y, width, height) in whole points that holds everything visible."""
    left, top, right, bottom = image.getchannel("A").point(lambda alpha: 255 * (alpha > 2)).getbbox()
    x, y = left // PIXELS_PER_POINT, top // PIXELS_PER_POINT
    return x, y, -(-right // PIXELS_PER_POINT) - x, -(-bottom // PIXELS_PER_POINT) - y


def pack(stem, drawings, frame_size, sheet_size, areas):
    """Trims the drawings, which are centred on the origin, and lays them in rows from the top left.

    `areas` gives, by frame number from 1, the trim of those frames that must have a particular one.
    """
    sheet = Image.new("RGBA", [pixels(side) for side in sheet_size])
    frames = []
    x = y = next_row = 0
    for number, drawing in enumerate(drawings, 1):
        image = render(drawing, *frame_size, centred=True)
        left, top, width, height = area = areas.get(number) or _drawn_area(image)
        if x + width > sheet_size[0]:
            x, y = 0, next_row
        if y + height > sheet_size[1]:
            raise ValueError(f"{stem}{number} does not fit on its sheet")
        cut = image.crop([pixels(edge) for edge in (left, top, left + width, top + height)])
        sheet.paste(cut, (pixels(x), pixels(y)))
        frames.append(
            {
                "name": f"{stem}{number}.png",
                "textureRect": _rectangle(x, y, width, height),
                "spriteColorRect": _rectangle(*area),
                "spriteSourceSize": {"width": frame_size[0], "height": frame_size[1]},
                "spriteTrimmed": (width, height) != frame_size,
                "textureRotated": False,
            }
        )
        x, next_row = x + width + GAP, max(next_row, y + height + GAP)
    return Sheet(sheet, {"frames": frames})
