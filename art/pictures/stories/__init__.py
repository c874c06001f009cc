"""The two comic strips: how the bugs stole Pip's pie, and how she got her house back.

`strips` lays the panels out for where the scrolling stops. `invasion`, `victory` and `epilogue` draw them, each
from its own top left corner.
"""
