#pragma once

#include "ui/contracts/IPopupBaseManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupData.h"

namespace zembrolt {

/// Shows popups one after another. A modal one does not wait, but opens over the popup that is showing.
///
///     popups.ShowPopup<LampPopup>(LampPopupData{.Shade = 2}, true);
///
/// To wait for a popup in a flow, use OpenPopup of PopupCommands.h.
class IPopupManager : public IPopupBaseManager {
public:
    /// With the type that was asked for and, after a close, with that of the last popup of the queue, if any.
    virtual ISafeAction<std::optional<PopupType>>& OnAnyPopupShownChanged() const = 0;
    virtual ISafeAction<>& LastPopupCloseAction() const = 0;
    virtual bool HasAnyInterstitialImmunePopup() const = 0;

    /// A popup that has closed is unloaded after a while, so hold the result by Handle.
    template <std::derived_from<Popup> T>
    T& ShowPopup(AnyPopupData data = {}, bool isModal = false)
    {
        return static_cast<T&>(ShowPopup(typeid(T), std::move(data), isModal));
    }
    virtual Popup& ShowPopup(PopupType popupType, AnyPopupData data = {}, bool isModal = false) = 0;
    /// For a popup that this manager made.
    virtual Popup& ShowPopup(Popup& popup, AnyPopupData data, bool isModal = false) = 0;
    /// Shows nothing and gives null if one of that type is showing or waiting.
    virtual Popup* ShowPopupExclusive(PopupType popupType, AnyPopupData data = {}, bool isModal = false) = 0;

    virtual Popup* GetLastPopup() const = 0;
    virtual void CloseAllActivePopups() = 0;
    virtual bool IsPanelsVisibilityIgnoreType(const Popup* popup) const = 0;

    /// Moves into a new location's container, unloads every popup that is not showing and begins a new queue.
    virtual void SetData(Node& popupContainer) = 0;
    /// Moves the popups out of a location that is about to be destroyed.
    virtual void TemporaryMovePopups() = 0;
    /// Moves the popups to the top of the scene.
    virtual void SavePopups() = 0;
};

} // namespace zembrolt
