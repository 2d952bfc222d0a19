"""Buttons, the bag and the high five. Here and in the other recipes, pitches keep to the music's F major."""

from master import effect
from synth import between, bubble, curve, knock, mix, noise, play, scattered

CELESTA, APPLAUSE = 8, 126


@effect("touch-sound.m4a")
def pop():
    return (bubble(392, 0.12) + knock((698, 0.3, 0.14), (2790, 0.06, 0.03))).in_room(0.06)


@effect("On bag.mp3")
def zip_():
    # The slider gathers speed over the teeth, and knocks against the end of its track.
    teeth_a_second = curve((0, 70), (0.28, 300), (0.4, 200))
    teeth, time = [], 0
    while time < 0.4:
        pitch = 1300 + 3 * teeth_a_second(time) + between(-90, 90)
        teeth.append(knock((pitch, 1, 0.008), (pitch * 1.9, 0.5, 0.005), (520, 0.5, 0.01)).at(time))
        time += between(0.9, 1.1) / teeth_a_second(time)
    cloth = noise(0.4).bandpass(curve((0, 1200), (0.3, 3000)), 1.2).lowpass(5000)
    pull = (mix(teeth) + cloth * 0.7) * curve((0, 0.5), (0.2, 1), (0.36, 0.9), (0.41, 0))
    return (pull + knock((350, 1.2, 0.08), (1400, 0.6, 0.04)).at(0.41)).in_room()


@effect("Applauses.m4a")
def applause():
    def clap():
        return noise(between(0.03, 0.05)).struck().bandpass(between(800, 2200), 2.5).normalised()

    crowd = play(APPLAUSE, "C56").lowpass(6000).normalised()
    friends = scattered(52, 2.5, clap).in_room(0.3)
    # "Thank you!" starts at the same moment, so the clapping lets it through and then swells.
    swell = curve((0, 0.3), (0.6, 0.4), (1.0, 1), (1.6, 0.9), (2.7, 0))
    return (crowd + friends * 0.8 + play(CELESTA, "f2a2c'2f'8").at(0.8) * 0.4) * swell
