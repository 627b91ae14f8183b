"""Renders the ABC scores. Each voice is played alone and then set to its place in the mix."""

import os
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/TimGM6mb.sf2")
LOOP_BEATS = 32 * 4

# score -> voice -> (level in dB while it plays, pan from -1 to 1)
MIXES = {
    "BackgroundMusic": {
        "flute": (-1, 0.1), "marimba": (-1, -0.25), "clarinet": (-8, -0.4), "guitar": (-5, 0.4),
        "strings": (-10, -0.1), "bass": (-8, 0), "shaker": (-15, 0.25),
    },
    "BattleMusic": {
        "trumpet": (0, 0.15), "fife": (-6, -0.25), "horn": (-4, -0.35), "strings": (-6, 0.4),
        "tuba": (-6, 0), "snare": (-7, -0.1), "drums": (-11, 0),
    },
    "BattleWin": {"trumpet": (0, 0), "horn": (-3, 0), "bells": (-7, 0), "timpani": (-7, 0)},
    "BattleLose": {"horn": (0, 0), "clarinet": (-5, 0), "tuba": (-7, 0)},
}


def play(abc):
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.wav"))
        score.write_text(abc)
        log = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if "Error" in log or "Warning" in log:
            raise ValueError(log + abc)
        synth = ["fluidsynth", "-niq", "-R0", "-C0", "-g0.5", "-O", "float", "-r", str(dsp.RATE)]
        subprocess.run([*synth, "-F", wave, SOUNDFONT, midi], check=True)
        return dsp.mono(dsp.read(wave))


def reverberate(dry, seconds=1.4, wet=0.3):
    """Adds a hall made of decaying noise; the result is longer by its tail."""
    time = np.arange(dsp.samples(seconds))[:, None] / dsp.RATE
    hall = dsp.band(np.random.default_rng(1).standard_normal((len(time), 2)), 250, 4000)
    hall *= dsp.gain(-60 * time / seconds) * np.clip((time - 0.015) / 0.02, 0, 1)
    hall *= wet / np.sqrt((hall**2).sum(axis=0))
    hall[0] = 1
    length = len(dry) + len(hall)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(dry, size, axis=0) * np.fft.rfft(hall, size, axis=0), size, axis=0)[:length]


def render(name):
    """Returns the score in stereo, tail included, and its tempo in beats a minute."""
    header, *voices = re.split(r"^V:(\w+)\n", (dsp.HERE / f"{name}.abc").read_text(), flags=re.M)
    stems = []
    for voice, notes in zip(voices[::2], voices[1::2]):
        level, pan = MIXES[name][voice]
        stem = play(header + notes)
        levels = dsp.loudness(stem, 0.5)
        playing = np.percentile(levels[levels > levels.max() - 20], 75)
        angle = (pan + 1) * np.pi / 4
        stems.append(np.outer(stem * dsp.gain(level - playing), [np.cos(angle), np.sin(angle)]))
    mix = np.zeros((max(map(len, stems)), 2))
    for stem in stems:
        mix[: len(stem)] += stem
    return reverberate(mix), int(re.search(r"^Q:1/4=(\d+)", header, re.M)[1])


def loop(name):
    """A track whose last notes and reverb ring on under its first bar."""
    mix, tempo = render(name)
    length = dsp.samples(LOOP_BEATS * 60 / tempo)
    wrapped = np.pad(mix, ((0, -len(mix) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)
    return dsp.band(wrapped, 55, 11000)


def jingle(name):
    mix = dsp.band(dsp.mono(render(name)[0]), 70, 10000)
    end = np.flatnonzero(np.abs(mix) > dsp.peak(mix) * dsp.gain(-36))[-1]
    return dsp.soften_edges(mix[:end], release=0.4)
