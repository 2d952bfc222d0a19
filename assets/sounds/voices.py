"""The patient's words. Each is spoken on one note, then sped up along a curve into a small voice with a tune."""

from master import effect
from synth import curve, noise, play, say, tone, wobble

CELESTA = 8


@effect("S_Boy_2.m4a")
def yay():
    word = say("y ey1", pitch=285, stretch=2.6)
    end = word.seconds
    cheer = word.sped(wobble(curve((0, 1.1), (0.35 * end, 1.45), (0.6 * end, 1.42), (end, 1.2)), 0.012, 5))
    return cheer.in_room() + play(CELESTA, "fac'f'4").at(0.12) * 0.2


@effect("Expression (2).m4a")
def ouch():
    word = say("aw1 ch", pitch=270, stretch=1.7)
    end = word.seconds
    cry = word.sped(curve((0, 1.2), (0.2 * end, 1.48), (0.7 * end, 1.1)))
    # A spring's "boing" says that it is only a joke.
    boing = tone(0.5, wobble(curve((0, 175), (0.3, 262)), 0.16, 15), (1, 0.5, 0.3, 0.12)).struck(0.004)
    return (cry + boing.at(0.75 * cry.seconds) * 0.3).in_room()


@effect("Thank_You.mp3")
def thank_you():
    words = say("th ae1 ng k y uw1", pitch=255, stretch=1.45)
    end = words.seconds
    # High, then a third lower: the way children call to each other.
    call = words.sped(curve((0, 1.28), (0.25 * end, 1.42), (0.42 * end, 1.42), (0.6 * end, 1.22), (end, 1.16)))
    # The voice all but swallows its "th".
    breath = noise(0.1).faded(0.03, 0.03).bandpass(5000, 0.7)
    return (breath * 0.12 + call.at(0.065)).in_room()
