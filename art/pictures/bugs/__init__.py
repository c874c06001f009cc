"""The bugs, and what becomes of them.

Every bug is a function such as `beetles.ladybird(phase, mood)`, free for menus and stories to use.
It draws the bug about the origin, at its size in the game, without a shadow, and running down the page, so
that its face is upright.
`phase` goes once round the walk from 0 to 1, and `mood` is one of the kit's eye moods.

The game's own frames face +x: `frames` turns the drawings, gives them shadows and names the files.
"""
