/*
 * Starts the popup commands and ties their completion to popups closing.
 */
#include "ui/popups/PopupCommands.h"

namespace zembrolt {

void PopupOpenCommand::Started()
{
    _popupManager.ShowPopup(_popupType, _data, _isModal).SetCompleteCallback(*this, [this] { Complete(); });
}

void LastPopupCloseAwaiterCommand::Started()
{
    // With nothing shown there may be no close to wait for, so it completes at once.
    if (!_popupManager.IsAnyPopupShown()) {
        Complete();
        return;
    }
    _subscription = _popupManager.LastPopupCloseAction().Subscribe([this] {
        _subscription.Reset();
        Complete();
    });
}

} // namespace zembrolt
