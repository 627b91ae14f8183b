/*
 * Builds the managers by running one initialiser list, in which setup calls take their turn as
 * Step members. The order of the declarations in the header decides what runs when, not the order
 * of this list, so moving a member there can hand a constructor something not yet built. Members
 * missing from the list, such as Rollback, TutorialStep, PopupRules and Touches, are
 * default-constructed at their declared place. Rollback comes right after Store: if a later
 * constructor throws, the members after Rollback are destroyed first, and then it puts back the
 * progress that it read.
 */
#include "shell/startup/GameManagers.h"

#include "battle/resources/BattleResourcesDataManager.h"

#include "battle/sound_tables/CustomSoundManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "core/rewards/StringEnumParserBridge.h"
#include "hud/HudManager.h"
#include "shell/loading/SceneController.h"
#include "shell/online/InternetConnectionManager.h"
#include "shell/startup/AuthoredTables.h"
#include "shell/startup/GameScene.h"
#include "shell/startup/GameSceneController.h"
#include "shell/startup/GameSceneReferenceHolder.h"

namespace zembrolt {
namespace {

// The device settings and the language manager each call this, and get equal lists in the same
// order. Keeping the names in one place means that a language added here reaches both, and that
// neither can offer one that the other does not know.
std::vector<std::string> Languages()
{
    return {"English", "Spanish", "Russian"};
}

} // namespace

// clang-format off
GameManagers::GameManagers(const GameScene& scene, const AuthoredTables& tables, SaveReading& reading,
                           InternetConnectionManager& onlineCheck, IUpdatingValue<bool>& isGameStarted)
    : InstallParsers([] { StringEnumParserBridge::Init(BattleTypeUtil::Parse, RewardTypeUtil::Parse); }),
      Store(reading),
      DeviceSettings(Store, Languages()),
      RemoteConfig(GameSceneReferenceHolder::RemoteConfigManager()),
      FillWarriorPool([&] { scene.WarriorPool.Init(); }),
      Popups(scene.Sound, PopupRules, scene.TemporaryPopupContainer),
      StartOnlineCheck([&] { onlineCheck.Init(Popups); }),
      Balances(Store),
      Currencies(Balances, Popups, scene.Sound),
      Vibration(DeviceSettings),
      TutorialRecord(Store),
      Tutorials(scene.Sound, Popups, TutorialRecord, TutorialStep, GameSceneReferenceHolder::IsQaModeActive()),
      Boosters(Store, scene.Sound, Popups, Balances, tables.BoosterVisuals, tables.Boosters),
      // The one look ahead: the chests are there by the time that anything is claimed.
      RewardClaims(scene.Sound, Boosters, Currencies, Popups, scene.Hud.CollectableAnimationUiFactory(), tables.Shop,
                   tables.CurrencyVisuals, [this](auto& element) { Chests.ClaimRewardElement(element); }),
      Progress(Store, scene.Sound, tables.Levels),
      DevTools(Popups, scene.Sound, Currencies, Progress),
      Language(DeviceSettings, Languages()),
      Support(scene.Sound, Popups, Vibration, DevTools, Language, GameSceneReferenceHolder::IsQaModeActive()),
      Locations(scene.Loader, isGameStarted,
                std::bind_front(&GameSceneController::GetAndInitCurrentLocation, &scene.LocationKeeper),
                scene.Hud.Blocker()),
      EnemyBattle(Store, Boosters),
      Units(scene.WarriorPool, scene.Sound, EnemyBattle, tables.WarriorVisuals),
      BattleProcess(Store),
      PlayerBattle(scene.Sound, Popups, Balances, Store, EnemyBattle, BattleProcess, Progress, tables.Warriors,
                   scene.Hud.CollectableAnimationUiFactory(), BattleResourcesDataManager::ReadHeldCultures),
      BattleResources(Store, scene.Sound, Popups, Currencies, PlayerBattle, EnemyBattle, tables.Warriors,
                      tables.WarriorVisuals, tables.Cultures, Tutorials, TutorialStep),
      UnitGeneration(Units, BattleResources, tables.Warriors, Boosters),
      Shop(Store, scene.Sound, Popups, Balances, tables.BoosterVisuals, RewardClaims, Progress, Currencies, tables.Shop,
           tables.ElementVisuals, tables.CurrencyVisuals, tables.ElementPrices, tables.Boosters),
      Chests(Store, scene.Sound, Popups, RewardClaims, BattleProcess, tables.ElementVisuals, tables.Shop)
{
}
// clang-format on

} // namespace zembrolt
