#pragma once

#include "engine/tween/Tween.h"
#include "ui/sound/AudioSourcePool.h"
#include "ui/sound/ISoundManager.h"
#include "ui/sound/SoundDataLoader.h"

namespace zembrolt {

class DeviceSettingsDataManager;

/// Plays effects and music on a pool of sources each, and keeps the two volumes in the device settings. Nothing
/// sounds before Init or after Dispose. Its commands may outlive it, and then do nothing. No fade is heard while the
/// player's setting for it is 0.
class SoundManager : public Component, public virtual ISoundManager {
public:
    virtual void Init(DeviceSettingsDataManager& dataManager);
    virtual void Dispose();

    /// Fades the music out, changes the track unless it is the one playing, and fades in to `volume`.
    CommandPtr SmoothChangeMusic(MusicText musicText, float volume = 1, float duration = 2);

    float SfxVolume() const override { return _sfxVolume; }
    void SetSfxVolume(float volume) override;
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override;
    void SetMute(bool isMute) override;

    void PlayMusic(MusicText musicText, float volume, bool loop = true, bool isAdditive = false) override;
    void StopMusic(MusicText musicText) override;
    void PlaySfx(SfxText sfxText, float volume = 1, bool loop = false, float pitch = 1) override;
    void PlaySfx(std::string_view clipName, float volume = 1, bool loop = false, float pitch = 1) override;
    void PlaySfx(const AudioClip& audioClip, float volume = 1, bool loop = false, float pitch = 1) override;
    void StopSfx(SfxText sfxText) override;
    void PlaySound(const AudioClip& clip, AudioSourcePool& audioSourcePool, float volume, bool loop,
                   float pitch = 1) override;

    CommandPtr SmoothChangeVolume(bool isMusic, bool isToMute, float duration = 1) override;
    CommandPtr SmoothChangeClipVolume(std::string_view clipName, bool isMusic, bool isToMute,
                                      float duration = 1) override;
    CommandPtr SmoothChangePitch(bool isMusic, float pitch, float duration = 1) override;
    CommandPtr SetPitchToDefault(bool isMusic) override;

    using ISoundManager::GetClipDuration;
    float GetClipDuration(std::string_view clipName) const override;

    void Load(const JsonValue& properties) override;

protected:
    virtual float GetSfxVolume() const { return _sfxVolume; }

private:
    AudioClip GetClipByName(std::string_view clipName) const;
    AudioSourcePool& PoolOf(bool isMusic) { return isMusic ? _musicSourcePool : _sfxSourcePool; }
    float SettingOf(bool isMusic) const { return isMusic ? _musicVolume : _sfxVolume; }
    /// The volume that a fade may set now.
    float Audible(bool isMusic, float volume) const { return SettingOf(isMusic) > 0 ? volume : 0; }
    void ApplySavedVolumes();
    Tween Glide(float from, float to, float duration, std::function<void(float)> apply) const;
    Tween FadeMusic(float from, float to, float duration);

    SoundDataLoader _soundDataLoader;
    AudioSourcePool _sfxSourcePool;
    AudioSourcePool _musicSourcePool;
    DeviceSettingsDataManager* _dataManager = nullptr;
    float _sfxVolume = 1;
    float _musicVolume = 1;
    std::weak_ptr<ICommand> _musicChangeCommand;
};

} // namespace zembrolt
