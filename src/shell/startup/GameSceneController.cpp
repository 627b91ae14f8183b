/*
 * Creates the battlefield on request and connects it with the managers and the scene. Load finds
 * the two child nodes, Init supplies the collaborators, and GetAndInitCurrentLocation, which the
 * location manager holds as a bound callback, needs both to have run. The speed functions are
 * static and pass straight through to GameTimeScale, so they need neither.
 */
#include "shell/startup/GameSceneController.h"

#include "battle/battlefield/BattlefieldController.h"
#include "battle/sound_tables/CustomSoundManager.h"
#include "core/commands/GameTimeScale.h"
#include "hud/HudManager.h"
#include "shell/startup/AuthoredTables.h"
#include "shell/startup/GameManagers.h"
#include "shell/startup/GameScene.h"
#include "ui/camera/CameraController.h"
#include "ui/tutorials/UiElementsContainer.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(GameSceneController);

SceneController& GameSceneController::GetAndInitCurrentLocation(GameLocationData locationData)
{
    if (locationData.Location != GameLocation::Battlefield)
        throw ArgumentOutOfRange("Location", locationData.Location);
    SceneController& battlefield = LoadAndInitBattlefield(locationData);
    // Comes after the battlefield's Init, which therefore receives the container before the
    // container has been given the location manager.
    SetUiElementsContainer();
    return battlefield;
}

float GameSceneController::TimeScaleValue()
{
    return GameTimeScale::Value();
}

void GameSceneController::SetTimeScale(float timeScale)
{
    GameTimeScale::Set(timeScale);
}

void GameSceneController::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _location = Require("location");
    _uiElementsContainer = Require<UiElementsContainer>("uiElements");
}

SceneController& GameSceneController::LoadAndInitBattlefield(GameLocationData gameLocationData)
{
    // value() throws std::bad_optional_access if Init has not run. The bound names refer to the
    // originals, and managers stays modifiable although the binding is const.
    const auto& [scene, tables, managers, publisherBridge] = _game.value();
    const LoadDataHandler loadData = managers.StoredObjects.LoadStoredObject(BattlefieldLoadData);
    // The entries must keep the order in which BattlefieldServices declares its members, as
    // designated initialisers require.
    const BattlefieldServices services{
        .Sound = scene.Sound,
        .Popups = managers.Popups,
        .Hud = scene.Hud,
        .LocationChange = managers.Locations,
        .WarriorGenerator = managers.UnitGeneration,
        .PlayerBattle = managers.PlayerBattle,
        .CultureUpgrades = tables.Cultures,
        .Warriors = tables.Warriors,
        .Currencies = managers.Balances,
        .BattleResources = managers.BattleResources,
        .EnemyBattle = managers.EnemyBattle,
        .UserProgress = managers.Progress,
        .BattlefieldAssets = tables.Battlefields,
        .WarriorVisuals = tables.WarriorVisuals,
        .Support = managers.Support,
        .Camera = scene.Camera,
        .Tutorials = managers.Tutorials,
        .Publisher = publisherBridge,
        .UiElements = *_uiElementsContainer,
        .TutorialStepController = managers.TutorialStep,
        .RemoteConfig = managers.RemoteConfig.Data(),
    };
    // Takes the first template and relies on the list not being empty. The new battlefield is
    // placed under the "location" node.
    auto& battlefield = loadData.Templates.front().Instantiate<BattlefieldController>(*_location);
    battlefield.Init(gameLocationData, services);
    return battlefield;
}

void GameSceneController::SetUiElementsContainer()
{
    _uiElementsContainer->Init(_game->Managers.Locations);
    // The popup manager was built with the scene's temporary container. From here on it has the
    // one that belongs to the UI elements.
    _game->Managers.Popups.SetData(_uiElementsContainer->PopupContainer());
}

} // namespace zembrolt
