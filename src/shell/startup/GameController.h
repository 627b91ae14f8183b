#pragma once

#include "core/observables/UpdatingValue.h"
#include "core/save/SaveReading.h"
#include "engine/scene/Component.h"
#include "shell/online/BrevalloDrossellManager.h"
#include "shell/online/InternetConnectionManager.h"
#include "shell/startup/GameScene.h"

namespace zembrolt {

struct AuthoredTables;
struct GameManagers;

/// The root of the game's scene, and the owner of every manager. When it wakes it waits for the network and the
/// outside services, builds the managers, wires the scene to them and opens the battlefield. If the managers cannot
/// be built, it goes back to the loader for another try; the third failure in a row ends the game.
class GameController final : public Component {
public:
    GameController();
    ~GameController() override;

    /// Null until they have been built.
    const GameManagers* Managers() const { return _managers.get(); }
    /// Whether the first location is open.
    bool IsInitialised() const { return _isGameStarted.Value(); }
    static bool IsQaModeActive();

    void Load(const JsonValue& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    CommandPtr GetInitCommand();
    bool TryCreateManagers();
    void InitSceneComponents();
    void InitHud();
    CommandPtr InitGameScene();
    CommandPtr GetOpenFirstLocationCommand();
    void RetryOrGiveUp();
    void ResetGame();

    std::optional<GameScene> _scene;
    std::unique_ptr<const AuthoredTables> _tables;
    std::optional<BrevalloDrossellManager> _publisherBridge;
    InternetConnectionManager _internetConnectionManager;
    UpdatingValue<bool> _isGameStarted;
    /// What reading the save found at this start, in the tries that failed as well.
    SaveReading _reading;
    std::unique_ptr<GameManagers> _managers;
};

} // namespace zembrolt
