#pragma once

namespace zembrolt {

class CustomCameraController;
class CustomSoundManager;
class GameSceneController;
class HudManager;
class NoInternetPopup;
class Node;
class SceneLoader;
class WarriorsFactory;

/// The pieces of the layout Scenes/Game that the start-up wires together. They all hang under its top node.
struct GameScene {
    explicit GameScene(const Node& root);

    GameSceneController& LocationKeeper;
    CustomSoundManager& Sound;
    Node& TemporaryPopupContainer;
    HudManager& Hud;
    SceneLoader& Loader;
    WarriorsFactory& WarriorPool;
    CustomCameraController& Camera;
    NoInternetPopup& OfflinePopup;
};

} // namespace zembrolt
