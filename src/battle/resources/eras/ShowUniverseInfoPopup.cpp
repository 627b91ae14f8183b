// The part of BattleResourcesManager that opens the eras popup. It lives beside the popup, which uses the manager's
// folder, so that the manager's folder never needs the popup's.

#include "battle/resources/BattleResourcesManager.h"
#include "battle/resources/eras/UniverseInfoPopup.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {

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
