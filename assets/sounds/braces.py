"""Fitting the braces."""

from master import effect
from synth import bubble, curve, knock, noise, tone


@effect("molarbands.mp3")
def snap():
    catch = knock((1250, 0.35, 0.025), (2900, 0.2, 0.015))
    crack = noise(0.03).struck().bandpass(2400, 1.5) + knock((1047, 0.6, 0.09), (2093, 0.25, 0.22))
    twang = tone(0.25, curve((0, 520), (0.05, 349)), (1, 0.45, 0.2)).struck(0.002)
    return (catch + (crack + twang * 0.7).at(0.035)).in_room()


@effect("barackets.mp3", quieter=4.5)
def click():
    # A stroke along the teeth plays a run of these, often two at once, so it is short, light and has a note.
    tick = knock((1760, 0.5, 0.02), (3700, 0.25, 0.01))
    seat = knock((1397, 1, 0.13), (698, 0.6, 0.09), (3300, 0.25, 0.025))
    return (tick + seat.at(0.022)).in_room(0.06)


@effect("bonding agent.wav", quieter=9)
def dab():
    # Several overlap on every move of the finger, and together they reach the loudness of the rest.
    wet = noise(0.04).faded(0.008, 0.03).bandpass(curve((0, 1100), (0.04, 2200)), 3)
    return bubble(466, 0.055).faded(0.006, 0.01) + wet * 0.9
