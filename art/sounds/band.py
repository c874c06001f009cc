"""Plays the ABC scores of `scores/` on sampled instruments.

Each voice is recorded on its own and then placed by its `%%mix LEVEL POSITION` line: its loudness in
decibels against the other voices, and its place from -1 (left) to 1 (right). So a score's balance does not
depend on how loud each instrument happens to be sampled.
"""

import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import loudness
from .synth import RATE, gain, mix, pan

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def _compile(score, folder):
    midi = folder / "score.mid"
    log = subprocess.run(["abc2midi", score, "-o", midi], check=True, capture_output=True, text=True).stdout
    if re.search("Error|Warning", log):
        raise ValueError(f"{score.name}:\n{log}")
    return midi.read_bytes()


def _solos(midi):
    """A MIDI file for each voice: the first track, which sets the tempo, and that voice's own."""
    chunks = []
    while midi:
        size = 8 + int.from_bytes(midi[4:8], "big")
        chunks.append(midi[:size])
        midi = midi[size:]
    header, tempo, *voices = chunks
    two_track_header = header[:10] + struct.pack(">H", 2) + header[12:]
    return [two_track_header + tempo + voice for voice in voices]


def _record(solo, folder):
    midi, raw = folder / "solo.mid", folder / "solo.raw"
    midi.write_bytes(solo)
    dry = ["--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1"]
    output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
    subprocess.run(["fluidsynth", "-niq", *dry, *output, SOUND_FONT, midi], check=True, capture_output=True)
    return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def play(name):
    """The score as dry stereo samples."""
    score = SCORES / f"{name}.abc"
    places = re.findall(r"^%%mix (\S+) (\S+)", score.read_text(), re.MULTILINE)
    voices = []
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        for solo, (level, position) in zip(_solos(_compile(score, folder)), places, strict=True):
            take = _record(solo, folder)
            voices.append(pan(take * gain(float(level) - loudness.integrated(take)), float(position)))
    return mix(*voices)
