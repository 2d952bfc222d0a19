"""The tools and germs of the teeth screen.

The machines run for minutes, so they are toys: low, round and a little quieter than the rest.
Every pitch and wobble in them goes round a whole number of times in the loop.
"""

from master import effect, loop
from synth import between, bubble, curve, knock, noise, scattered, tone, wobble

LOOP = 2


@loop("green_sound11.m4a", quieter=2)
def polisher():
    motor = tone(LOOP, wobble(wobble(262, 0.025, 1.5), 0.006, 11), (1, 0.55, 0.4, 0.15, 0.12, 0.05))
    pad = (noise(LOOP) * wobble(1, 0.8, 11)).bandpass(wobble(1900, 0.2, 1.5), 2).lowpass(4500)
    return (motor * wobble(1, 0.25, 22) + pad * 1.8).droning(LOOP)


@loop("teeth polish machine.m4a", quieter=2)
def stain_remover():
    reed = tone(LOOP, wobble(131, 0.02, 3), [1 / number for number in range(1, 21)]) * wobble(1, 0.35, 30)
    buzz = reed.bandpass(wobble(900, 0.25, 2), 2) + reed.lowpass(400) * 0.3
    grit = scattered(44, LOOP, lambda: knock((between(1800, 3200), 1, 0.012)))
    return (buzz + grit * 0.2).droning(LOOP)


# This file and the next are named the other way round from the tools that play them.
@loop("drayer.mp3", quieter=2)
def water_spray():
    jet = (noise(LOOP) * wobble(1, 0.2, 7.5)).bandpass(2800, 0.8).lowpass(6000)
    drops = scattered(130, LOOP, lambda: bubble(between(700, 1900), between(0.02, 0.04)))
    gurgle = scattered(20, LOOP, lambda: bubble(between(280, 560), between(0.06, 0.1)))
    return (jet * 0.55 + drops * 0.35 + gurgle * 0.45).droning(LOOP)


@loop("05.water.mp3", quieter=2)
def dryer():
    air = (noise(LOOP) * wobble(1, 0.12, 1)).lowpass(wobble(1300, 0.2, 0.5)).highpass(180)
    whistle = noise(LOOP).bandpass(wobble(1047, 0.04, 1), 14)
    fan = tone(LOOP, wobble(175, 0.01, 2), (1, 0.6, 0.2, 0.15)) * wobble(1, 0.3, 18)
    return (air + whistle * 0.8 + fan * 0.045).droning(LOOP)


@effect("injection.mp3")
def squirt():
    jet = (noise(0.45) * wobble(1, 0.6, 38)).faded(0.02, 0.25).bandpass(curve((0, 1100), (0.4, 3400)), 4)
    slide = tone(0.4, wobble(curve((0, 440), (0.4, 1047)), 0.04, 19), (1, 0.15)).faded(0.02, 0.2)
    drips = bubble(523).at(0.42) + bubble(698).at(0.53) * 0.7
    return (jet.lowpass(6000) * 2 + slide * 0.22 + drips * 0.6).in_room()


@effect("germ.mp3")
def squeak():
    def rub(seconds, *pitches):
        rubber = tone(seconds, wobble(curve(*pitches), 0.03, 42), (1, 0.6, 0.45, 0.2, 0.1)) * wobble(1, 0.3, 70)
        return rubber.faded(0.012, 0.05).bandpass(1400, 1.2)

    squeeze = rub(0.19, (0, 520), (0.12, 1050), (0.19, 950))
    release = rub(0.15, (0, 1150), (0.04, 1250), (0.15, 700))
    return (squeeze + release.at(0.21) * 0.7).in_room()


@effect("small_gems_remove.mp3")
def burst():
    skin = noise(0.02).struck().bandpass(2000)
    return bubble(523, 0.1) + skin * 0.6 + bubble(880, 0.06).at(0.04) * 0.45 + bubble(1175, 0.05).at(0.075) * 0.25
