"""Bakes the sounds into assets/sounds/, or examines the ones that are there."""

import argparse
import sys
from fnmatch import fnmatch

from . import spectrograms
from .catalog import SOUNDS
from .report import report


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art.sounds", description=__doc__)
    parser.add_argument("names", nargs="*", default=["*"], help="file names or wildcards (default: all)")
    parser.add_argument("--report", action="store_true", help="measure the files, and fail on any fault")
    parser.add_argument("--spectrograms", metavar="PNG", help="draw the files on one sheet")
    options = parser.parse_args()

    for pattern in options.names:
        if not any(fnmatch(sound.name, pattern) for sound in SOUNDS):
            parser.error(f"no sound is called {pattern}")
    chosen = [sound for sound in SOUNDS if any(fnmatch(sound.name, pattern) for pattern in options.names)]

    if options.spectrograms:
        spectrograms.draw(chosen, options.spectrograms)
    if options.report:
        return 0 if report(chosen) else 1
    if not options.spectrograms:
        for sound in chosen:
            sound.bake()
            print(sound.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
