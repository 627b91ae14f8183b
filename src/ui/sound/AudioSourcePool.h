#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace zembrolt {

/// Audio sources on one host node. A source is busy while it holds a clip, and a new one is added only when all are
/// busy. A pool without a host, or one that has been disposed of, has no sources to give.
class AudioSourcePool {
public:
    AudioSourcePool() = default;
    explicit AudioSourcePool(Node& host) : _host(host) {}

    /// The first free source; null without a host.
    AudioSource* GetAudioSource();
    /// Stops it and frees it.
    void ReturnAudioSource(AudioSource* source);
    /// Returns it after some seconds of game time, unless it has been returned by then.
    void ReturnAudioSourceAfter(AudioSource& source, float seconds);
    void StopAll();
    /// Returns the first source that holds the clip.
    void StopClip(const AudioClip& clip);
    bool IsClipPlaying(const AudioClip& clip) const { return FindHolder(clip) != nullptr; }

    void SetVolume(float volume);
    /// On the first source that holds the clip; if none does, an error is logged.
    void SetVolume(const AudioClip& clip, float volume);
    /// The first source's, or 1.
    float GetPitch() const;
    void SetPitch(float pitch);
    /// The sources of a disabled pool are not heard.
    void ChangeSourceEnableState(bool isEnabled);

    /// Destroys the sources and the host.
    void Dispose();

private:
    struct Entry {
        AudioSource* Source;
        Tie PendingReturn;
    };

    AudioSource* FindHolder(const AudioClip& clip) const;
    Tie& PendingReturnOf(const AudioSource& source);

    Handle<Node> _host;
    std::vector<Entry> _pool;
};

} // namespace zembrolt
