/*
 * Bundles the managers, tables and controllers that BattlefieldController receives in Init. The
 * members are references, so the struct owns nothing, has to be filled in completely when it is
 * made, and cannot be assigned afterwards. The controller therefore keeps its copy in an optional
 * and creates it with emplace.
 */
#pragma once

#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

// References need no more than these declarations. A source file that calls into a service
// includes the header of that service itself.
class BattleResourcesManager;
class BrevalloDrossellManager;
class CultureUpgradeDataContainer;
class HudManager;
class ICurrenciesDataManager;
class IEnemyBattleManager;
class ILocationChangeBaseManager;
class IPlayerBattleManager;
class ISoundManager;
class ISupportManager;
class IUserProgressManager;
class RemoteConfigData;
class WarriorGeneratorManager;
struct BattlefieldAssetsDataContainer;
struct BattlefieldWarriorsDataContainer;
struct WarriorsVisualDataContainer;

/// Everything outside the battlefield that it works with. All of it outlasts the battlefield.
struct BattlefieldServices {
    ISoundManager& Sound;
    IPopupManager& Popups;
    HudManager& Hud;
    const ILocationChangeBaseManager& LocationChange;
    WarriorGeneratorManager& WarriorGenerator;
    IPlayerBattleManager& PlayerBattle;
    const CultureUpgradeDataContainer& CultureUpgrades;
    const BattlefieldWarriorsDataContainer& Warriors;
    ICurrenciesDataManager& Currencies;
    // Also passed to the lessons, which see it only as an IBattleResourcesManager.
    BattleResourcesManager& BattleResources;
    IEnemyBattleManager& EnemyBattle;
    IUserProgressManager& UserProgress;
    const BattlefieldAssetsDataContainer& BattlefieldAssets;
    const WarriorsVisualDataContainer& WarriorVisuals;
    ISupportManager& Support;
    ICameraController& Camera;
    ITutorialManager& Tutorials;
    const BrevalloDrossellManager& Publisher;
    UiElementsContainer& UiElements;
    CurrentTutorialStepController& TutorialStepController;
    const RemoteConfigData& RemoteConfig;
};

} // namespace zembrolt
