#pragma once

#include "core/currency/Currency.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class Text;

struct MissingResourcesPopupData : BasePopupData {
    ISoundManager& SoundManager;
    zembrolt::CurrencyType CurrencyType;
    /// The missing amount.
    Currency Difference;
};

/// Tells the player by how much a balance falls short of a price.
class MissingResourcesPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;

    Button* _acceptButton = nullptr;
    Text* _missingResourcesText = nullptr;
};

} // namespace zembrolt
