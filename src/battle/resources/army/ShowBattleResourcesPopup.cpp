// The part of BattleResourcesManager that opens the army popup. It lives beside the popup, which uses the manager's
// folder, so that the manager's folder never needs the popup's.

#include "battle/resources/BattleResourcesManager.h"
#include "battle/resources/army/BattleResourcesPopup.h"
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

} // namespace zembrolt
