"""The two pictures that open every run. Both are shown on black."""

from ..kit.lettering import BOLD, text
from ..kit.look import ball, glow, solid
from ..kit.palette import CREAM, GOLD, INK, LIME, ORANGE, RED, WHITE, lighten
from ..kit.shapes import box, curve, oval, polar, polygon
from ..kit.svg import fill, group, linear, place, radial, stroke
from ..registry import picture
from .logo import logo


def _ladybird_badge():
    """The maker's sign: a ladybird pared down to circles, on a cream tile."""
    spots = "".join(oval(side * x, y, r) for side in (-1, 1) for x, y, r in ((5, 0, 2.2), (5.5, 6.5, 1.7)))
    return group(
        solid(box(-17.5, -17.5, 35, 35, 9), CREAM, line=0, depth=1),
        (stroke(curve([(side * 2, -10), (side * 4, -13.5), (side * 7, -14)]), INK, 1.2) for side in (-1, 1)),
        fill(oval(0, -6.5, 6.5, 5.5), INK),
        fill(oval(-2.5, -8.8, 1.3) + oval(2.5, -8.8, 1.3), WHITE),
        ball(0, 3.5, 11, 10.5, RED, fill(spots, INK), stroke("M0 -8V15", INK, 1.1)),
    )


@picture("makerlogo.png", 200, 39)
def maker_logo():
    return group(
        place(_ladybird_badge(), 19, 19.5),
        text("ZANDOR", 44, 14, 27, linear(WHITE, CREAM), anchor="start", spacing=1.5),
        text("GAMES", 45, 32.5, 10.5, GOLD, anchor="start", font=BOLD, spacing=5.5),
        _tracks(),
    )


def _tracks():
    """Where a small visitor has walked off the edge of the page."""
    trail = curve([(105, 32.5), (135, 33), (160, 30), (170, 17), (162, 10), (158, 19), (172, 27), (186, 20)])
    feet = "".join(f"M{x} -5L{-x} 5" for x in (-3, 0, 3))
    visitor = stroke(feet, CREAM, 0.8) + fill(oval(4.4, 0, 2.2), CREAM) + ball(0, 0, 4.2, 3.4, LIME, line=0.6)
    return stroke(trail, GOLD, 1.2, stroke_dasharray="0.1 3.4") + place(visitor, 191.5, 14, -50)


@picture("splashlogo.png", 260, 156, centred=True, quality=100)
def splash_logo():
    rays = "".join(polygon([(0, 0), polar(130, 20 * ray), polar(130, 20 * ray + 10)]) for ray in range(18))
    fading = radial((0.4, lighten(GOLD), 0.8), (1, ORANGE, 0), centre=(0, 0), radius=130, in_points=True)
    sunburst = place(glow(0, 0, 130, ORANGE, 0.75) + fill(rays, fading), scale=(1, 0.6))
    return sunburst + place(logo(), scale=1.14)
