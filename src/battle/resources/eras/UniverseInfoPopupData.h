/*
 * Bundles the services and callbacks of the eras popup into one object that the popup and its rows
 * share through a pointer to const.
 */
#pragma once

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/resources/BattleResourcesDataManager.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "ui/popups/BasePopupData.h"
#include "ui/sound/ISoundManager.h"
#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

/// What the eras popup and its rows work with.
struct UniverseInfoPopupData : BasePopupData {
    // The references are not owned, so the services must outlive the popup. Const data does not
    // make them read-only: the popup evolves the culture through it.
    ISoundManager& SoundManager;
    IPlayerBattleManager& PlayerBattleManager;
    // The namespace is spelled out where a member has the same name as its type.
    zembrolt::CurrenciesManager& CurrenciesManager;
    const zembrolt::CultureUpgradeDataContainer& CultureUpgradeDataContainer;
    IBattleResourcesDataManager& BattleResourcesDataManage;
    ITutorialManager& TutorialManager;
    const CurrentTutorialStepController& TutorialStepController;
    const zembrolt::WarriorsVisualDataContainer& WarriorsVisualDataContainer;
    std::function<bool()> IsAllWarriorsUpgraded;
    // Goes straight into the fill amount of a row's progress image.
    std::function<float(CultureType)> UpgradedWarriorsRatio;
};

} // namespace zembrolt
