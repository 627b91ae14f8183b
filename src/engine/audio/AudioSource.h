#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace zembrolt {

/// Plays one clip at a time, in real time whatever the time scale. While it is disabled or its node is inactive it
/// plays on unheard.
class AudioSource final : public Component {
public:
    const AudioClip& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClip clip);
    float Volume() const { return _settings.Volume; }
    /// From 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return _settings.Pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return _settings.IsLooping; }
    void SetLooping(bool isLooping) { _settings.IsLooping = isLooping; }

    /// From the clip's beginning. Does nothing without a clip.
    void Play();
    void Stop();
    /// Follows the engine's clock, so it reads the same with and without a sound device.
    bool IsPlaying() const { return _isPlaying; }

private:
    friend class Audio;

    VoiceSettings HeardSettings() const;
    void Advance();

    AudioClip _clip;
    VoiceSettings _settings;
    bool _isPlaying = false;
    double _position = 0;
    double _advancedAt = 0;
    bool _isListed = false;
    std::unique_ptr<Voice> _voice;
};

} // namespace zembrolt
