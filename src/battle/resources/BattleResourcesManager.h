#pragma once

#include "battle/resources/BattleResourcesDataManager.h"
#include "core/observables/UpdatingValue.h"

namespace zembrolt {

class CurrenciesManager;
class IEnemyBattleManager;
class IPopupManager;
class ISoundManager;
class ITutorialManager;
class TutorialStepBaseController;
struct WarriorsVisualDataContainer;

/// The energy of the running battle, and the way to the two popups in which coins are spent.
class IBattleResourcesManager {
public:
    virtual ~IBattleResourcesManager() = default;

    /// Pays no heed to the energy limit.
    virtual void IncreaseEnergy(int amount = 1) = 0;
    virtual void ResetEnergyCount() = 0;
    /// Seconds for each point of energy.
    virtual float GeneratingTimer() const = 0;
    virtual IBattleResourcesDataManager& DataManager() = 0;
    virtual IUpdatingValue<int>& EnergyCount() const = 0;

    virtual bool IsResourcesPopupAvailable() const = 0;
    virtual bool IsUniverseInfoPopupAvailable() const = 0;
    virtual void ShowBattleResourcesPopup() = 0;
    virtual void ShowUniverseInfoPopup() = 0;
    /// Whether all three warriors of the player's culture are fully upgraded.
    virtual bool IsAllWarriorsUpgraded() const = 0;
};

/// Owns the energy count and takes the payment for every upgrade. A refused payment changes nothing.
class BattleResourcesManager final : public IBattleResourcesManager {
public:
    BattleResourcesManager(IDataManager& dataManager, ISoundManager& soundManager, IPopupManager& popupManager,
                           CurrenciesManager& currenciesManager, IPlayerBattleManager& playerBattleManager,
                           IEnemyBattleManager& enemyBattleManager,
                           const BattlefieldWarriorsDataContainer& warriorsData,
                           const WarriorsVisualDataContainer& warriorsVisualData,
                           const CultureUpgradeDataContainer& cultureUpgradeData, ITutorialManager& tutorialManager,
                           IUpdatingValue<Handle<TutorialStepBaseController>>& currentTutorialStepController);

    void IncreaseEnergy(int amount = 1) override { _energyCount.SetValue(_energyCount.Value() + amount); }
    void ResetEnergyCount() override { _energyCount.SetValue(0); }
    float GeneratingTimer() const override { return 1 / _dataManager.Data().EnergyPerSecondData.Value; }
    IBattleResourcesDataManager& DataManager() override { return _dataManager; }
    IUpdatingValue<int>& EnergyCount() const override { return _energyCount; }
    bool HasEnergy() const { return _energyCount.Value() > 0; }
    /// Without any energy, even a count of 0 is refused.
    bool TryDecreaseEnergy(int count);

    bool IsResourcesPopupAvailable() const override;
    bool IsUniverseInfoPopupAvailable() const override;
    void ShowBattleResourcesPopup() override;
    void ShowUniverseInfoPopup() override;

    bool IsAllWarriorsUpgraded() const override;
    /// 1 for three fully upgraded warriors; their level-ups take it higher.
    float UpgradedWarriorsRatio(CultureType cultureType) const;

    void UpdateEnergyPerSecond();
    void UpdateCastleHealth();
    /// The warrior's next paid step, if it has one.
    void SetWarriorNextLevel(WarriorType warriorType, CultureType cultureType);

    void Dispose() { _subscriptions.Clear(); }

private:
    bool TryPay(float coins);
    float GetNewUpgradingCost(float previousCost) const;
    void OnCultureChanged() { _dataManager.CheckOnCultureUpgradeEnergyData(); }
    int BattlesWon() const;

    ISoundManager& _soundManager;
    IPopupManager& _popupManager;
    CurrenciesManager& _currenciesManager;
    IPlayerBattleManager& _playerBattleManager;
    IEnemyBattleManager& _enemyBattleManager;
    const BattlefieldWarriorsDataContainer& _warriorsData;
    const WarriorsVisualDataContainer& _warriorsVisualData;
    const CultureUpgradeDataContainer& _cultureUpgradeData;
    ITutorialManager& _tutorialManager;
    IUpdatingValue<Handle<TutorialStepBaseController>>& _currentTutorialStepController;

    UpdatingValue<int> _energyCount;
    BattleResourcesDataManager _dataManager;
    Ties _subscriptions;
};

} // namespace zembrolt
