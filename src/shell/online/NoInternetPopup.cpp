/*
 * Ties the required close button of the offline popup to Close, and accepts no properties from the
 * layout.
 */
#include "shell/online/NoInternetPopup.h"

#include "engine/toolkit/Button.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(NoInternetPopup);

void NoInternetPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _closeButton = Require<Button>("closeButton");
}

void NoInternetPopup::StartUp()
{
    Popup::StartUp();
    _closeButton->SetOnClick(*this, [this] { Close(); });
}

} // namespace zembrolt
