"""Every picture of the game, drawn in code. `python3 -m art.pictures --help` tells how to bake them."""
