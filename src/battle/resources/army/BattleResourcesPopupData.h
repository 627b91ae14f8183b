#pragma once

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/resources/BattleResourcesDataManager.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "ui/popups/BasePopupData.h"
#include "ui/sound/ISoundManager.h"
#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

/// What the army popup and its sections work with. The three actions take the payment themselves.
struct BattleResourcesPopupData : BasePopupData {
    ISoundManager& SoundManager;
    IPlayerBattleManager& PlayerBattleManager;
    IBattleResourcesDataManager& BattleResourcesDataManager;
    zembrolt::CurrenciesManager& CurrenciesManager;
    const zembrolt::WarriorsVisualDataContainer& WarriorsVisualDataContainer;
    const zembrolt::BattlefieldWarriorsDataContainer& BattlefieldWarriorsDataContainer;
    ITutorialManager& TutorialManager;
    const CurrentTutorialStepController& TutorialStepController;
    std::function<void(WarriorType, CultureType)> UpgradeWarrior;
    Action UpgradeEnergyGeneration;
    Action UpgradeCastleHealth;

    IBattleResourcesData& Resources() const { return BattleResourcesDataManager.Data(); }
    /// Null while the warrior is locked.
    IWarriorResourceData* RecordOf(const WarriorUnitData& warrior) const
    {
        return Resources().GetWarriorData(warrior.WarriorType, warrior.CultureType);
    }
};

/// The warrior that the popup shows. Any section may set it, and all of them follow it.
using SelectedWarrior = UpdatingValue<WarriorUnitData>;

} // namespace zembrolt
