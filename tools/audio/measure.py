#!/usr/bin/env python3
"""Decodes assets/audio, prints its figures and fails on a fault. With a folder as argument, draws spectrograms there."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import dsp
import effects
from make import INTERFACE_LEVELS, MUSIC_LEVELS

HIT_GAIN = 0.2
CROWD = 30


def check_effect(name, signal):
    edge = max(dsp.peak(signal[:8]), dsp.peak(signal[-8:]))
    print(f"{name:18} {len(signal) / dsp.RATE:5.2f} s  peak {dsp.peak(signal):.3f}  "
          f"level {dsp.loudness(signal, 0.05).max():5.1f} dB  edges {edge:.4f}")
    if signal.ndim != 1:
        yield f"{name} is not mono"
    if edge > 0.03 * dsp.peak(signal):
        yield f"{name} starts or ends abruptly"


def check_track(name, signal):
    seconds = len(signal) / dsp.RATE
    size = (dsp.ASSETS / f"{name}.ogg").stat().st_size
    levels = dsp.loudness(signal, 3)
    seam = dsp.peak(signal[0] - signal[-1])
    usual = np.percentile(np.abs(np.diff(signal, axis=0)), 99)
    print(f"{name:18} {seconds:5.2f} s  peak {dsp.peak(signal):.3f}  level {levels.min():.1f} to {levels.max():.1f} dB  "
          f"{size // 1000} KB  seam step {seam:.4f} (99% of steps are under {usual:.4f})")
    if signal.ndim != 2 or seconds < 45 or size >= 900_000:
        yield f"{name} must be stereo, 45 s or more and under 900 KB"
    if np.ptp(levels) > 6:
        yield f"{name} is uneven"
    if seam > usual:
        yield f"{name} clicks where it loops"


def check_crowd(hits, music_peak):
    """Lays the worst crowd of each kind on the loudest sample of the music."""
    random = np.random.default_rng(1)
    for label, spread in (("at once", 0), ("within 50 ms", 0.05), ("within 1 s", 1)):
        crowds = (effects.layer(*((start, HIT_GAIN, hit) for start in random.uniform(0, spread, CROWD)))
                  for hit in hits for _ in range(20))
        worst = music_peak + max(map(dsp.peak, crowds))
        print(f"music and {CROWD} swings {label}: peak {worst:.3f}")
        if worst >= 1:
            yield f"{CROWD} swings {label} clip"


def main():
    hits = list(effects.hits())
    sounds = {name: dsp.read(dsp.ASSETS / f"{name}.ogg") for name in (*hits, *INTERFACE_LEVELS, *MUSIC_LEVELS)}
    faults = []
    for name, signal in sounds.items():
        faults += (check_track if name in MUSIC_LEVELS else check_effect)(name, signal)
        if len(sys.argv) > 1:
            picture = ["spectrogram", "-z", "70", "-t", name, "-o", Path(sys.argv[1]) / f"{name}.png"]
            subprocess.run(["sox", dsp.ASSETS / f"{name}.ogg", "-n", "remix", "-", "rate", "16k", "norm", "-1", *picture],
                           check=True)
    faults += check_crowd([sounds[name] for name in hits], max(dsp.peak(sounds[name]) for name in MUSIC_LEVELS))
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
