"""What the recipes in assets/sounds/ are made of: tones, noise, filters, instruments and a voice.

Times are in seconds and pitches in hertz. A parameter called a *control* is a number or a function of time.
"""

import math
import os
import random
import subprocess
import tempfile
from array import array
from bisect import bisect_right
from itertools import zip_longest
from pathlib import Path

RATE = 44100


def _count(seconds):
    return round(seconds * RATE)


def _function(control):
    return control if callable(control) else lambda time: control


def run(*command, feed=None):
    """Runs a program, and stops the build with the program's own words if it fails."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise SystemExit(f"{command[0]} failed:\n{(result.stdout + result.stderr).decode(errors='replace')}")
    return result


# Controls


def curve(*points):
    """Glides through (time, value) points, and holds the first and the last value."""
    times = [time for time, _ in points]

    def value(time):
        after = bisect_right(times, time)
        if after in (0, len(points)):
            return points[max(after - 1, 0)][1]
        (start, first), (end, second) = points[after - 1], points[after]
        return first + (second - first) * (1 - math.cos(math.pi * (time - start) / (end - start))) / 2

    return value


def wobble(control, depth, rate):
    """Swings a control by the fraction `depth`, `rate` times a second."""
    centre = _function(control)
    return lambda time: centre(time) * (1 + depth * math.sin(math.tau * rate * time))


class Sound:
    """One channel of samples. `a + b` plays two sounds together, and `a * 0.5` is half as strong."""

    def __init__(self, samples=()):
        self.samples = array("f", samples)

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self.samples, other.samples, fillvalue=0))

    def __mul__(self, control):
        gain = _function(control)
        return Sound(sample * gain(index / RATE) for index, sample in enumerate(self.samples))

    @property
    def seconds(self):
        return len(self.samples) / RATE

    @property
    def peak(self):
        return max(map(abs, self.samples))

    def at(self, time):
        return Sound(array("f", [0]) * _count(time) + self.samples)

    def normalised(self):
        return self * (1 / self.peak)

    def faded(self, attack, release):
        return self * curve((0, 0), (attack, 1)) * curve((self.seconds - release, 1), (self.seconds, 0))

    def struck(self, attack=0.001):
        """Rises at once and dies away, like something hit or plucked."""
        length = self.seconds
        return (self * (lambda time: math.exp(-5 * time / length))).faded(attack, length / 4)

    def trimmed(self, floor=0.003):
        """Drops the near silence at both ends."""
        threshold = floor * self.peak
        heard = [index for index, sample in enumerate(self.samples) if abs(sample) > threshold]
        return Sound(self.samples[heard[0] : heard[-1] + 1])

    def sped(self, control):
        """Plays it like a tape at another speed: faster is also higher and smaller."""
        speed, padded = _function(control), [0, *self.samples, 0, 0]
        played, position = [], 0.0
        while position < len(self.samples) - 1:
            index, part = int(position), position % 1
            played.append(padded[index + 1] * (1 - part) + padded[index + 2] * part)
            position += speed(position / RATE)
        return Sound(played)

    def lowpass(self, pitch, resonance=0.7):
        return self._filtered(pitch, resonance, lambda low, band, high: low)

    def bandpass(self, pitch, resonance=1.0):
        return self._filtered(pitch, resonance, lambda low, band, high: band / resonance)

    def highpass(self, pitch, resonance=0.7):
        return self._filtered(pitch, resonance, lambda low, band, high: high)

    def _filtered(self, control, resonance, pick):
        """A state-variable filter, left to ring out past the end so that `looped` joins exactly."""
        pitch, first, second, filtered = _function(control), 0.0, 0.0, []
        for index, sample in enumerate([*self.samples, *[0] * _count(0.03)]):
            step = math.tan(math.pi * pitch(index / RATE) / RATE)
            high = (sample - (1 / resonance + step) * first - second) / (1 + step * (1 / resonance + step))
            band = step * high + first
            low = step * band + second
            first, second = band + step * high, low + step * band
            filtered.append(pick(low, band, high))
        return Sound(filtered)

    def in_room(self, wet=0.1):
        """Adds the short reverberation of a small room."""
        walls = []
        for delay in map(_count, (0.0191, 0.0233, 0.0297, 0.0371, 0.0437)):
            echo = [*self.at(delay / RATE).samples, *[0] * _count(0.3)]
            feedback = 0.001 ** (delay / _count(0.35))
            for index in range(delay, len(echo)):
                echo[index] += feedback * echo[index - delay]
            walls.append(Sound(echo))
        return self + mix(walls).lowpass(3500) * (wet / 2)

    def looped(self, seconds):
        """Makes it exactly this long. Whatever rings on past the end is heard over the beginning."""
        length = _count(seconds)
        loop = self.samples[:length] + array("f", [0]) * (length - len(self.samples))
        for index in range(length, len(self.samples)):
            loop[index % length] += self.samples[index]
        return Sound(loop)

    def droning(self, seconds):
        """Loops a sound that never pauses, and turns the loop so that it starts and ends at its calmest."""
        loop = self.looped(seconds).samples
        calmest = min(range(12, len(loop) - 12), key=lambda at: max(map(abs, loop[at - 12 : at + 12])))
        return Sound(loop[calmest:] + loop[:calmest])


def mix(sounds):
    total = array("f")
    for sound in sounds:
        total.extend([0] * (len(sound.samples) - len(total)))
        for index, sample in enumerate(sound.samples):
            if sample:
                total[index] += sample
    return Sound(total)


# Sources


def tone(seconds, pitch, harmonics=(1,)):
    """A note whose pitch is a control; `harmonics` are the strengths of its partials."""
    pitch, phase, samples = _function(pitch), 0.0, []
    for index in range(_count(seconds)):
        samples.append(sum(gain * math.sin(number * phase) for number, gain in enumerate(harmonics, 1)))
        phase += math.tau * pitch(index / RATE) / RATE
    return Sound(samples)


def noise(seconds):
    return Sound(between(-1, 1) for _ in range(_count(seconds)))


def between(low, high):
    """A chance number, the same in every build."""
    return low + (high - low) * random.random()


def bubble(pitch, seconds=0.06):
    """A drop or a pop: a struck note that slides upwards."""
    return tone(seconds, curve((0, pitch), (seconds, pitch * 2.2)), (1, 0.12)).struck(0.002)


def knock(*modes):
    """A small hard thing, tapped. Each of its modes is (pitch, strength, seconds)."""
    return mix(tone(seconds, pitch).struck(0.0006) * strength for pitch, strength, seconds in modes)


def scattered(count, seconds, make):
    """`count` sounds from `make()`, at chance moments and strengths but never all in a heap."""
    return mix((make() * between(0.4, 1)).at((index + between(0, 1)) * seconds / count) for index in range(count))


def perform(score):
    """Plays a score in ABC notation on sampled instruments. Returns the left and the right channel."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, name) for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score)
        remarks = run("abc2midi", abc, "-o", midi).stdout.decode()
        if "Error" in remarks or "Warning" in remarks:
            raise SystemExit(remarks)
        settings = ["dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.5", "reverb.damp=0.4",
                    "reverb.width=0.8", "reverb.level=0.7"]
        run("fluidsynth", "-niq", "-f", os.devnull, *(f"-osynth.{setting}" for setting in settings), "-r", RATE,
            "-T", "raw", "-O", "float", "-F", raw, os.environ["SOUNDFONT"], midi)
        both = array("f", raw.read_bytes())
    return Sound(both[0::2]), Sound(both[1::2])


def play(program, notes):
    """A few ABC notes on one General MIDI instrument. A plain note lasts a twentieth of a second."""
    left, right = perform(f"X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI program {program}\n{notes} z16\n")
    return (left + right).trimmed().normalised()


def say(phones, pitch, stretch):
    """Speaks phones on one level note, which `Sound.sped` can then bend into any tune."""
    with tempfile.TemporaryDirectory() as folder:
        speech = Path(folder, "speech.wav")
        settings = [f"int_f0_target_mean={pitch}", "int_f0_target_stddev=1", f"duration_stretch={stretch}"]
        run("flite", "-voice", "slt", *(word for setting in settings for word in ("--setf", setting)),
            "-p", f"pau {phones} pau", "-o", speech)
        raw = run("ffmpeg", "-nostdin", "-i", speech, "-ar", RATE, "-f", "f32le", "-").stdout
    return Sound(array("f", raw)).highpass(140).trimmed(0.01).normalised()
