#pragma once

#include "ui/contracts/IPopupBaseManager.h"

#include <string>

namespace zembrolt {

class ICommonButtonsManager {
public:
    virtual ~ICommonButtonsManager() = default;

    virtual std::vector<std::string> PressedButtons() const = 0;
    /// The names with commas between them, cut down to the last 1024 characters.
    std::string PressedReport() const;
    virtual void ClearData() = 0;
};

/// Records which CommonButtons are pressed while no popup is shown.
class CommonButtonsManager final : public ICommonButtonsManager {
public:
    explicit CommonButtonsManager(const IPopupBaseManager& popupManager);

    std::vector<std::string> PressedButtons() const override { return _pressedButtons; }
    void ClearData() override { _pressedButtons.clear(); }
    void Dispose() { _subscription.Reset(); }

private:
    std::vector<std::string> _pressedButtons;
    Tie _subscription;
};

} // namespace zembrolt
