#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace zembrolt {

/// How a clip sounds.
struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    bool IsLooping = false;

    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

/// One playing of a clip. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
};

/// Where sound goes. It outlives its voices.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Nothing when no more sounds can play at once.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    /// Once in each frame.
    virtual void Update(float realSeconds) = 0;
};

/// The process's output. Without one, as in a windowless run, sources keep their state and nothing is decoded.
class Audio {
public:
    /// Before anything has played.
    static void SetOutput(std::unique_ptr<AudioOutput> output);

    /// The stage of a frame, for the Engine.
    static void Update();
};

} // namespace zembrolt
