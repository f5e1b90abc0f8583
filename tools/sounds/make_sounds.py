#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/Sounds/.

Every sound is made here from sine partials with soft envelopes: no samples,
nothing taken from elsewhere. The same script always writes the same files,
so the WAV files in the repository can be checked against it.

    python3 tools/sounds/make_sounds.py [OUTPUT_FOLDER]

The sounds are meant to be calm: short attacks of a few milliseconds (no
clicks), no square waves, a gentle low-pass on the brighter ones, and peaks
well below full scale so that several can overlap without clipping.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5  # of full scale, after normalising each sound


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(t, attack, decay):
    """A fast linear rise, then an exponential fall with time constant `decay`."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def tone(freq, seconds, attack=0.004, decay=0.08, partials=((1, 1.0),), glide=0.0, vibrato=(0.0, 0.0)):
    """A note of sine partials (multiple of the base, weight).

    `glide` moves the pitch by that factor over the note (0.1: ten per cent
    up); `vibrato` is (rate in Hz, depth as a fraction of the pitch).
    """
    out = []
    phase = [0.0] * len(partials)
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        progress = i / max(1, count - 1)
        base = freq * (1.0 + glide * progress)
        if vibrato[0] > 0:
            base *= 1.0 + vibrato[1] * math.sin(2 * math.pi * vibrato[0] * t)
        value = 0.0
        for k, (multiple, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * base * multiple / RATE
            value += weight * math.sin(phase[k])
        # A short fade at the very end keeps a cut tail from clicking.
        tail = min(1.0, (count - i) / (0.004 * RATE))
        out.append(value * envelope(t, attack, decay) * tail)
    return out


def mix(*layers):
    """Layers of (start seconds, samples), summed."""
    length = max(int(start * RATE) + len(samples) for start, samples in layers)
    out = [0.0] * length
    for start, samples in layers:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            out[offset + i] += value
    return out


def low_pass(samples, cutoff):
    """One-pole low-pass: takes the edge off the upper partials."""
    a = math.exp(-2 * math.pi * cutoff / RATE)
    out, previous = [], 0.0
    for value in samples:
        previous = (1 - a) * value + a * previous
        out.append(previous)
    return out


def tremolo(samples, rate, depth):
    return [v * (1.0 - depth * (0.5 + 0.5 * math.sin(2 * math.pi * rate * i / RATE)))
            for i, v in enumerate(samples)]


def normalise(samples, peak=PEAK):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


BELL = ((1, 1.0), (2, 0.3), (3, 0.12), (4.2, 0.05))
WARM = ((1, 1.0), (2, 0.25), (3, 0.08))
PURE = ((1, 1.0),)


def note(name):
    """Equal-tempered pitch of a note name such as "A4" or "C#5"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    octave = int(name[-1])
    semitones = names[name[:-1]] + 12 * (octave - 4)
    return 440.0 * 2 ** (semitones / 12)


def button():
    # A soft tick: a high sine that drops a little and is gone in 40 ms.
    rng = random.Random(7)
    body = tone(1500, 0.04, attack=0.001, decay=0.008, partials=PURE, glide=-0.3)
    breath = [rng.uniform(-1, 1) * envelope(i / RATE, 0.001, 0.003) for i in range(int(0.012 * RATE))]
    return normalise(low_pass(mix((0, body), (0, [0.15 * v for v in breath])), 5000), 0.35)


def place():
    # A wooden "tock": a low-mid note that falls a fifth's worth of a tone.
    return normalise(low_pass(tone(note("E5"), 0.12, attack=0.002, decay=0.03, partials=WARM, glide=-0.12),
                              4000))


def wrong():
    # A dull double bump, low and round: a buzz felt more than heard.
    bump = lambda: tone(165, 0.14, attack=0.008, decay=0.05, partials=((1, 1.0), (2, 0.35), (3, 0.15)),
                        glide=-0.08)
    return normalise(low_pass(tremolo(mix((0, bump()), (0.13, bump())), 30, 0.25), 1500), 0.45)


def complete():
    # Two bell notes a fourth apart, the second a little louder: a unit is done.
    return normalise(mix((0, tone(note("E5"), 0.30, decay=0.12, partials=BELL)),
                         (0.09, tone(note("A5"), 0.40, decay=0.16, partials=BELL))))


def win():
    # A gentle rising arpeggio that ends on a held chord.
    notes = ["C5", "E5", "G5", "C6"]
    layers = [(0.11 * i, [0.8 * v for v in tone(note(n), 0.5, decay=0.18, partials=BELL)])
              for i, n in enumerate(notes)]
    chord = [(0.44, tone(note(n), 0.9, attack=0.02, decay=0.35, partials=WARM)) for n in ("C5", "E5", "G5")]
    return normalise(low_pass(mix(*layers, *chord), 6000))


def star():
    # A sparkle: three quick high bells rising, with a shimmer on the last.
    layers = [(0.06 * i, tone(note(n), 0.35, decay=0.10, partials=BELL))
              for i, n in enumerate(["E6", "G#6", "B6"])]
    layers.append((0.12, tone(note("E7"), 0.3, decay=0.12, partials=PURE, vibrato=(14, 0.004))))
    return normalise(low_pass(mix(*layers), 7000), 0.4)


def battle_finish():
    # The duel is over: a short call of two notes and a full, soft chord.
    call = [(0.0, tone(note("G4"), 0.18, decay=0.08, partials=WARM)),
            (0.14, tone(note("C5"), 0.18, decay=0.08, partials=WARM))]
    chord = [(0.30, tone(note(n), 0.8, attack=0.03, decay=0.3, partials=WARM)) for n in ("C4", "G4", "C5", "E5")]
    return normalise(low_pass(mix(*call, *chord), 4500))


def emotion_happy():
    # Two bouncy notes springing upwards.
    return normalise(mix((0, tone(note("C5"), 0.15, decay=0.06, partials=WARM, glide=0.15)),
                         (0.12, tone(note("G5"), 0.22, decay=0.09, partials=WARM, glide=0.12))))


def emotion_sad():
    # A slow falling minor third with a tired vibrato.
    return normalise(low_pass(mix((0, tone(note("E5"), 0.35, attack=0.03, decay=0.2, partials=WARM,
                                           vibrato=(5, 0.008))),
                                  (0.28, tone(note("C#5"), 0.5, attack=0.03, decay=0.25, partials=WARM,
                                              glide=-0.04, vibrato=(5, 0.01)))), 3000))


def emotion_angry():
    # A low grumble: a growl with a quick tremolo, still round at the edges.
    growl = tone(130, 0.4, attack=0.02, decay=0.18, partials=((1, 1.0), (2, 0.5), (3, 0.25)), glide=-0.1)
    return normalise(low_pass(tremolo(growl, 18, 0.5), 1200), 0.45)


def emotion_troll():
    # A cheeky "wah-wah": a note sliding up and then down, twice.
    count = int(0.5 * RATE)
    out, phase = [], 0.0
    for i in range(count):
        t = i / RATE
        freq = note("A4") * (1.0 + 0.18 * math.sin(2 * math.pi * 4 * t))
        phase += 2 * math.pi * freq / RATE
        value = math.sin(phase) + 0.3 * math.sin(2 * phase)
        tail = min(1.0, (count - i) / (0.01 * RATE))
        out.append(value * min(1.0, t / 0.01) * tail * (0.6 + 0.4 * math.cos(2 * math.pi * 2 * t) ** 2))
    return normalise(low_pass(out, 2500), 0.4)


# The sound name the game asks for -> (file stem, maker).
SOUNDS = {
    "Button": ("button", button),
    "place": ("place", place),
    "wrong": ("wrong", wrong),
    "complete": ("complete", complete),
    "win": ("win", win),
    "star": ("star", star),
    "battle_finish": ("battle_finish", battle_finish),
    "emotion_happy": ("emotion_happy", emotion_happy),
    "emotion_sad": ("emotion_sad", emotion_sad),
    "emotion_angry": ("emotion_angry", emotion_angry),
    "emotion_troll": ("emotion_troll", emotion_troll),
}


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, (stem, make) in SOUNDS.items():
        samples = make()
        write_wav(os.path.join(folder, stem + ".wav"), samples)
        print(f"{name:14} {stem + '.wav':20} {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
