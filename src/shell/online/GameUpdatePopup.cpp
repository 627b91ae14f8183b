/*
 * Sends the player to the game's store page and quits, with the page chosen by platform.
 */
#include "shell/online/GameUpdatePopup.h"

#include "engine/base/Process.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(GameUpdatePopup);

void GameUpdatePopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _updateButton = Require<Button>("updateButton");
}

void GameUpdatePopup::StartUp()
{
    Popup::StartUp();
    _updateButton->SetOnClick(*this, [this] {
        // The page is opened first, because quitting ends the program that has to ask for it.
        Device::OpenUrl(StorePage());
        Process::Quit();
    });
}

std::string GameUpdatePopup::StorePage() const
{
    // Android's address ends in the application's own id. Elsewhere the ending comes from the
    // popup's data, which must therefore be set before the click.
    if (Device::GetPlatform() == Platform::Android)
        return Settings::Get("androidStorePage").append(Device::ApplicationId());
    return Settings::Get("otherStorePage") + GetPopupData<GameUpdatePopupData>()->AppleId;
}

} // namespace zembrolt
