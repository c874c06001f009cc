"""Draws the baked files on one sheet: time runs to the right and pitch upwards, evenly to the ear."""

import numpy as np
from PIL import Image, ImageDraw, ImageOps
from scipy import signal as dsp

from . import files
from .synth import RATE, decibels

SHEET_WIDTH, TILE_HEIGHT, MOST_COLUMNS = 1800, 190, 6
PITCHES = np.geomspace(16000, 60, TILE_HEIGHT)
RANGE = 65  # dB between black and white


def _tile(sound, width):
    signal = files.read(sound.path).mean(axis=1)
    window = 512 if len(signal) < 2 * RATE else 2048
    step = np.clip(len(signal) // width, 1, window)
    bins, _, spectra = dsp.stft(signal, RATE, nperseg=window, noverlap=window - step, nfft=4096)
    levels = decibels(np.abs(spectra[np.searchsorted(bins, PITCHES)]))
    shades = np.clip(1 + (levels - levels.max()) / RANGE, 0, 1) * 255
    grey = Image.fromarray(shades.astype(np.uint8)).resize((width - 2, TILE_HEIGHT - 2))
    tile = ImageOps.colorize(grey, black="black", mid="darkmagenta", white="yellow")
    ImageDraw.Draw(tile).text((4, 2), f"{sound.name}  {len(signal) / RATE:.2f} s")
    return tile


def draw(sounds, path):
    columns = min(MOST_COLUMNS, -(-len(sounds) // 6))
    rows, width = -(-len(sounds) // columns), SHEET_WIDTH // columns
    sheet = Image.new("RGB", (SHEET_WIDTH, rows * TILE_HEIGHT), "grey")
    for index, sound in enumerate(sounds):
        row, column = divmod(index, columns)
        sheet.paste(_tile(sound, width), (column * width, row * TILE_HEIGHT))
    sheet.save(path)
