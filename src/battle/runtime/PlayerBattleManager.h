#pragma once

#include "battle/runtime/PlayerBattleDataManager.h"
#include "battle/types/WarriorData.h"
#include "core/commands/ICommand.h"

namespace zembrolt {

class CollectableAnimationUiFactory;
class IBattleProcessManager;
class ICurrenciesDataManager;
class ICustomSoundManager;
class IEnemyBattleManager;
class IPopupManager;
class IUserProgressManager;
struct BattlefieldWarriorsDataContainer;

/// One kind of warrior as authored for a culture and for the next.
struct SequentialWarriorData {
    WarriorElementData Current;
    WarriorElementData Next;
};

/// The player's side of the battle, as far as it outlives a single fight.
class IPlayerBattleManager {
public:
    virtual ~IPlayerBattleManager() = default;

    virtual const IPlayerBattleDataManager& PlayerBattleDataManager() const = 0;

    /// Also switches the music.
    virtual void ChangeBattleState(bool state) = 0;
    virtual IUpdatingValue<bool>& IsBattleOngoing() const = 0;
    /// Shows the battle's result and, once the popup has closed, pays the premium experience. From the moment that
    /// it is built, a quit waits for it.
    [[nodiscard]] virtual CommandPtr GetCoinsCollectPopup(bool isWin) = 0;

    /// Moves to the universe's next culture, against its easiest wave. The caller has taken the price.
    virtual void EvolveCulture() = 0;
    virtual ISafeAction<>& OnEvolved() const = 0;
    virtual ISafeAction<>& OnUniverseChanged() const = 0;
    virtual ISafeAction<>& OnBattleCompleted() const = 0;
    virtual ISafeAction<>& OnBattleStarted() const = 0;
    virtual bool IsUniverseTravelAvailable() const = 0;
    /// Moves to the next universe's first culture. The difficulty stays, and OnEvolved is not raised.
    virtual void TravelToNextUniverse() = 0;

    /// In the universe's last culture both are that culture's.
    virtual SequentialWarriorData GetSequentialData(WarriorType warriorType, CultureType cultureType) const = 0;

    virtual void OnBattleComplete() = 0;
    virtual void OnBattleStart() = 0;
    /// Under premium, a kill's experience is earned again after the battle.
    virtual void TryAddExtraXp(float progressXp) = 0;

    CultureType CurrentCulture() const { return PlayerBattleDataManager().Data().CurrentCultureType().Value(); }
    UniverseType CurrentUniverse() const { return PlayerBattleDataManager().Data().CurrentUniverseType().Value(); }
    bool IsUniverseLastCulture() const;
};

class PlayerBattleManager final : public IPlayerBattleManager, public Lifetime {
public:
    PlayerBattleManager(ICustomSoundManager& soundManager, IPopupManager& popupManager,
                        ICurrenciesDataManager& currenciesDataManager, IDataManager& dataManager,
                        IEnemyBattleManager& enemyBattleManager, IBattleProcessManager& battleProcessManager,
                        IUserProgressManager& userProgressManager, const BattlefieldWarriorsDataContainer& warriorsData,
                        CollectableAnimationUiFactory& collectableAnimationUiFactory,
                        const HeldCulturesReader& readHeldCultures);

    const IPlayerBattleDataManager& PlayerBattleDataManager() const override { return _playerBattleDataManager; }

    void ChangeBattleState(bool state) override;
    IUpdatingValue<bool>& IsBattleOngoing() const override { return _isBattleOngoing; }
    [[nodiscard]] CommandPtr GetCoinsCollectPopup(bool isWin) override;

    void EvolveCulture() override;
    ISafeAction<>& OnEvolved() const override { return _onEvolved; }
    ISafeAction<>& OnUniverseChanged() const override { return _onUniverseChanged; }
    ISafeAction<>& OnBattleCompleted() const override { return _onBattleCompleted; }
    ISafeAction<>& OnBattleStarted() const override { return _onBattleStarted; }
    bool IsUniverseTravelAvailable() const override { return CurrentUniverse() != UniverseType::UniverseN2; }
    void TravelToNextUniverse() override;

    SequentialWarriorData GetSequentialData(WarriorType warriorType, CultureType cultureType) const override;

    void OnBattleComplete() override { _onBattleCompleted.Invoke(); }
    void OnBattleStart() override { _onBattleStarted.Invoke(); }
    void TryAddExtraXp(float progressXp) override;

private:
    CommandPtr GetPayPremiumXpCommand();

    ICustomSoundManager& _soundManager;
    IPopupManager& _popupManager;
    ICurrenciesDataManager& _currenciesDataManager;
    IEnemyBattleManager& _enemyBattleManager;
    IBattleProcessManager& _battleProcessManager;
    IUserProgressManager& _userProgressManager;
    const BattlefieldWarriorsDataContainer& _warriorsData;
    CollectableAnimationUiFactory& _collectableAnimationUiFactory;

    zembrolt::PlayerBattleDataManager _playerBattleDataManager;
    UpdatingValue<bool> _isBattleOngoing;
    SafeAction<> _onEvolved;
    SafeAction<> _onUniverseChanged;
    SafeAction<> _onBattleCompleted;
    SafeAction<> _onBattleStarted;
    float _currentPremiumXpAmount = 0;
};

} // namespace zembrolt
