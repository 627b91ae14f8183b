/*
 * Keeps the player's place in the campaign and the premium experience that outlasts a single
 * fight. Evolving and travelling write the new place through the data manager first and raise
 * their event last, so a listener reads the place already changed. Extra experience gathers in one
 * running total, which the command behind the results popup pays out and empties. Warrior figures
 * are looked up in the shared table by culture.
 */
#include "battle/runtime/PlayerBattleManager.h"

#include "battle/progress/UserProgressManager.h"
#include "battle/runtime/BattleCompletePopup.h"
#include "battle/runtime/BattleProcessManager.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "battle/sound_tables/ICustomSoundManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "core/commands/Commands.h"
#include "core/utils/PendingGrant.h"
#include "ui/popups/PopupCommands.h"

namespace zembrolt {

bool IPlayerBattleManager::IsUniverseLastCulture() const
{
    return BattleTypeUtil::IsUniverseLastCulture(CurrentUniverse(), CurrentCulture());
}

PlayerBattleManager::PlayerBattleManager(
    ICustomSoundManager& soundManager, IPopupManager& popupManager, ICurrenciesDataManager& currenciesDataManager,
    IDataManager& dataManager, IEnemyBattleManager& enemyBattleManager, IBattleProcessManager& battleProcessManager,
    IUserProgressManager& userProgressManager, const BattlefieldWarriorsDataContainer& warriorsData,
    CollectableAnimationUiFactory& collectableAnimationUiFactory, const HeldCulturesReader& readHeldCultures)
    : _soundManager(soundManager), _popupManager(popupManager), _currenciesDataManager(currenciesDataManager),
      _enemyBattleManager(enemyBattleManager), _battleProcessManager(battleProcessManager),
      _userProgressManager(userProgressManager), _warriorsData(warriorsData),
      _collectableAnimationUiFactory(collectableAnimationUiFactory),
      _playerBattleDataManager(dataManager, readHeldCultures)
{
}

void PlayerBattleManager::ChangeBattleState(bool state)
{
    // The flag must change before the music check. A forced check picks its track during the call,
    // not when the command runs, so a condition that reads this flag would otherwise still choose
    // the old track.
    _isBattleOngoing.SetValue(state);
    Run(*this, _soundManager.CheckCurrentMusic(true));
}

CommandPtr PlayerBattleManager::GetCoinsCollectPopup(bool isWin)
{
    const BattleCompletePopupData data{.SoundManager = _soundManager,
                                       .CurrenciesDataManager = _currenciesDataManager,
                                       .BattleProcessManager = _battleProcessManager,
                                       .CollectableAnimationUiFactory = _collectableAnimationUiFactory,
                                       .CurrentPremiumXpAmount = _currentPremiumXpAmount,
                                       .IsWin = isWin};
    // The pending grant begins while this sequence is being built, because a lambda's capture is
    // evaluated at once, and its release is the last step, after the payment. The payment sits in
    // a lambda so that the total is not emptied during the build.
    return Sequence(
        OpenPopup<BattleCompletePopup>(_popupManager, data, true),
        If(
            *this, [this] { return _currentPremiumXpAmount > 0; }, [this] { return GetPayPremiumXpCommand(); }),
        Do(Unowned, [grant = std::make_shared<PendingGrant>(PendingGrant::Begin())] { grant->Release(); }));
}

CommandPtr PlayerBattleManager::GetPayPremiumXpCommand()
{
    // Taking the total and zeroing it is one step, so the same experience cannot be paid twice:
    // with 12.5 gathered, the progress manager gets 12.5 and a second call would hand over 0.
    return _userProgressManager.IncrementProgress(std::exchange(_currentPremiumXpAmount, 0.0f));
}

void PlayerBattleManager::EvolveCulture()
{
    // Without this return the next culture would come back as the current one, and the difficulty
    // would still be reset and the event raised.
    if (IsUniverseLastCulture()) {
        Log::Error("{} is the last culture type of this universe", CurrentCulture());
        return;
    }
    _playerBattleDataManager.SetCurrentCulture(BattleTypeUtil::GetNextCultureType(CurrentUniverse(), CurrentCulture()));
    _enemyBattleManager.EnemyBattleDataManager().SetWaveDifficulty(WaveDifficulty::A);
    _onEvolved.Invoke();
}

void PlayerBattleManager::TravelToNextUniverse()
{
    // This also keeps the player out of the universes without cultures, where front() below would
    // be called on an empty vector.
    if (!IsUniverseTravelAvailable()) {
        Log::Error("{} is the last universe", CurrentUniverse());
        return;
    }
    const UniverseType universe = BattleTypeUtil::GetNextUniverse(CurrentUniverse());
    _playerBattleDataManager.SetCurrentUniverse(universe);
    // From UniverseN1 this gives UniverseN2 and NeolithicAge. The event waits for both writes, so
    // its listeners find a culture that belongs to the universe.
    _playerBattleDataManager.SetCurrentCulture(BattleTypeUtil::GetUniverseCultureTypes(universe).front());
    _onUniverseChanged.Invoke();
}

SequentialWarriorData PlayerBattleManager::GetSequentialData(WarriorType warriorType, CultureType cultureType) const
{
    // Not the player's own: a damaged record puts him back in the first universe, but leaves him his squad.
    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(cultureType);
    // ModernAge pairs with SpaceAge. SpaceAge has no successor, so it pairs with itself and a
    // warning is logged.
    const CultureType nextCulture = BattleTypeUtil::GetNextCultureType(universe, cultureType);
    return {_warriorsData.GetWarriorElementData(universe, cultureType, warriorType),
            _warriorsData.GetWarriorElementData(universe, nextCulture, warriorType)};
}

void PlayerBattleManager::TryAddExtraXp(float progressXp)
{
    // Premium is asked at each call, so experience from kills made before it became active is not
    // added later.
    if (_battleProcessManager.IsPremiumActive())
        _currentPremiumXpAmount += progressXp;
}

} // namespace zembrolt
