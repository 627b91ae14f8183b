"""Signal helpers shared by the recipes. A signal is a float array: (samples,) or (samples, 2)."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets" / "audio"
RAW = ["-t", "f32", "-r", str(RATE)]


def samples(seconds):
    return round(seconds * RATE)


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def peak(signal):
    return np.abs(signal).max()


def mono(signal):
    return signal if signal.ndim == 1 else signal.mean(axis=1)


def shape_spectrum(signal, response):
    """Filters by `response(frequencies)`. The filter is circular, so a loop stays a loop."""
    curve = response(np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3))
    return np.fft.irfft((np.fft.rfft(signal, axis=0).T * curve).T, len(signal), axis=0)


def band(signal, low, high):
    return shape_spectrum(signal, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5)


def loudness(signal, window):
    """The RMS level in dB of each half-overlapping window, without the bass that a phone cannot play."""
    size = samples(window)
    audible = band(signal, 150, 20000)
    power = np.pad(mono(audible**2), (0, max(0, size - len(signal))))
    return decibels(np.sqrt([power[at : at + size].mean() for at in range(0, len(power) - size + 1, size // 2)]))


def soften_edges(signal, attack=0.002, release=0.03):
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, np.minimum(time / attack, time[::-1] / release))
    return signal * np.sin(ramp * np.pi / 2) ** 2


def read(path):
    channels = int(subprocess.check_output(["sox", "--i", "-V1", "-c", path]))
    data = np.frombuffer(subprocess.check_output(["sox", "-V1", path, *RAW, "-"]), np.float32).astype(float)
    return data if channels == 1 else data.reshape(-1, channels)


def write(path, signal, quality):
    command = ["sox", "-R", *RAW, "-c", str(signal.ndim), "-", "-C", str(quality), "--comment", "", path]
    subprocess.run(command, input=signal.astype(np.float32).tobytes(), check=True)
