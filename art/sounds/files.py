"""Writes sounds as WAV or MP3 files, and reads them back as the game does."""

import ctypes
import functools
import os
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from .mastering import circled
from .synth import RATE

FULL_SCALE = 32767

# Where things are in the header that LAME puts in an MP3's first frame, counted from the word "LAME".
GAPS_OFFSET = 21  # 12 bits each: the frames to drop at the start, and at the end
CHECKSUM_OFFSET = 34

# The encoder smears the very start and end of what it is given. So it is given this many frames more on
# each side (a loop's own end and start, or else silence), and the header tells the decoder to drop them.
MARGIN = 2048


def _write_wav(path, signal):
    wavfile.write(path, RATE, np.round(signal * FULL_SCALE).astype(np.int16))


def _cushioned(signal, margin):
    silence = np.zeros((margin, *signal.shape[1:]))
    return np.concatenate([silence, signal, silence])


def _encode_mp3(signal):
    quality = "5" if signal.ndim == 2 else "2"  # The music is stereo, and nearly all of the bytes.
    with tempfile.TemporaryDirectory() as folder:
        wav, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        _write_wav(wav, signal)
        options = ["--quiet", "--noreplaygain", "--resample", str(RATE / 1000), "-V", quality]
        subprocess.run(["lame", *options, wav, mp3], check=True)
        return mp3.read_bytes()


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def _drop_margins(mp3, margin):
    mp3 = bytearray(mp3)
    header = mp3.index(b"LAME")
    gaps, checksum = header + GAPS_OFFSET, header + CHECKSUM_OFFSET
    start, end = (gap + margin for gap in divmod(int.from_bytes(mp3[gaps : gaps + 3], "big"), 1 << 12))
    if max(start, end) >= 1 << 12:
        raise ValueError(f"a margin of {margin} frames does not fit in the MP3 header")
    mp3[gaps : gaps + 3] = (start << 12 | end).to_bytes(3, "big")
    mp3[checksum : checksum + 2] = _crc16(mp3[:checksum]).to_bytes(2, "big")
    return mp3


def write(path, signal, loops):
    if path.suffix == ".wav":
        _write_wav(path, signal)
    else:
        padded = circled(signal, MARGIN) if loops else _cushioned(signal, MARGIN)
        path.write_bytes(_drop_margins(_encode_mp3(padded), MARGIN))


class _Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("samples", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@functools.cache
def _mixer():
    signed_16_bit, channels, buffer_frames = 0x8010, 2, 1024
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.Mix_LoadWAV.restype = ctypes.POINTER(_Chunk)
    if mixer.Mix_OpenAudio(RATE, signed_16_bit, channels, buffer_frames) != 0:
        raise OSError("SDL2_mixer does not start")
    return mixer


def read(path):
    """The stereo samples that SDL2_mixer makes of the file."""
    chunk = _mixer().Mix_LoadWAV(os.fsencode(path))
    if not chunk:
        raise OSError(f"{path} is missing or does not decode")
    samples = ctypes.string_at(chunk.contents.samples, chunk.contents.size)
    _mixer().Mix_FreeChunk(chunk)
    return np.frombuffer(samples, "<i2").reshape(-1, 2) / FULL_SCALE
