#pragma once

#include "engine/scene/Component.h"
#include "ui/contracts/GameLocation.h"

namespace zembrolt {

class BrevalloDrossellManager;
class SceneController;
class UiElementsContainer;
struct AuthoredTables;
struct GameManagers;
struct GameScene;

/// Builds locations under its child "location" and hands them what they need. It also sets the game's speed.
class GameSceneController final : public Component {
public:
    /// The list of templates from which the battlefield is built.
    static constexpr std::string_view BattlefieldLoadData = "BattlefieldController";

    struct Collaborators {
        const GameScene& Scene;
        const AuthoredTables& Tables;
        GameManagers& Managers;
        BrevalloDrossellManager& PublisherBridge;
    };

    void Init(const Collaborators& collaborators) { _game.emplace(collaborators); }
    /// Throws ArgumentOutOfRange for a location that the game does not have.
    SceneController& GetAndInitCurrentLocation(GameLocationData locationData);

    /// 0 is paused, 1 normal and 2 double speed. It outlasts the scene.
    static float TimeScaleValue();
    static void SetTimeScale(float timeScale);

    void Load(const JsonValue& properties) override;

private:
    SceneController& LoadAndInitBattlefield(GameLocationData gameLocationData);
    void SetUiElementsContainer();

    Node* _location = nullptr;
    UiElementsContainer* _uiElementsContainer = nullptr;
    std::optional<Collaborators> _game;
};

} // namespace zembrolt
