#pragma once

#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class IUserProgressManager;

struct DevelopmentPopupData : BasePopupData {
    ISoundManager& SoundManager;
    IUserProgressManager& UserProgressManager;
    Action AddDiamonds;
    Action AddCoins;
};

/// Gives a tester diamonds, coins and levels. Its buttons are silent.
class DevelopmentPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;

    Button* _closeButton = nullptr;
    Button* _addDiamonds = nullptr;
    Button* _addCoins = nullptr;
    Button* _levelUpButton = nullptr;
};

} // namespace zembrolt
