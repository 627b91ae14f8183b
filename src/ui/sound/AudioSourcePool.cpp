/*
 * Hands out audio sources from one host node and takes them back. The clip is the only busy mark,
 * so returning a source means stopping it and clearing its clip. An entry also keeps the tie of a
 * delayed return, which an earlier return cancels. Lookups by clip act on the first holder, while
 * pool-wide volume and pitch reach just the sources that exist at that moment.
 */
#include "ui/sound/AudioSourcePool.h"

#include "core/commands/Run.h"
#include "core/commands/SceneCommands.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace zembrolt {
namespace {

void Free(AudioSource& source)
{
    source.Stop();
    source.SetClip({});
}

Routine FreeAfter(Handle<AudioSource> source, float seconds)
{
    co_await WaitForSeconds{seconds};
    if (source)
        Free(*source);
}

} // namespace

AudioSource* AudioSourcePool::GetAudioSource()
{
    if (!_host)
        return nullptr;
    const auto free = std::ranges::find_if(_pool, [](const Entry& entry) { return !entry.Source->Clip(); });
    // The source stays free until the caller gives it a clip, so two calls with no clip set in
    // between yield the same source.
    return free != _pool.end() ? free->Source : _pool.emplace_back(Entry{&_host->Add<AudioSource>(), {}}).Source;
}

void AudioSourcePool::ReturnAudioSource(AudioSource* source)
{
    if (!source)
        return;
    // A timer left running would cut off the next clip on this reused source. The lookup throws
    // for a foreign source before anything is stopped.
    PendingReturnOf(*source).Reset();
    Free(*source);
}

void AudioSourcePool::ReturnAudioSourceAfter(AudioSource& source, float seconds)
{
    PendingReturnOf(source) = StartRoutine(FreeAfter(source, seconds));
}

void AudioSourcePool::StopAll()
{
    for (const Entry& entry : _pool)
        ReturnAudioSource(entry.Source);
}

void AudioSourcePool::StopClip(const AudioClip& clip)
{
    ReturnAudioSource(FindHolder(clip));
}

void AudioSourcePool::SetVolume(float volume)
{
    for (const Entry& entry : _pool)
        entry.Source->SetVolume(volume);
}

void AudioSourcePool::SetVolume(const AudioClip& clip, float volume)
{
    if (AudioSource* const source = FindHolder(clip))
        source->SetVolume(volume);
    else
        Log::Error("Clip {} is not founded!", clip.Name());
}

float AudioSourcePool::GetPitch() const
{
    return _pool.empty() ? 1 : _pool.front().Source->Pitch();
}

void AudioSourcePool::SetPitch(float pitch)
{
    for (const Entry& entry : _pool)
        entry.Source->SetPitch(pitch);
}

void AudioSourcePool::ChangeSourceEnableState(bool isEnabled)
{
    if (_host)
        _host->SetActive(isEnabled);
}

void AudioSourcePool::Dispose()
{
    StopAll();
    _pool.clear();
    // With _host cleared first, GetAudioSource returns null from here on and a second Dispose
    // finds nothing to destroy.
    if (const Handle<Node> host = std::exchange(_host, {}))
        Run(*host, std::make_shared<DestroyCommand>(*host));
}

AudioSource* AudioSourcePool::FindHolder(const AudioClip& clip) const
{
    const auto found = std::ranges::find(_pool, clip, [](const Entry& entry) { return entry.Source->Clip(); });
    // Free sources hold an empty clip, so without the test of clip an empty one would match a free
    // source.
    return clip && found != _pool.end() ? found->Source : nullptr;
}

Tie& AudioSourcePool::PendingReturnOf(const AudioSource& source)
{
    const auto found = std::ranges::find(_pool, &source, &Entry::Source);
    if (found == _pool.end())
        throw std::invalid_argument("The audio source is not of this pool");
    return found->PendingReturn;
}

} // namespace zembrolt
