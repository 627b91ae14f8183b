/*
 * Wires four buttons: two run callbacks from the popup's data, one forces a level up and one
 * closes the popup.
 */
#include "hud/devtools/DevelopmentPopup.h"

#include "battle/progress/UserProgressManager.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(DevelopmentPopup);

void DevelopmentPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _closeButton = Require<Button>("closeButton");
    _addDiamonds = Require<Button>("addDiamonds");
    _addCoins = Require<Button>("addCoins");
    _levelUpButton = Require<Button>("levelUpButton");
}

void DevelopmentPopup::StartUp()
{
    Popup::StartUp();
    const auto data = GetPopupData<DevelopmentPopupData>();
    _addDiamonds->SetOnClick(*this, data->AddDiamonds);
    _addCoins->SetOnClick(*this, data->AddCoins);
    // Captures the shared pointer by value, which keeps the data alive after StartUp returns, as
    // no member holds it.
    _levelUpButton->SetOnClick(*this, [data] { data->UserProgressManager.ForceLevelUp(); });
    _closeButton->SetOnClick(*this, [this] { Close(); });
}

} // namespace zembrolt
