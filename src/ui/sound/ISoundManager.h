#pragma once

#include "core/commands/ICommand.h"
#include "engine/audio/AudioClip.h"
#include "ui/sound/SoundNames.h"

namespace zembrolt {

class AudioSourcePool;

/// Plays the game's effects and music. A `volume` is the caller's own factor on the player's setting; `isMusic` picks
/// the music's sources and setting, or else the effects'. Commands are returned unstarted. Derive from it virtually.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    // The player's settings, from 0 to 1. A new one applies to whatever is playing, and is saved.

    virtual float SfxVolume() const = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// Silences what is playing without touching the settings, or applies the saved settings again.
    virtual void SetMute(bool isMute) = 0;

    /// A track that is already playing goes on. Unless it is additive, another one stops the rest.
    virtual void PlayMusic(MusicText musicText, float volume, bool loop = true, bool isAdditive = false) = 0;
    virtual void StopMusic(MusicText musicText) = 0;
    virtual void PlaySfx(SfxText sfxText, float volume = 1, bool loop = false, float pitch = 1) = 0;
    virtual void PlaySfx(std::string_view clipName, float volume = 1, bool loop = false, float pitch = 1) = 0;
    virtual void PlaySfx(const AudioClip& audioClip, float volume = 1, bool loop = false, float pitch = 1) = 0;
    virtual void StopSfx(SfxText sfxText) = 0;
    /// At exactly that volume. Unless it loops, its source is freed after the clip's length in game time.
    virtual void PlaySound(const AudioClip& clip, AudioSourcePool& audioSourcePool, float volume, bool loop,
                           float pitch = 1) = 0;

    /// Fades the whole pool out, after which it stays unheard, or back in.
    virtual CommandPtr SmoothChangeVolume(bool isMusic, bool isToMute, float duration = 1) = 0;
    /// Fades the first source that holds the clip.
    virtual CommandPtr SmoothChangeClipVolume(std::string_view clipName, bool isMusic, bool isToMute,
                                              float duration = 1) = 0;
    virtual CommandPtr SmoothChangePitch(bool isMusic, float pitch, float duration = 1) = 0;
    /// Raises a lowered pitch to 1 behind a dip of the volume.
    virtual CommandPtr SetPitchToDefault(bool isMusic) = 0;

    /// In seconds; 0 for a name that is not listed.
    virtual float GetClipDuration(std::string_view clipName) const = 0;
    template <DescribedEnum Enum>
    float GetClipDuration(Enum clipName) const
    {
        return GetClipDuration(EnumName(clipName));
    }
};

} // namespace zembrolt
