/*
 * Turns names into clips, plays them on the effects or the music pool, and builds commands that
 * fade volume or pitch. Effects given by enum or name pass through the clip overload of PlaySfx,
 * and both they and music end in PlaySound, which claims a source and schedules its return. Init
 * must come first, since it gives the pools their hosts and loads the saved volumes. The fades
 * work on the pools alone and leave the player's settings as they are.
 */
#include "ui/sound/SoundManager.h"

#include "core/commands/Commands.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "engine/base/Log.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SoundManager);

void SoundManager::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _soundDataLoader = SoundDataLoader::Load();
}

void SoundManager::Init(DeviceSettingsDataManager& dataManager)
{
    // A manager that was added by code has not been loaded.
    if (_soundDataLoader.IsEmpty())
        _soundDataLoader = SoundDataLoader::Load();
    _sfxSourcePool = AudioSourcePool(GetNode().AddChild("SfxSourcePoolHandler"));
    _musicSourcePool = AudioSourcePool(GetNode().AddChild("MusicSourcePoolHandler"));
    _dataManager = &dataManager;
    ApplySavedVolumes();
}

void SoundManager::Dispose()
{
    // The weak pointer is empty once the command is gone, so only a change that still exists is
    // skipped. This comes before the pools lose their sources.
    if (const CommandPtr change = _musicChangeCommand.lock())
        change->TrySkip(1, false);
    _sfxSourcePool.Dispose();
    _musicSourcePool.Dispose();
}

void SoundManager::SetSfxVolume(float volume)
{
    _sfxVolume = volume;
    _sfxSourcePool.SetVolume(volume);
    // Before Init there is nothing to save to, and the value lasts only until Init applies the
    // saved one.
    if (_dataManager)
        _dataManager->ChangeSfxVolume(volume);
}

void SoundManager::SetMusicVolume(float volume)
{
    _musicVolume = volume;
    _musicSourcePool.SetVolume(volume);
    if (_dataManager)
        _dataManager->ChangeMusicVolume(volume);
}

void SoundManager::SetMute(bool isMute)
{
    if (isMute) {
        // The pools are set directly, because the setters would store 0 as the player's setting.
        _sfxSourcePool.SetVolume(0);
        _musicSourcePool.SetVolume(0);
    } else if (_dataManager) {
        ApplySavedVolumes();
    }
}

void SoundManager::PlayMusic(MusicText musicText, float volume, bool loop, bool isAdditive)
{
    const AudioClip clip = GetClipByName(EnumName(musicText));
    if (_musicSourcePool.IsClipPlaying(clip))
        return;
    // This also happens for a name without a clip: the other tracks stop and nothing replaces
    // them.
    if (!isAdditive)
        _musicSourcePool.StopAll();
    PlaySound(clip, _musicSourcePool, _musicVolume * volume, loop);
}

void SoundManager::StopMusic(MusicText musicText)
{
    _musicSourcePool.StopClip(GetClipByName(EnumName(musicText)));
}

void SoundManager::PlaySfx(SfxText sfxText, float volume, bool loop, float pitch)
{
    PlaySfx(EnumName(sfxText), volume, loop, pitch);
}

void SoundManager::PlaySfx(std::string_view clipName, float volume, bool loop, float pitch)
{
    PlaySfx(GetClipByName(clipName), volume, loop, pitch);
}

void SoundManager::PlaySfx(const AudioClip& audioClip, float volume, bool loop, float pitch)
{
    // The setting is read through the virtual getter, so a derived class can change it for all
    // effects. A volume of 0.5 at a setting of 0.8 plays at 0.4.
    PlaySound(audioClip, _sfxSourcePool, volume * GetSfxVolume(), loop, pitch);
}

void SoundManager::StopSfx(SfxText sfxText)
{
    _sfxSourcePool.StopClip(GetClipByName(EnumName(sfxText)));
}

void SoundManager::PlaySound(const AudioClip& clip, AudioSourcePool& audioSourcePool, float volume, bool loop,
                             float pitch)
{
    AudioSource* const source = clip ? audioSourcePool.GetAudioSource() : nullptr;
    if (!source)
        return;
    // A reused source keeps what its last sound set, so each property is set anew. SetClip is what
    // makes the source busy.
    source->SetVolume(volume);
    source->SetLooping(loop);
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->Play();
    // A looping source stays busy until its clip or the whole pool is stopped.
    if (!loop)
        audioSourcePool.ReturnAudioSourceAfter(*source, clip.Length());
}

CommandPtr SoundManager::SmoothChangeMusic(MusicText musicText, float volume, float duration)
{
    // The delays set the pace and not the fades, which a change of location may kill.
    const float half = duration / 2;
    // The three steps below copy this pointer and so share one tie: the fade in replaces the fade
    // out, and settle drops whichever is left.
    const auto fade = std::make_shared<Tie>();
    const auto fadeOut = [=, this] { *fade = FadeMusic(_musicVolume, 0, half).Play(); };
    const auto changeTrack = [=, this] {
        PlayMusic(musicText, volume);
        // PlayMusic has either started the track at its own volume or left a playing one alone.
        // The fade in must begin from silence in both cases.
        _musicSourcePool.SetVolume(0);
        *fade = FadeMusic(0, volume, half).Play();
    };
    const auto settle = [=, this] {
        // Once the fade is dropped it can't write again, and the end volume is reached even if the
        // fade was killed halfway.
        fade->Reset();
        _musicSourcePool.SetVolume(Audible(true, volume));
    };

    const CommandPtr change =
        Sequence(Do(*this, fadeOut), Delay(half), Do(*this, changeTrack), Delay(half), Do(*this, settle));
    _musicChangeCommand = change;
    return change;
}

CommandPtr SoundManager::SmoothChangeVolume(bool isMusic, bool isToMute, float duration)
{
    // Both ends are read when the command is built, but Audible checks the setting at each step,
    // so a setting turned to 0 meanwhile silences the fade.
    const float start = isToMute ? SettingOf(isMusic) : 0;
    const float end = isToMute ? 0 : SettingOf(isMusic);
    const auto setVolume = [=, this](float value) { PoolOf(isMusic).SetVolume(Audible(isMusic, value)); };
    const auto prepare = [=, this] {
        // The volume is set before the pool is enabled, or a fade in would start with a burst at
        // the old volume.
        setVolume(start);
        if (!isToMute)
            PoolOf(isMusic).ChangeSourceEnableState(true);
    };
    const auto finish = [=, this] {
        if (isToMute)
            PoolOf(isMusic).ChangeSourceEnableState(false);
    };
    return Sequence(Do(*this, prepare), Animate(Glide(start, end, duration, setVolume), "SmoothChangeVolume"),
                    Do(*this, finish));
}

CommandPtr SoundManager::SmoothChangeClipVolume(std::string_view clipName, bool isMusic, bool isToMute, float duration)
{
    const float full = SettingOf(isMusic);
    // The clip is looked up once, here. A value applied while no source holds it logs an error.
    const auto setVolume = [this, isMusic, clip = GetClipByName(clipName)](float value) {
        PoolOf(isMusic).SetVolume(clip, Audible(isMusic, value));
    };
    return Animate(Glide(isToMute ? full : 0, isToMute ? 0 : full, duration, setVolume), "SmoothChangeVolume");
}

CommandPtr SoundManager::SmoothChangePitch(bool isMusic, float pitch, float duration)
{
    // The starting pitch is read when the command is built, not when it runs.
    const auto setPitch = [=, this](float value) { PoolOf(isMusic).SetPitch(value); };
    return Animate(Glide(PoolOf(isMusic).GetPitch(), pitch, duration, setPitch).SetEase(Ease::Linear),
                   "SmoothChangePitch");
}

CommandPtr SoundManager::SetPitchToDefault(bool isMusic)
{
    // An empty pool reports 1 and so ends here too.
    if (PoolOf(isMusic).GetPitch() >= 1)
        return Do();
    // The volume is down at 0.25 s and starts to rise at 0.25 + 0.75 = 1 s, while the pitch
    // arrives at 1.25 s. So 0.75 of the 1.25 s of pitch change goes unheard.
    return Parallel(
        SmoothChangePitch(isMusic, 1, 1.25f),
        Sequence(SmoothChangeVolume(isMusic, true, 0.25f), Delay(0.75f, 1), SmoothChangeVolume(isMusic, false, 1)));
}

float SoundManager::GetClipDuration(std::string_view clipName) const
{
    return GetClipByName(clipName).Length();
}

AudioClip SoundManager::GetClipByName(std::string_view clipName) const
{
    const AudioClip clip = _soundDataLoader.GetClipByName(clipName);
    if (!clip)
        Log::Error("GetClipByName: {} is null!", clipName);
    return clip;
}

// Needs _dataManager: Init assigns it before the call, and SetMute tests it.
void SoundManager::ApplySavedVolumes()
{
    SetSfxVolume(_dataManager->Data().SfxVolume);
    SetMusicVolume(_dataManager->Data().MusicVolume);
}

Tween SoundManager::Glide(float from, float to, float duration, std::function<void(float)> apply) const
{
    // The callbacks passed in capture this, hence the component's token on the tween. From 0.8 to
    // 0, a way of 0.25 applies 0.6.
    return Tween(duration, {}, [=](float way) { apply(Lerp(from, to, way)); }).SetTarget(GetNode().Name(), Token());
}

Tween SoundManager::FadeMusic(float from, float to, float duration)
{
    return Glide(from, to, duration, [this](float value) { _musicSourcePool.SetVolume(Audible(true, value)); });
}

} // namespace zembrolt
