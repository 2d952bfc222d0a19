"""The five tools of the check-up."""

from master import loop
from synth import between, bubble, curve, knock, mix, noise, play, scattered, tone, wobble

VIBRAPHONE = 11


@loop("Tooth Brush.m4a", quieter=1)
def scrubbing():
    def stroke(start, end):
        bristles = noise(0.2) * wobble(1, 0.5, between(55, 75)) * curve((0, 0), (0.06, 1), (0.11, 0.8), (0.2, 0))
        return bristles.bandpass(curve((0, start), (0.2, end)), 1.8) + bristles.bandpass(start / 3, 3) * 0.7

    to_and_fro = [(2100, 3200), (2500, 1600), (2200, 3400), (2400, 1500), (2000, 3100), (2600, 1700)]
    strokes = mix(stroke(*pitches).at(0.21 * index) for index, pitches in enumerate(to_and_fro))
    foam = scattered(10, 1.15, lambda: bubble(between(900, 1700), 0.03))
    return (strokes.lowpass(5500) + foam * 0.2).looped(1.26)


@loop("2_sthethoscope.wav")
def heart():
    def thump(pitch, seconds):
        # The upper partials carry it on a tablet's small speaker.
        beat = tone(seconds, curve((0, pitch * 1.7), (0.05, pitch)), (1, 0.7, 0.45, 0.25, 0.12)).struck(0.008)
        return beat + noise(0.06).struck(0.006).lowpass(400).lowpass(500) * 2

    return (thump(73, 0.26) + thump(87, 0.2).at(0.27) * 0.8).looped(5 / 6)


@loop("blood pressure_sound.mp3")
def pump():
    # One squeeze for each round of the bulb's two pictures.
    def squeeze(pitch):
        air = noise(0.28) * curve((0, 0), (0.04, 1), (0.12, 0.7), (0.28, 0))
        puff = air.bandpass(curve((0, pitch), (0.2, pitch * 1.9)), 2.2).lowpass(3500)
        rubber = tone(0.16, curve((0, pitch / 4), (0.16, pitch / 2.6)), (1, 0.4, 0.2)).faded(0.03, 0.11)
        refill = noise(0.18).faded(0.09, 0.09).bandpass(curve((0, 2400), (0.18, 1700)), 3).lowpass(4000)
        return puff + rubber * 0.09 + (refill * 0.25 + knock((880, 0.06, 0.03))).at(0.34)

    return (squeeze(700) + squeeze(790).at(0.6)).looped(1.2)


@loop("thermometer sound.mp3", quieter=1)
def beeps():
    # A pair of beeps for each segment that lights up, climbing with the temperature.
    def beep(note, pitch):
        chime = play(VIBRAPHONE, f"{note}2") * curve((0.1, 1), (0.4, 0))
        return chime + tone(0.11, pitch, (1, 0, 0.08)).faded(0.008, 0.06) * 0.5

    f, g, a, c, d = beep("f", 698.5), beep("g", 784), beep("a", 880), beep("c'", 1046.5), beep("d'", 1174.7)
    pairs = [(f, f), (g, g), (a, a), (c, c), (d, c)]
    climb = mix((first + second.at(0.18) * 0.75).at(index) for index, (first, second) in enumerate(pairs))
    return climb.faded(0.002, 0.01).looped(5)


@loop("heart_beat_sound.m4a", quieter=1)
def monitor():
    blip = tone(0.17, curve((0, 820), (0.02, 880)), (1, 0.18, 0.07)).faded(0.006, 0.11)
    pulse = tone(0.14, curve((0, 190), (0.06, 110)), (1, 0.4)).struck(0.005)
    return (blip + blip.at(0.2) * 0.14 + pulse * 0.7).in_room(0.15).looped(5 / 6)
