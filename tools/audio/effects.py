"""Recipes for the synthesised effects. Times are in seconds, pitches in hertz; make.py sets the final levels."""

import numpy as np

import dsp

G4, B4, D5, G5, A5, B5, D6, E6, G6, A6, B6, D7 = (
    440 * 2 ** ((note - 69) / 12) for note in (67, 71, 74, 79, 81, 83, 86, 88, 91, 93, 95, 98)
)


def clock(length):
    return np.arange(dsp.samples(length)) / dsp.RATE


def layer(*parts):
    """Sums (start, gain, signal) parts."""
    mix = np.zeros(max(dsp.samples(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        mix[dsp.samples(start) :][: len(signal)] += gain * signal
    return mix


def struck(signal):
    """A quick attack and a fall of 40 dB over the signal's length."""
    shaped = dsp.soften_edges(signal * dsp.gain(np.linspace(0, -40, len(signal))), release=0.01)
    return shaped / dsp.peak(shaped)


def swelled(signal):
    return signal * np.hanning(len(signal)) / dsp.peak(signal)


def phase_of(pitches):
    return 2 * np.pi * np.cumsum(pitches) / dsp.RATE


def noise(length, low, high, seed=0):
    return dsp.band(np.random.default_rng([low, high, seed]).standard_normal(dsp.samples(length)), low, high)


def glide(length, start, end, buzz=0.0):
    """A tone that slides from one pitch to another; `buzz` adds overtones."""
    phase = phase_of(end * (start / end) ** np.exp(-4 * clock(length) / length))
    return np.sin(phase + buzz * np.sin(phase))


def ring(length, pitch, overtones):
    """A struck body with the given frequency ratios, the higher ones weaker and shorter."""
    time = clock(length)
    return struck(sum(np.sin(2 * np.pi * pitch * ratio * time + rank) * np.exp(-rank * time / length) / (1 + rank / 2)
                      for rank, ratio in enumerate(overtones)))


def wood(length, pitch):
    return ring(length, pitch, (1, 1.62, 2.57, 3.9))


def steel(length, pitch):
    return ring(length, pitch, (1, 1.013, 1.48, 2.09, 2.76, 3.42))


def chime(length, pitch):
    return ring(length, pitch, (1, 2, 3.01))


def whoosh(length, low, high):
    return swelled(noise(length, low, high))


def shot(length, pitch, seed=0):
    """Crack, body and thump of a gun; a lower pitch is a bigger gun."""
    return layer((0, 0.6, struck(noise(length / 4, pitch * 5, pitch * 20, seed))),
                 (0, 1, struck(noise(length, pitch, pitch * 7, seed))),
                 (0, 0.6, struck(glide(length / 2, pitch * 2.5, pitch * 0.7, buzz=1))))


def zap(length, pitch):
    return struck(glide(length, pitch, pitch / 5, buzz=0.9) + 0.4 * glide(length, pitch * 1.51, pitch / 3.4))


def shout():
    """A short "hah!": a breath, then a rising and falling buzz through the resonances of an open vowel."""
    time = clock(0.26)
    pitch = np.interp(time, (0, 0.06, 0.26), (175, 225, 140)) * (1 + 0.1 * noise(0.26, 20, 90))
    cords = sum(np.sin(rank * phase_of(pitch) + 0.2 * rank**2) / rank for rank in range(1, 22))
    voiced = cords * np.interp(time, (0, 0.025, 0.13, 0.26), (0, 1, 0.75, 0))
    source = layer((0, 0.45, whoosh(0.1, 500, 3500)), (0.04, 1, voiced))
    formants = ((220, 120, 0.15), (720, 110, 1), (1180, 130, 0.9), (2550, 200, 0.6))
    return dsp.shape_spectrum(source, lambda f: sum(g / (1 + ((f - at) / width) ** 2) for at, width, g in formants))


def run(pitches, step, length):
    return layer(*((index * step, 1, chime(length, pitch)) for index, pitch in enumerate(pitches)))


def hits():
    return {
        "SwordHit": layer((0, 0.25, whoosh(0.05, 900, 3500)), (0.025, 1, steel(0.34, 1240)),
                          (0.025, 0.7, struck(noise(0.06, 1200, 6000)))),
        "KnifeHit": layer((0, 0.7, whoosh(0.08, 2200, 6000)), (0.05, 0.7, steel(0.13, 2150)),
                          (0.05, 0.7, struck(noise(0.09, 400, 1800)))),
        "MixedSwordHit": layer((0, 0.9, wood(0.18, 240)), (0, 0.7, struck(noise(0.12, 400, 3500))),
                               (0.012, 0.9, steel(0.36, 690)), (0.1, 0.4, steel(0.26, 1030))),
        "BatHit": layer((0, 1, wood(0.2, 340)), (0, 0.6, struck(glide(0.16, 330, 130, buzz=1))),
                        (0, 0.7, struck(noise(0.06, 500, 2800)))),
        "ArrowHit": layer((0, 0.45, whoosh(0.09, 1400, 4200)), (0.065, 1, wood(0.09, 610)),
                          (0.07, 0.55, struck(glide(0.2, 330, 270, buzz=2) * (1.3 + np.sin(260 * clock(0.2)))))),
        "FightingManVoice": shout(),
        "GunFire": shot(0.28, 280),
        "MultiGunFire": layer(*((0.105 * n, 1 - 0.08 * n, shot(0.19, 220 + 10 * (n % 2), n)) for n in range(4))),
        "AutomateFire": layer(*((0.07 * n, 1 - 0.1 * n, shot(0.12, 350, n)) for n in range(3))),
        "ArtilleryAttack": layer((0, 1, shot(0.5, 170)), (0.09, 0.3, struck(noise(0.5, 200, 900)))),
        "TankFire": layer((0, 1, shot(0.65, 115)), (0, 0.6, struck(noise(0.12, 600, 3200))),
                          (0.24, 0.1, steel(0.2, 470))),
        "SpaceGunFire": zap(0.26, 2100),
        "SpaceMultiGunFire": layer(*((0.085 * n, 1 - 0.15 * n, zap(0.17, pitch))
                                     for n, pitch in enumerate((2300, 1950, 1700)))),
    }


def interface():
    return {
        "ButtonClick": layer((0, 1, struck(glide(0.08, 480, 820))), (0, 0.3, wood(0.03, 1400))),
        "PopupAppear": layer((0, 0.4, whoosh(0.16, 700, 2600)), (0.01, 0.7, swelled(glide(0.12, 260, D5))),
                             (0.09, 0.8, struck(glide(0.17, D5, G5, buzz=0.4)))),
        "PopupDisappear": layer((0, 0.4, whoosh(0.14, 500, 1800)), (0, 0.7, swelled(glide(0.09, G5, D5))),
                                (0.06, 0.8, struck(glide(0.15, D5, G4 * 0.75, buzz=0.4)))),
        "CoinsCollect": layer(*((start, 1 - start, ring(0.3, pitch, (1, 1.006, 2.4))) for start, pitch in
                                ((0, G6), (0.06, D7), (0.14, A6), (0.19, B6), (0.28, E6), (0.34, D7)))),
        "LevelUp": layer((0, 0.7, run((G4, B4, D5, G5, D5, A5), 0.075, 0.35)),
                         (0.48, 0.55, run((G5, B5, D6, G6), 0.015, 1.0)), (0.62, 0.15, run((B6, G6, D7), 0.09, 0.5))),
        "UnitLevelUp": layer((0, 0.6, steel(0.3, D5)), (0.03, 0.4, swelled(glide(0.3, 200, G5, buzz=1.2))),
                             (0.26, 0.6, run((G4, D5, G5, D6), 0.03, 0.7))),
    }
