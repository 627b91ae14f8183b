/*
 * Wires up the buttons of the privacy popup: agreeing runs the callback from the popup's data and
 * closes it, while the two links open a web page and leave it open.
 */
#include "shell/loading/PrivacyPolicyPopup.h"

#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(PrivacyPolicyPopup);

void PrivacyPolicyPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _agreeButton = Require<Button>("agreeButton");
    _termsOfServiceButton = Require<Button>("termsOfServiceButton");
    _privacyPolicyButton = Require<Button>("privacyPolicyButton");
}

void PrivacyPolicyPopup::StartUp()
{
    Popup::StartUp();
    _agreeButton->SetOnClick(*this, [this] {
        // The callback comes before Close, so the agreement is stored before whatever waits for
        // the popup goes on. The data is fetched at the click, so it must be set by then.
        GetPopupData<PrivacyPolicyPopupData>()->Callback();
        Close();
    });
    for (Button* const link : {_termsOfServiceButton, _privacyPolicyButton})
        link->SetOnClick(*this, [] { Device::OpenUrl(Settings::Get("privacyPolicyPage")); });
}

} // namespace zembrolt
