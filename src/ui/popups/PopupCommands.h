/*
 * Wraps the popup manager in commands, so that showing a popup or waiting for the last one to
 * close can be a step in a larger flow. The two factory functions build them, and the work begins
 * when the command is started.
 */
#pragma once

#include "core/commands/Command.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {

/// Shows a popup and completes when it has closed.
class PopupOpenCommand final : public Command {
public:
    PopupOpenCommand(IPopupManager& popupManager, PopupType popupType, AnyPopupData data, bool isModal = false)
        : _popupManager(popupManager), _popupType(popupType), _data(std::move(data)), _isModal(isModal)
    {
    }

private:
    void Started() override;

    // Held by reference, so the manager has to outlive the command.
    IPopupManager& _popupManager;
    PopupType _popupType;
    AnyPopupData _data;
    bool _isModal;
};

/// Completes as soon as no popup is shown.
class LastPopupCloseAwaiterCommand final : public Command {
public:
    explicit LastPopupCloseAwaiterCommand(IPopupManager& popupManager) : _popupManager(popupManager) {}

private:
    void Started() override;

    IPopupManager& _popupManager;
    Tie _subscription;
};

// T itself is the key, so name the concrete popup class and not a base of it.
template <std::derived_from<Popup> T>
CommandPtr OpenPopup(IPopupManager& popupManager, AnyPopupData data = {}, bool isModal = false)
{
    return std::make_shared<PopupOpenCommand>(popupManager, typeid(T), std::move(data), isModal);
}

inline CommandPtr AwaitLastPopupClose(IPopupManager& popupManager)
{
    return std::make_shared<LastPopupCloseAwaiterCommand>(popupManager);
}

} // namespace zembrolt
