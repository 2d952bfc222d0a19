"""Turns a recipe's result into a finished file: at the common loudness, in the format its name says."""

import math
import random
import re

from synth import RATE, Sound, run

EFFECT_LUFS = -20
PEAK_DBFS = -3  # Leaves room for the encoder's overshoot and for the music underneath.

ENCODERS = {
    # A time scale of one tick a sample lets the file state its exact length, which a loop needs.
    ".m4a": ["-c:a", "aac", "-b:a", "192k", "-aac_pns", "0", "-movie_timescale", RATE, "-movflags", "+faststart"],
    ".mp3": ["-c:a", "libmp3lame", "-b:a", "192k"],
    ".wav": ["-c:a", "pcm_s16le"],
}
FFMPEG = ["ffmpeg", "-nostdin", "-f", "f32le", "-ar", RATE, "-ac", 2, "-i", "-"]

_recipes = {}


def loop(name, quieter=0):
    """Marks a function as the recipe of a file that repeats. It returns a Sound, or a left and a right one."""

    def register(recipe):
        _recipes[name] = recipe, EFFECT_LUFS - quieter

    return register


def effect(name, quieter=0):
    """Marks a function as the recipe of a file that plays once: it starts at once and ends in silence."""
    return lambda recipe: loop(name, quieter)(lambda: recipe().highpass(40).trimmed().faded(0.001, 0.01))


def _loudness(samples):
    # The meter needs 0.4 s, so a shorter sound is measured with silence after it.
    report = run(*FFMPEG, "-af", "apad=whole_dur=0.4,ebur128", "-f", "null", "-", feed=samples).stderr.decode()
    return float(re.findall(r"I:\s+(\S+) LUFS", report)[-1])


def write(path):
    """Writes the file whose recipe has this path's name."""
    recipe, lufs = _recipes[path.name]
    random.seed(path.name)
    result = recipe()
    left, right = (result, result) if isinstance(result, Sound) else result

    stereo = left.samples + right.samples
    stereo[0::2], stereo[1::2] = left.samples, right.samples
    samples = stereo.tobytes()
    gain = min(lufs - _loudness(samples), PEAK_DBFS - 20 * math.log10(max(left.peak, right.peak)))
    run(*FFMPEG, "-af", f"volume={gain:.2f}dB", *ENCODERS[path.suffix], "-bitexact", "-y", path, feed=samples)
