/*
 * Matches the music to the battle state and plays the hit sounds. Init starts a loop that picks a
 * track anew for each clip, and a forced check changes the track at once and makes that loop stop.
 */
#include "battle/sound_tables/CustomSoundManager.h"

#include "battle/sound_tables/HitSounds.h"
#include "core/commands/Commands.h"
#include "engine/base/Random.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(CustomSoundManager);

void CustomSoundManager::Init(DeviceSettingsDataManager& dataManager, Condition isBattleOngoing)
{
    _isBattleOngoing = std::move(isBattleOngoing);
    SoundManager::Init(dataManager);
    _isInitialized = true;
    // Defer puts off the call itself, so the force flag is cleared and the loop built after the
    // delay, not during Init.
    Run(_musicLoop, Delayed(Defer(*this, [this] { return CheckCurrentMusic(false); }), 0, 1));
}

void CustomSoundManager::Dispose()
{
    SoundManager::Dispose();
    _isInitialized = false;
    _isBattleOngoing = {};
    _musicLoop.Reset();
}

MusicText CustomSoundManager::GetCurrentMusicText() const
{
    // An unset condition, as after Dispose, counts as no battle.
    return _isBattleOngoing && _isBattleOngoing() ? MusicText::BattleMusic : MusicText::BackgroundMusic;
}

void CustomSoundManager::PlayHitSfx(IWarriorUnitData& warriorUnitData, float volume)
{
    PlaySfx(GetHitSfx(warriorUnitData.WarriorType, warriorUnitData.CultureType, Random::Value()), volume);
}

CommandPtr CustomSoundManager::CheckCurrentMusic(bool isForce)
{
    // The loop tests this flag between passes, so a forced check ends it after the pass in
    // progress.
    _isBgMusicForceSet = isForce;
    if (isForce)
        return SmoothChangeMusic(GetCurrentMusicText());
    return While(
        *this, [this] { return _isInitialized && !_isBgMusicForceSet; }, [this] { return GetPlayOneClipCommand(); });
}

CommandPtr CustomSoundManager::GetPlayOneClipCommand()
{
    const MusicText music = GetCurrentMusicText();
    return Parallel(SmoothChangeMusic(music), Delay(GetClipDuration(music)));
}

} // namespace zembrolt
