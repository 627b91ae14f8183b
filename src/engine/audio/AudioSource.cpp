/*
 * Keeps the playing state of sources by the clock, apart from the voice that makes the sound. Play
 * puts the source in a shared list; Audio::Update advances those listed, drops the ones that have
 * stopped or are gone, and updates the output last, when the voices have their new settings.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace zembrolt {
namespace {

constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 3;

struct AudioState {
    std::unique_ptr<AudioOutput> Output;
    /// Those that are playing, or were until this frame.
    std::vector<Handle<AudioSource>> Sources;
};

} // namespace

ZEMBROLT_COMPONENT(AudioSource);

void AudioSource::SetClip(AudioClip clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _settings.Volume = Saturate(volume);
}

void AudioSource::SetPitch(float pitch)
{
    // Written so that NaN, which fails the comparison, also gives MinPitch; 5 gives 3 and -1 gives
    // 0.01.
    _settings.Pitch = pitch > MinPitch ? std::min(pitch, MaxPitch) : MinPitch;
}

void AudioSource::Play()
{
    Stop();
    if (!_clip)
        return;
    _isPlaying = true;
    _position = 0;
    _advancedAt = Time::RealNow();

    auto& state = Process::Local<AudioState>();
    // A source stopped and played again within a frame is still listed, and must not be added
    // twice.
    if (!std::exchange(_isListed, true))
        state.Sources.emplace_back(this);
    if (state.Output)
        RunGuarded([&] { _voice = state.Output->Play(_clip, HeardSettings()); });
}

void AudioSource::Stop()
{
    _isPlaying = false;
    _voice.reset();
}

VoiceSettings AudioSource::HeardSettings() const
{
    VoiceSettings settings = _settings;
    // Silencing by volume leaves the voice alive, so enabling the source again needs no new Play.
    if (!IsActiveAndEnabled())
        settings.Volume = 0;
    return settings;
}

void AudioSource::Advance()
{
    const double now = Time::RealNow();
    _position += (now - std::exchange(_advancedAt, now)) * _settings.Pitch;
    if (_isPlaying && _position >= _clip.Length()) {
        // A loop keeps the overshoot: 2.5 seconds into a clip of 2 seconds, the position becomes
        // 0.5.
        if (_settings.IsLooping)
            _position = std::fmod(_position, _clip.Length());
        else
            Stop();
    }
    if (_voice)
        _voice->Apply(HeardSettings());
    _isListed = _isPlaying;
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output)
{
    Process::Local<AudioState>().Output = std::move(output);
}

void Audio::Update()
{
    auto& state = Process::Local<AudioState>();
    for (const Handle<AudioSource>& source : state.Sources) {
        if (source)
            source->Advance();
    }
    std::erase_if(state.Sources, [](const Handle<AudioSource>& source) { return !source || !source->_isListed; });
    if (state.Output)
        state.Output->Update(Time::RealDelta());
}

} // namespace zembrolt
