"""The two pages. No panel is cut by the screen's edge where the scrolling rests.

The first story shows 0 to 480 and then 355 to 835; the last one rests at 430 to 910 and at 1250 to 1730.
A tall screen shows up to 53 points more.
"""

from ..kit.materials import paper
from ..kit.shapes import box
from ..kit.svg import group, place
from ..registry import picture
from . import epilogue, invasion, victory
from .comic import PANEL_WIDTH, panel

_MARGIN = 8


def _panels(*rows):
    """Each row is a scene with its top and its bottom on the page."""
    return group(
        place(panel(box(0, 0, PANEL_WIDTH, bottom - top, 4), scene(bottom - top)), _MARGIN, top)
        for scene, top, bottom in rows
    )


@picture("begin_story_line.png", 320, 960, quality=100)
def first_story():
    return group(
        paper(-8, -8, 336, 976),
        _panels(
            (invasion.quiet_evening, 7, 175),
            (invasion.war_council, 182, 352),
            (invasion.raid, 361, 474),
            (invasion.call_to_arms, 483, 828),
        ),
        place(invasion.stragglers(), 0, 879),
    )


@picture("end_story_line.png", 320, 1778, quality=100)
def last_story():
    """Clear between the panels: it scrolls over the menu's paper."""
    return _panels(
        (victory.last_blow, 6, 222),
        (victory.retreat, 230, 426),
        (victory.celebration, 437, 902),
        (epilogue.what_lies_beneath, 914, 1722),
    )
