// The part of BattleResourcesManager that opens its two popups.

#include "battle/resources/BattleResourcesManager.h"
#include "battle/resources/army/BattleResourcesPopup.h"
#include "battle/resources/eras/UniverseInfoPopup.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {

void BattleResourcesManager::ShowBattleResourcesPopup()
{
    _popupManager.ShowPopup<BattleResourcesPopup>(
        BattleResourcesPopupData{
            .SoundManager = _soundManager,
            .PlayerBattleManager = _playerBattleManager,
            .BattleResourcesDataManager = _dataManager,
            .CurrenciesManager = _currenciesManager,
            .WarriorsVisualDataContainer = _warriorsVisualData,
            .BattlefieldWarriorsDataContainer = _warriorsData,
            .TutorialManager = _tutorialManager,
            .TutorialStepController = _currentTutorialStepController,
            .UpgradeWarrior = std::bind_front(&BattleResourcesManager::SetWarriorNextLevel, this),
            .UpgradeEnergyGeneration = [this] { UpdateEnergyPerSecond(); },
            .UpgradeCastleHealth = [this] { UpdateCastleHealth(); },
        },
        true);
}

void BattleResourcesManager::ShowUniverseInfoPopup()
{
    _popupManager.ShowPopup<UniverseInfoPopup>(
        UniverseInfoPopupData{
            .SoundManager = _soundManager,
            .PlayerBattleManager = _playerBattleManager,
            .CurrenciesManager = _currenciesManager,
            .CultureUpgradeDataContainer = _cultureUpgradeData,
            .BattleResourcesDataManage = _dataManager,
            .TutorialManager = _tutorialManager,
            .TutorialStepController = _currentTutorialStepController,
            .WarriorsVisualDataContainer = _warriorsVisualData,
            .IsAllWarriorsUpgraded = [this] { return IsAllWarriorsUpgraded(); },
            .UpgradedWarriorsRatio = [this](CultureType culture) { return UpgradedWarriorsRatio(culture); },
        },
        true);
}

} // namespace zembrolt
