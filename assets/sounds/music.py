"""The tune that plays throughout. Its notes are in music.abc."""

from pathlib import Path

from master import loop
from synth import perform

BARS = 40
BAR_SECONDS = 4 * 60 / 112


@loop("vellmain_BG.m4a", quieter=8)
def tune():
    channels = perform(Path(__file__).with_suffix(".abc").read_text())
    return [channel.looped(BARS * BAR_SECONDS) for channel in channels]
