"""Many pictures on one page, each over its name, for judging them side by side."""

from PIL import Image, ImageDraw, ImageFont

from .kit.lettering import MEDIUM
from .kit.palette import INK
from .kit.raster import PIXELS_PER_POINT

PAGE_WIDTH = 1800
GAP = 10
LABEL_HEIGHT = 18


def contact_sheet(paths, backdrop, pixels_per_point):
    """The files in rows on a plain backdrop. A phone shows two pixels a point."""
    font = ImageFont.truetype(str(MEDIUM), 14)
    placed = []
    x = y = bottom = right = GAP
    for path in paths:
        image = Image.open(path).convert("RGBA")
        size = [max(1, round(side * pixels_per_point / PIXELS_PER_POINT)) for side in image.size]
        cell_width = max(size[0], round(font.getlength(path.stem)))
        if x > GAP and x + cell_width > PAGE_WIDTH:
            x, y = GAP, bottom
        placed.append((image.resize(size, Image.LANCZOS), path.stem, x, y))
        x += cell_width + GAP
        right, bottom = max(right, x), max(bottom, y + size[1] + LABEL_HEIGHT + GAP)

    page = Image.new("RGBA", (right, bottom), backdrop)
    pen = ImageDraw.Draw(page)
    for image, label, x, y in placed:
        page.alpha_composite(image, (x, y))
        pen.text((x, y + image.height), label, font=font, fill=INK)
    return page.convert("RGB")
