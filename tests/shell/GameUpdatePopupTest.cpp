/*
 * Shows the update popup alone in a scene and checks that its button opens the right page and
 * requests a successful exit.
 */
#include "shell/online/GameUpdatePopup.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "engine/toolkit/Button.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using GameUpdatePopupTest = EngineTest;

TEST_F(GameUpdatePopupTest, OpensTheStorePageAndEndsTheGame)
{
    auto& popup = Layout::Load("Popups/GameUpdatePopup").Instantiate<GameUpdatePopup>(Scene::Root());
    popup.Init(nullptr);
    // The id has to be handed over before the popup starts, and the opened address is the store
    // setting with 4711 appended.
    popup.SetDependencies(GameUpdatePopupData{.AppleId = "4711"});
    popup.StartCommand();
    Wait(1);
    popup.GetNode().Require<Button>("updateButton")->InvokeClick();

    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre(Settings::Get("otherStorePage") + "4711"));
    EXPECT_EQ(Process::RequestedExitStatus(), EXIT_SUCCESS);
}

} // namespace
} // namespace zembrolt
