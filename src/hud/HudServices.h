/*
 * Gathers the managers, visual data and time scale callback that the HUD works with, so that one
 * argument can pass through the chain of Init calls. The types are just declared here, so
 * including this header does not pull in theirs.
 */
#pragma once

#include <functional>

namespace zembrolt {

class CultureUpgradeDataContainer;
class IBattleProcessManager;
class IBattleResourcesManager;
class ICurrenciesManager;
class IEnemyBattleManager;
class IInternetConnectionManager;
class IPlayerBattleManager;
class IPlayerBoostManager;
class IPopupBaseManager;
class IRewardResourcesManager;
class IShopManager;
class ISoundManager;
class ISupportManager;
class IUserProgressManager;
class IWorldMapManager;
class IZembroltTutorialsManager;
struct PlayerBoosterAssetsDataContainer;
struct RewardElementsVisualDataContainer;

using SetTimeScaleAction = std::function<void(float timeScale)>;

/// Everything that the HUD shows or sets going. It must all last until the HUD is disposed.
struct HudServices {
    // Reference members must be bound on construction and cannot be rebound, so the struct can be
    // copied but not assigned. A copy refers to the same managers.
    ISoundManager& SoundManager;
    IPlayerBattleManager& PlayerBattleManager;
    ICurrenciesManager& CurrenciesManager;
    IBattleResourcesManager& BattleResourcesManager;
    IEnemyBattleManager& EnemyBattleManager;
    IUserProgressManager& UserProgressManager;
    IPlayerBoostManager& PlayerBoostManager;
    IShopManager& ShopManager;
    ISupportManager& SupportManager;
    const IWorldMapManager& WorldMapManager;
    IZembroltTutorialsManager& TutorialsManager;
    const CultureUpgradeDataContainer& CultureUpgrades;
    IBattleProcessManager& BattleProcessManager;
    IRewardResourcesManager& RewardResourcesManager;
    const RewardElementsVisualDataContainer& ElementVisuals;
    const PlayerBoosterAssetsDataContainer& BoosterAssets;
    IInternetConnectionManager& InternetConnectionManager;
    IPopupBaseManager& PopupManager;
    // Held by value, unlike the rest. It must hold a callable, because setting the first game
    // speed invokes it during Init.
    SetTimeScaleAction SetTimeScale;
};

} // namespace zembrolt
