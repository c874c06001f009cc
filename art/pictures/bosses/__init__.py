"""The three bosses: the Duchess of the living room, the Chef of the kitchen, and King Zandor of the garden.

Each is drawn about the origin as the player meets it, head downwards and face upright. `frames` lays them
on their side, because the game turns a boss by 90 degrees; `standing` puts the same heads on upright bodies.
"""
