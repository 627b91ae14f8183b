#!/usr/bin/env python3
"""Remakes everything in assets/audio. Run measure.py afterwards.

Needs numpy, sox, abc2midi, fluidsynth and the TimGM6mb sound font (SOUNDFONT overrides where it is looked for).
"""

import numpy as np

import dsp
import effects
import scores

# Thirty copies of one hit at the game's gain of 0.2 add up to six times its peak, which must fit above the music.
# That fixes how loud a hit can be, and everything else is balanced against the hits.
HIT_PEAK = 0.127

# Levels in the files, in dB: the median second of a track, the loudest 50 ms of an effect.
# The game plays hits and popups at a fifth of their level (-14 dB).
MUSIC_LEVELS = {"BackgroundMusic": -37, "BattleMusic": -38.5}
HIT_LEVEL = -22.3
INTERFACE_LEVELS = {
    "ButtonClick": -29, "PopupAppear": -17, "PopupDisappear": -17, "CoinsCollect": -27,
    "LevelUp": -24, "UnitLevelUp": -24, "BattleWin": -23, "BattleLose": -25,
}


def finish(signal, level):
    signal = dsp.soften_edges(dsp.band(np.pad(signal, (dsp.samples(0.003), dsp.samples(0.02))), 90, 8000))
    return signal * dsp.gain(level - dsp.loudness(signal, 0.05).max())


def finish_hit(signal):
    """Rounds off the peaks, more at each pass, until the hit has its level within the allowed peak."""
    signal = finish(signal, HIT_LEVEL)
    for _ in range(40):
        if dsp.peak(signal) <= HIT_PEAK:
            break
        signal = HIT_PEAK * np.tanh(signal / HIT_PEAK)
        signal *= dsp.gain(HIT_LEVEL - dsp.loudness(signal, 0.05).max())
    return signal


def main():
    dsp.ASSETS.mkdir(parents=True, exist_ok=True)
    for name, signal in effects.hits().items():
        dsp.write(dsp.ASSETS / f"{name}.ogg", finish_hit(signal), quality=8)
    jingles = {name: scores.jingle(name) for name in ("BattleWin", "BattleLose")}
    for name, signal in (effects.interface() | jingles).items():
        dsp.write(dsp.ASSETS / f"{name}.ogg", finish(signal, INTERFACE_LEVELS[name]), quality=5)
    for name, level in MUSIC_LEVELS.items():
        track = scores.loop(name)
        dsp.write(dsp.ASSETS / f"{name}.ogg", track * dsp.gain(level - np.median(dsp.loudness(track, 1))), quality=3)


if __name__ == "__main__":
    main()
