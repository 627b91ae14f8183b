/*
 * Looks up the scene's parts once, by type and node name, and keeps them as references for the
 * start-up to use.
 */
#include "shell/startup/GameScene.h"

#include "battle/sound_tables/CustomSoundManager.h"
#include "battle/warriors/WarriorsFactory.h"
#include "hud/HudManager.h"
#include "shell/loading/SceneLoader.h"
#include "shell/online/NoInternetPopup.h"
#include "shell/startup/GameSceneController.h"
#include "ui/camera/CameraController.h"

namespace zembrolt {

// The references cannot be rebound and own nothing, so the nodes must outlive this object. The
// names have to match the layout: renaming a node there needs the same change here.
GameScene::GameScene(const Node& root)
    : LocationKeeper(*root.Require<GameSceneController>()), Sound(*root.Require<CustomSoundManager>("sound")),
      TemporaryPopupContainer(*root.Require("temporaryPopups")), Hud(*root.Require<HudManager>("hud")),
      Loader(*root.Require<SceneLoader>("sceneLoader")), WarriorPool(*root.Require<WarriorsFactory>("warriorPool")),
      Camera(*root.Require<CustomCameraController>("cameraRig")),
      OfflinePopup(*root.Require<NoInternetPopup>("noInternetPopup"))
{
}

} // namespace zembrolt
