#pragma once

#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;

struct GameUpdatePopupData : BasePopupData {
    /// The game's identifier in the store of every platform but Android.
    std::string AppleId;
};

/// Sends the player to the game's store page, and ends the game. No flow opens it at present.
class GameUpdatePopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    std::string StorePage() const;

    Button* _updateButton = nullptr;
};

} // namespace zembrolt
