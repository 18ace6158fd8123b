#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesizes the six short sounds of the program as 16-bit mono WAV files.

Usage: make_sounds.py OUTPUT_DIR
"""

import math
import struct
import sys
import wave

RATE = 22050
AMPLITUDE = 0.3
FADE = 0.004  # seconds of fade in and out, so that no tone starts or ends with a click

# Each sound is a list of notes: (frequency in Hz, seconds); frequency 0 is a rest.
SOUNDS = {
    "pent_err.wav": [(220, 0.09), (0, 0.03), (196, 0.16)],  # error: two low notes
    "pent_don.wav": [(1046.5, 0.06)],  # done: one short high blip
    "pent_ok.wav": [(659.3, 0.05), (987.8, 0.07)],  # OK: a rising fifth
    "pent_sho.wav": [(523.3, 0.04), (784.0, 0.04), (1046.5, 0.05)],  # a panel shows itself
    "pent_que.wav": [(784.0, 0.08), (0, 0.02), (880.0, 0.12)],  # question: a rising step
    "pent_inp.wav": [(1318.5, 0.035)],  # input dialog: a tick
}


def note_samples(frequency, seconds):
    count = int(RATE * seconds)
    fade = int(RATE * FADE)
    samples = []
    for i in range(count):
        if frequency == 0:
            samples.append(0)
            continue
        envelope = min(1.0, i / fade, (count - 1 - i) / fade) if fade else 1.0
        # A little of the third harmonic makes the tone audible on small speakers.
        phase = 2 * math.pi * frequency * i / RATE
        value = (math.sin(phase) + 0.2 * math.sin(3 * phase)) / 1.2
        samples.append(int(round(32767 * AMPLITUDE * envelope * value)))
    return samples


def write_sound(path, notes):
    samples = []
    for frequency, seconds in notes:
        samples.extend(note_samples(frequency, seconds))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    for name, notes in SOUNDS.items():
        write_sound(argv[1] + "/" + name, notes)


if __name__ == "__main__":
    main(sys.argv)
