#pragma once

#include "ui/popups/IPopupManager.h"

#include <deque>
#include <list>

namespace zembrolt {

/// Loads popups from their layouts, queues or stacks them, and unloads those that have stayed closed for a minute.
/// Until SetData gives it a container, popups show in the temporary one.
class PopupManager final : public IPopupManager, public Lifetime {
public:
    /// `setPanelsVisibility` runs whenever the queue starts from idle.
    PopupManager(ISoundManager& soundManager, const IPopupData& popupData, Node& temporaryPopsContainer,
                 Action setPanelsVisibility = {});

    bool IsAnyPopupShown() const override;
    Tie DoWhenLastPopupCloses(Action action) override;
    Tie DoWhenLastPopupStartClose(Action action) override;

    ISafeAction<std::optional<PopupType>>& OnAnyPopupShownChanged() const override { return _onAnyPopupShownChanged; }
    ISafeAction<>& LastPopupCloseAction() const override { return _lastPopupCloseAction; }
    bool HasAnyInterstitialImmunePopup() const override;

    using IPopupManager::ShowPopup;
    Popup& ShowPopup(PopupType popupType, AnyPopupData data = {}, bool isModal = false) override;
    Popup& ShowPopup(Popup& popup, AnyPopupData data, bool isModal = false) override;
    Popup* ShowPopupExclusive(PopupType popupType, AnyPopupData data = {}, bool isModal = false) override;

    Popup* GetLastPopup() const override;
    void CloseAllActivePopups() override;
    bool IsPanelsVisibilityIgnoreType(const Popup*) const override { return false; }

    void SetData(Node& popupContainer) override;
    void TemporaryMovePopups() override;
    void SavePopups() override;

private:
    struct Request {
        Handle<Popup> Target;
        AnyPopupData Data;
    };
    /// Its head is the popup that is showing.
    using Queue = std::deque<Request>;

    std::vector<Popup*> Popups() const;
    Popup& GetPopup(PopupType popupType, bool isModal);
    Popup& CreatePopup(PopupType popupType);
    bool IsPopupQueued(PopupType popupType) const;
    static bool Holds(const Queue& queue, const Popup& popup);
    bool IsAwaited(const Popup& popup) const;
    static void OpenHead(Queue& queue);
    void OnPopupClosed(const Popup& popup);
    void MovePopups(Node& parent) const;
    void UnloadPopups(double pastSeconds, bool isForce);

    ISoundManager& _soundManager;
    const IPopupData& _popupData;
    Handle<Node> _container;
    Handle<Node> _temporaryContainer;
    Action _setPanelsVisibility;
    std::vector<Handle<Popup>> _popups;
    Queue _queue;
    /// Those of earlier locations, which run to their ends.
    std::list<Queue> _formerQueues;
    SafeAction<std::optional<PopupType>> _onAnyPopupShownChanged;
    SafeAction<> _lastPopupCloseAction;
};

} // namespace zembrolt
