#pragma once

#include "battle/sound_tables/ICustomSoundManager.h"
#include "ui/sound/SoundManager.h"

namespace zembrolt {

/// The game's sound manager: the battle music plays while a battle runs, and the background music otherwise.
class CustomSoundManager final : public SoundManager, public ICustomSoundManager {
public:
    using SoundManager::Init;
    /// The music begins a frame later.
    void Init(DeviceSettingsDataManager& dataManager, Condition isBattleOngoing);
    void Dispose() override;

    MusicText GetCurrentMusicText() const;
    void PlayHitSfx(IWarriorUnitData& warriorUnitData, float volume) override;
    [[nodiscard]] CommandPtr CheckCurrentMusic(bool isForce) override;

private:
    CommandPtr GetPlayOneClipCommand();

    Condition _isBattleOngoing;
    bool _isInitialized = false;
    bool _isBgMusicForceSet = false;
    Tie _musicLoop;
};

} // namespace zembrolt
