/*
 * Drives the start as a chain of commands that Awake puts together: offline check, publisher,
 * online services, managers, scene wiring, first location. Building the managers is deferred,
 * because what it needs does not exist yet while the chain is being assembled. The count of failed
 * starts and their save reading lie in process-wide state, since a retry destroys this component.
 * Load has to fill _scene and _tables before Awake uses them, and _isGameStarted tells OnDestroy
 * whether there is anything to dispose of.
 */
#include "shell/startup/GameController.h"

#include "battle/sound_tables/CustomSoundManager.h"
#include "core/commands/Commands.h"
#include "core/save/CommonHoldmark.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "hud/HudManager.h"
#include "shell/loading/SceneLoader.h"
#include "shell/remote/CorvaneRemoteConfigManager.h"
#include "shell/startup/AuthoredTables.h"
#include "shell/startup/GameManagers.h"
#include "shell/startup/GameSceneController.h"
#include "shell/startup/GameSceneReferenceHolder.h"
#include "ui/camera/CameraController.h"

namespace zembrolt {
namespace {

// The wait looks again at this interval, so a bridge that becomes ready is noticed up to half a
// second late.
constexpr float PublisherPollSeconds = 0.5f;
// Limits each awaited operation, not their sum: the cloud services' start and the fetch may take
// 10 seconds each, so 20 together.
constexpr float OnlineOperationSeconds = 10;
constexpr int FrameRate = 60;
constexpr int MostFailedStarts = 3;

struct FailedStarts {
    int InARow = 0;
    /// What the readings of the tries that failed found. The next try is the same start: it may find none of it again,
    /// since the remote configuration's record is read once and a mend is saved at once.
    SaveReading Reading;
};

struct RemoteConfigStack {
    explicit RemoteConfigStack(SaveReading& reading) : Record(RemoteConfigCustomDataItems(), &reading) {}

    // Must stay above Manager, which is built from it and has to be destroyed first.
    RemoteConfigDataManager Record;
    CorvaneRemoteConfigManager Manager{Record};
};

// The holder calls this for its three steps while it assembles its sequence. The logging therefore
// sits inside the command, or all three lines would appear at once, before any step had run.
CommandPtr LogStep(InitializeStep step)
{
    return Do(Unowned, [step] { Log::Info("OnInitializeStepComplete: {}", step); });
}

CommandPtr GetOnlineInitializationCommand(SaveReading& reading)
{
    const auto stack = std::make_shared<RemoteConfigStack>(reading);
    // The shared pointer points at the manager but owns the whole stack, so Record lives as long
    // as anyone holds the manager.
    return GameSceneReferenceHolder::GetInitializeCommand({stack, &stack->Manager}, LogStep, OnlineOperationSeconds);
}

void ApplyRunTimeSettings()
{
    Device::SetFrameRate(FrameRate);
    Input::SetMultiTouchEnabled(true);
    Time::SetScale(1);
    Device::SetScreenSleepAllowed(false);
}

} // namespace

ZEMBROLT_COMPONENT(GameController);

GameController::GameController() : _reading(Process::Local<FailedStarts>().Reading) {}
// Defined here because AuthoredTables and GameManagers are incomplete types in the header.
// _managers is the last member and so is destroyed first, while the tables, the reading and the
// online check that it was given still exist.
GameController::~GameController() = default;

bool GameController::IsQaModeActive()
{
    return GameSceneReferenceHolder::IsQaModeActive();
}

void GameController::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _scene.emplace(GetNode());
    _tables = std::make_unique<const AuthoredTables>();
}

void GameController::Awake()
{
    _publisherBridge.emplace();
    // Captures this and reads the bridge at each look, so the bridge has to be in place before the
    // chain runs.
    const auto isPublisherStarting = [this] { return !_publisherBridge->IsBrevalloDrossellReady(); };
    Run(*this, Sequence(Do(*this, [this] { _scene->Hud.SetLoadingBgState(true); }),
                        InternetConnectionManager::GetCheckInternetOnStartCommand(_scene->OfflinePopup),
                        While(*this, isPublisherStarting, [] { return Delay(PublisherPollSeconds); }),
                        If(
                            *this, [] { return !GameSceneReferenceHolder::IsInitialize(); },
                            [this] { return GetOnlineInitializationCommand(_reading); }),
                        Defer(*this, [this] { return GetInitCommand(); }),
                        Do(*this, [this] { _scene->Hud.SetLoadingBgState(false); })));
}

void GameController::OnDestroy()
{
    // The flag is set at the end of the opening sequence. A start that failed, or was cut short
    // before that, leaves here, and _managers may then be null.
    if (!IsInitialised())
        return;
    GameSceneReferenceHolder::Dispose();
    _scene->Hud.Dispose();
    _managers->BattleResources.Dispose();
    _managers->BattleProcess.Dispose();
}

// Runs only when the chain reaches it, after the online services: the managers' constructor asks
// for the remote configuration, which throws until those have been started. A failed build also
// comes back as a command, so the retry is one more link of the chain.
CommandPtr GameController::GetInitCommand()
{
    GetNode().KeepAcrossLoads();
    ApplyRunTimeSettings();
    if (!TryCreateManagers())
        return Do(*this, [this] { RetryOrGiveUp(); });
    InitSceneComponents();
    // Registered before the opening command is made, so that the battlefield's own opening is the
    // first change it can meet.
    Keep(_managers->Locations.OnLocationChangeCallback().SetOneTimeAction(
        [this] { _managers->Tutorials.ShowSkipTutorialsPopup(); }));
    return GetOpenFirstLocationCommand();
}

bool GameController::TryCreateManagers()
{
    FailedStarts& failed = Process::Local<FailedStarts>();
    try {
        // If the constructor throws, the assignment never happens and _managers stays null, which
        // is what the return value reports.
        _managers =
            std::make_unique<GameManagers>(*_scene, *_tables, _reading, _internetConnectionManager, _isGameStarted);
        // Clears the count and the stored reading, so that only failures in a row add up. _reading
        // is this object's own member and still holds what ConfirmGoodStart needs.
        failed = {};
        CommonHoldmark::ConfirmGoodStart(_reading);
    } catch (const std::exception& error) {
        Log::Error("{}", DescribeError(error));
        ++failed.InARow;
        // Handed on for the next controller, whose constructor starts from it.
        failed.Reading = _reading;
    }
    return _managers != nullptr;
}

void GameController::InitSceneComponents()
{
    GameManagers& managers = *_managers;
    // The blocker is taken here before InitHud, and earlier still by the managers' constructor, so
    // HudManager must be able to supply it without having been initialised.
    _scene->Camera.Init(managers.Touches, managers.Popups, managers.Tutorials, _scene->Hud.Blocker());
    _scene->Sound.Init(managers.DeviceSettings,
                       [&managers] { return managers.PlayerBattle.IsBattleOngoing().Value(); });
    InitHud();
    _scene->Loader.Init(_scene->Hud.Blocker());
}

void GameController::InitHud()
{
    if (_scene->Hud.IsInitialized())
        return;
    _scene->Hud.Init({
        .SoundManager = _scene->Sound,
        .PlayerBattleManager = _managers->PlayerBattle,
        .CurrenciesManager = _managers->Currencies,
        .BattleResourcesManager = _managers->BattleResources,
        .EnemyBattleManager = _managers->EnemyBattle,
        .UserProgressManager = _managers->Progress,
        .PlayerBoostManager = _managers->Boosters,
        .ShopManager = _managers->Shop,
        .SupportManager = _managers->Support,
        .WorldMapManager = _managers->WorldMap,
        .TutorialsManager = _managers->Tutorials,
        .CultureUpgrades = _tables->Cultures,
        .BattleProcessManager = _managers->BattleProcess,
        .RewardResourcesManager = _managers->Chests,
        .ElementVisuals = _tables->ElementVisuals,
        .BoosterAssets = _tables->BoosterVisuals,
        .InternetConnectionManager = _internetConnectionManager,
        .PopupManager = _managers->Popups,
        .SetTimeScale = GameSceneController::SetTimeScale,
    });
}

CommandPtr GameController::InitGameScene()
{
    // GetAndInitCurrentLocation cannot build the battlefield until this Init has run, so the step
    // stands ahead of the end command.
    return Do(*this, [this] { _scene->LocationKeeper.Init({*_scene, *_tables, *_managers, *_publisherBridge}); });
}

// Both halves are built before the game counts as started, so the title picture stays and no curtain falls.
CommandPtr GameController::GetOpenFirstLocationCommand()
{
    const GameLocationData battlefield{GameLocation::Battlefield};
    const CommandPtr start = _managers->Locations.GetLocationChangeStartCommand(battlefield, false, false);
    const CommandPtr end = _managers->Locations.GetLocationChangeEndCommand(battlefield, false);
    return Sequence(start, InitGameScene(), end, Do(*this, [this] { _isGameStarted.SetValue(true); }));
}

void GameController::RetryOrGiveUp()
{
    // TryCreateManagers has already counted the present failure: at 1 and 2 the game reloads, at 3
    // it quits.
    if (Process::Local<FailedStarts>().InARow < MostFailedStarts) {
        ResetGame();
        return;
    }
    Log::Error("The game failed to start {} times in a row, and gives up. The saved game is unchanged.",
               MostFailedStarts);
    Process::Quit(EXIT_FAILURE);
}

void GameController::ResetGame()
{
    Scene::LoadAsync("Loading");
    // GetInitCommand marked the node to be kept across loads, so loading another scene would not
    // remove it.
    GetNode().Destroy();
}

} // namespace zembrolt
