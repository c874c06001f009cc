"""Bars, dialogs, menus and the shop: paper and wood, with glossy buttons.

Many buttons are part of a larger picture, and the game lays an invisible touch area or a text over them.
Their places are the constants at the top of each module, and must move together with the game's own.
"""
