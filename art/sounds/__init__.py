"""Zandor's effects and music.

A recipe (`effects/`, `music.py`) turns a random generator into samples. `catalog.py` gives each recipe
its file name and its family, `mastering.py` brings it to that family's loudness, and `files.py` writes it.

    python3 -m art.sounds 'game_win*'                 bakes those files
    python3 -m art.sounds --report                    measures loudness, peaks, onsets, clicks and seams
    python3 -m art.sounds --spectrograms sheet.png    draws them
"""
