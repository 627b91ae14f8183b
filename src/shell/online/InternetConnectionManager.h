#pragma once

#include "core/commands/ICommand.h"
#include "shell/online/IInternetConnectionManager.h"

namespace zembrolt {

class IPopupManager;
class NoInternetPopup;

class InternetAccess {
public:
    /// Logs a warning whenever it is false.
    static bool HasInternetAccess();
};

/// Keeps the game from starting offline, and watches the connection while it runs: a loss that lasts is first
/// announced, and later answered with a popup that returns until the device is online. Its waits are game time.
class InternetConnectionManager final : public IInternetConnectionManager, public Lifetime {
public:
    /// Starts the periodic check, which ends with this manager.
    void Init(IPopupManager& popupManager);

    /// Shows the popup again and again, until it is closed with the device online.
    static CommandPtr GetCheckInternetOnStartCommand(NoInternetPopup& noInternetPopup);

    ISafeAction<bool>& OnFirstCheckFailedReach() const override { return _onFirstCheckFailedReach; }

private:
    CommandPtr GetCheckInternetCommand();
    CommandPtr GetLastingLossCommand();
    CommandPtr GetCheckConnectionLostCommand();

    IPopupManager* _popupManager = nullptr;
    SafeAction<bool> _onFirstCheckFailedReach;
    Tie _periodicCheck;
};

} // namespace zembrolt
