#!/usr/bin/env python3
"""Writes the game's sounds into assets/sounds/. The same script always gives the same files."""

import math
import random
import struct
import wave
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 16000
TURN = 2 * math.pi


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def noise(seconds):
    return [random.uniform(-1, 1) for _ in times(seconds)]


def level(sound):
    """At a root mean square of 1."""
    size = math.sqrt(sum(x * x for x in sound) / len(sound))
    return [x / size for x in sound]


def mix(*weighted):
    """Pairs of a weight and a sound, all of one length."""
    weights, sounds = zip(*weighted)
    return [sum(w * x for w, x in zip(weights, frame)) for frame in zip(*sounds)]


def shape(sound, envelope):
    return [x * envelope(i / RATE) for i, x in enumerate(sound)]


def decay(seconds, attack=0.001):
    return lambda t: min(1, t / attack) * math.exp(-t / seconds)


def swell(rise, hold_until, end):
    return lambda t: min(1, t / rise) * min(1, max(0, (end - t) / (end - hold_until))) ** 1.5


def resonate(sound, hertz, width):
    """Keeps one band of frequencies."""
    radius = math.exp(-math.pi * width / RATE)
    pull = 2 * radius * math.cos(TURN * hertz / RATE)
    out = [0.0, 0.0]
    for x, earlier in zip(sound, [0.0, 0.0] + sound):
        out.append(x - earlier + pull * out[-1] - radius * radius * out[-2])
    return level(out[2:])


def tone(seconds, hertz, wave_form=lambda phase: math.sin(TURN * phase)):
    """The frequency is a function of time."""
    out, phase = [], random.random()
    for t in times(seconds):
        phase = (phase + hertz(t) / RATE) % 1
        out.append(wave_form(phase))
    return out


def kick(hertz):
    thump = shape(tone(0.18, lambda t: hertz * (1 + 1.6 * math.exp(-t / 0.012))), decay(0.035))
    slap = shape(resonate(noise(0.18), hertz * 9, 1400), decay(0.009))
    return mix((1, thump), (0.5, slap))


def post(hertz):
    partials = [(1, 1, 0.16), (2.76, 0.7, 0.11), (5.4, 0.4, 0.06), (8.93, 0.2, 0.03)]
    ring = [(weight, shape(tone(0.7, lambda t: hertz * ratio), decay(life))) for ratio, weight, life in partials]
    return mix(*ring, (0.5, shape(resonate(noise(0.7), 900, 1500), decay(0.008))))


def net(hertz):
    swish = shape(resonate(noise(0.5), hertz, 2200), decay(0.08, attack=0.03))
    return mix((1, swish), (0.8, shape(resonate(noise(0.5), 170, 120), decay(0.05, attack=0.01))))


def whistle(*blasts):
    sound = []
    for seconds in blasts:
        trill = tone(seconds, lambda t: 2850 + 130 * math.sin(TURN * 34 * t) - 350 * math.exp(-t / 0.015))
        breath = resonate(noise(seconds), 2900, 900)
        sound += shape(mix((1, trill), (0.1, breath)), swell(0.015, seconds - 0.05, seconds))
        sound += [0] * int(0.11 * RATE)
    return sound


def voice(seconds, melody):
    hertz, pace, offset = random.uniform(110, 330), random.uniform(0.4, 2.5), random.uniform(0, TURN)
    buzz = tone(seconds, lambda t: hertz * melody(t) * (1 + 0.06 * math.sin(TURN * pace * t + offset)), lambda p: p - 0.5)
    return shape(buzz, lambda t: 0.6 + 0.4 * math.sin(TURN * pace * 0.7 * t + 2 * offset))


def crowd(seconds, vowel, melody=lambda t: 1):
    """Many voices and their breath, through the resonances of a vowel."""
    throats = level(mix(*[(1, voice(seconds, melody)) for _ in range(48)]))
    source = mix((1, throats), (0.7, noise(seconds)))
    return level(mix(*[(weight, resonate(source, hertz, hertz / 2.5)) for hertz, weight in vowel]))


def applause(seconds):
    claps = [random.uniform(-1, 1) if random.random() < 0.012 else 0 for _ in times(seconds)]
    return resonate(claps, 1900, 1300)


def seamless(sound, seconds):
    """Blends the end into the start."""
    overlap = int(seconds * RATE)
    pairs = enumerate(zip(sound[:overlap], sound[-overlap:]))
    blend = [start * math.sqrt(i / overlap) + end * math.sqrt(1 - i / overlap) for i, (start, end) in pairs]
    return blend + sound[overlap:-overlap]


def murmur():
    return seamless(crowd(5.5, [(330, 0.8), (560, 1), (1250, 0.45), (2500, 0.15)]), 0.5)


def groan():
    ooh = crowd(2.2, [(340, 1), (720, 0.5), (2300, 0.06)], lambda t: 1.35 - 0.25 * t)
    return shape(ooh, swell(0.15, 0.8, 2.2))


def cheer():
    roar = crowd(3.6, [(720, 1), (1250, 0.75), (2600, 0.35)], lambda t: 1.6 - 0.45 * math.exp(-t / 0.25) - 0.05 * t)
    return shape(mix((1, roar), (0.3, applause(3.6))), swell(0.1, 2.0, 3.6))


def write(name, sound, peak):
    gain = 32767 * peak / max(map(abs, sound))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(x * gain) for x in sound)))


def main():
    random.seed(1)
    for number, hertz in enumerate([95, 110, 130], 1):
        write(f"kick_{number}", kick(hertz), 0.85)
    for number, hertz in enumerate([410, 505], 1):
        write(f"post_{number}", post(hertz), 0.7)
    for number, hertz in enumerate([2400, 3100], 1):
        write(f"net_{number}", net(hertz), 0.55)
    write("whistle_short", whistle(0.35), 0.9)
    write("whistle_final", whistle(0.25, 0.25, 0.85), 0.9)
    write("crowd", murmur(), 0.95)
    write("crowd_miss", groan(), 0.5)
    write("crowd_goal", cheer(), 0.75)


if __name__ == "__main__":
    main()
