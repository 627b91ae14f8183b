#pragma once

#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;

struct PrivacyPolicyPopupData : BasePopupData {
    /// Runs when the player agrees, and not when the popup closes in another way.
    Action Callback;
};

/// Says what the game keeps and where, and asks the player to agree.
class PrivacyPolicyPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;

    Button* _agreeButton = nullptr;
    Button* _termsOfServiceButton = nullptr;
    Button* _privacyPolicyButton = nullptr;
};

} // namespace zembrolt
