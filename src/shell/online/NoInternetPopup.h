#pragma once

#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;

/// At the start, or while the game runs.
enum class ConnectionIssueType { NoInternet, ConnectionLost };

struct NoInternetPopupData : BasePopupData {
    zembrolt::ConnectionIssueType ConnectionIssueType = ConnectionIssueType::NoInternet;
};

/// Tells the player that the device is offline. Whoever opened it tests again when it closes.
class NoInternetPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;

    Button* _closeButton = nullptr;
};

} // namespace zembrolt
