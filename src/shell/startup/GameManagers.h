#pragma once

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/fields/WorldMapManager.h"
#include "battle/progress/UserProgressManager.h"
#include "battle/resources/BattleResourcesManager.h"
#include "battle/runtime/BattleProcessManager.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/warriors/WarriorGeneratorManager.h"
#include "core/save/DataManager.h"
#include "hud/devtools/DevManager.h"
#include "hud/settings/SupportManager.h"
#include "hud/settings/VibrationManager.h"
#include "meta/boosters/PlayerBoostManager.h"
#include "meta/chests/RewardResourcesManager.h"
#include "meta/rewards/RewardsClaimManager.h"
#include "meta/shop/ShopManager.h"
#include "shell/loading/LocationChangeManager.h"
#include "shell/loading/StoredObjectLoader.h"
#include "shell/remote/RemoteConfigBaseManager.h"
#include "shell/startup/SaveRollback.h"
#include "ui/input/TouchManager.h"
#include "ui/localization/LanguageManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorials/TutorialDataManager.h"
#include "ui/tutorials/ZembroltTutorialsManager.h"

namespace zembrolt {

class InternetConnectionManager;
struct AuthoredTables;
struct GameScene;

/// The composition root: every manager of the game, built in the order in which they stand here and destroyed in
/// reverse. Each receives only earlier ones. If one throws, those before it go, and their timers with them.
struct GameManagers {
    /// A call that has its place in the order, among the managers.
    struct Step {
        explicit Step(const Action& action) { action(); }
    };

    /// What reading the save finds goes to `reading`, the start's.
    GameManagers(const GameScene& scene, const AuthoredTables& tables, SaveReading& reading,
                 InternetConnectionManager& onlineCheck, IUpdatingValue<bool>& isGameStarted);

    Step InstallParsers;
    DataManager Store;
    SaveRollback Rollback;
    CurrentTutorialStepController TutorialStep;
    DeviceSettingsDataManager DeviceSettings;
    IRemoteConfigManager& RemoteConfig;
    Step FillWarriorPool;
    CustomPopupData PopupRules;
    PopupManager Popups;
    Step StartOnlineCheck;
    CurrenciesDataManager Balances;
    CurrenciesManager Currencies;
    VibrationManager Vibration;
    TouchManager Touches;
    StoredObjectLoader StoredObjects;
    TutorialDataManager TutorialRecord;
    ZembroltTutorialsManager Tutorials;
    PlayerBoostManager Boosters;
    RewardsClaimManager RewardClaims;
    UserProgressManager Progress;
    DevManager DevTools;
    LanguageManager Language;
    SupportManager Support;
    LocationChangeManager Locations;
    EnemyBattleManager EnemyBattle;
    WarriorGenerator Units;
    BattleProcessManager BattleProcess;
    PlayerBattleManager PlayerBattle;
    BattleResourcesManager BattleResources;
    WarriorGeneratorManager UnitGeneration;
    ShopManager Shop;
    WorldMapManager WorldMap;
    RewardResourcesManager Chests;
};

} // namespace zembrolt
