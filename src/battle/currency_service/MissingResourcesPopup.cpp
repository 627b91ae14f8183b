/*
 * Fills the message with a picture and an amount taken from the popup's data, and lets the accept
 * button close it.
 */
#include "battle/currency_service/MissingResourcesPopup.h"

#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "ui/sound/ISoundManager.h"

namespace zembrolt {
namespace {

// The inline pictures of a text.
constexpr int DiamondSprite = 1;
constexpr int CoinSprite = 2;

} // namespace

ZEMBROLT_COMPONENT(MissingResourcesPopup);

void MissingResourcesPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _acceptButton = Require<Button>("acceptButton");
    _missingResourcesText = Require<Text>("missingResourcesText");
}

void MissingResourcesPopup::StartUp()
{
    Popup::StartUp();
    const auto data = GetPopupData<MissingResourcesPopupData>();
    _acceptButton->SetOnClick(*this, [this] { CloseWithSound(); });
    // The message takes the picture's number first and the amount second. Every currency type
    // other than SoftCurrency gets the diamond, so a further type would need its own case here.
    _missingResourcesText->SetTerm("Popups/MissingResourcesPopup_message",
                                   data->CurrencyType == CurrencyType::SoftCurrency ? CoinSprite : DiamondSprite,
                                   data->Difference.ToString());
}

} // namespace zembrolt
