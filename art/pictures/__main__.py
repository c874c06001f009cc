"""Bakes the game's pictures: all of them, or those named."""

import argparse
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from .bake import bake
from .contact_sheet import contact_sheet
from .registry import all_pictures, select

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images"


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m art.pictures", description=__doc__)
    parser.add_argument("names", nargs="*", help="file names, patterns ('spider*.png') or folders (bugs/)")
    parser.add_argument("--out", type=Path, default=IMAGES, help="where to bake (default: assets/images)")
    parser.add_argument("--jobs", type=int, default=3, help="how many pictures to bake at once")
    parser.add_argument("--sheet", type=Path, help="also write a contact sheet of the pictures to this file")
    parser.add_argument("--backdrop", default="#d9b98a", help="the contact sheet's colour")
    parser.add_argument("--zoom", type=float, default=2, help="the contact sheet's pixels per point")
    return parser.parse_args()


def bake_by_name(name, folder):
    """Workers are handed names, because a drawing may be a closure, which cannot cross processes."""
    return bake(all_pictures()[name], folder)


def main():
    arguments = parse_arguments()
    try:
        names = [picture.name for picture in select(arguments.names)]
    except LookupError as error:
        raise SystemExit(f"bake: {error}") from error
    arguments.out.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(arguments.jobs) as pool:
        paths = list(pool.map(partial(bake_by_name, folder=arguments.out), names))
    print(f"baked {len(paths)} pictures, {sum(path.stat().st_size for path in paths) // 1024} KB")
    if arguments.sheet:
        contact_sheet(paths, arguments.backdrop, arguments.zoom).save(arguments.sheet)


if __name__ == "__main__":
    main()
