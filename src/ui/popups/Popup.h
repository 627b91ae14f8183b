#pragma once

#include "core/commands/ComponentCommand.h"
#include "core/observables/SafeAction.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "ui/popups/BasePopupData.h"

namespace zembrolt {

class ISoundManager;
class PopupBlocker;
class PopupVisibilityUpdater;

/// A window that is also a command: starting it opens it, and it completes when it has closed. One object serves many
/// openings, so it reports IsComplete while it runs and not afterwards; only its callbacks tell that it has closed.
///
/// Its layout is Popups/<class name>, which uses Kit/Popup or Kit/Dialog. A subclass binds its own nodes in Load and
/// fills them in StartUp:
///
///     void LampPopup::StartUp()
///     {
///         _data = GetPopupData<LampPopupData>();
///         _closeButton->SetOnClick(*this, [this] { Close(); });
///         KeepWhileOpen(_data->Lamp.OnLit().Subscribe([this] { Refresh(); }));
///     }
class Popup : public ComponentCommand {
public:
    /// Once, before the first opening. Hides the popup. Without a sound manager it is silent.
    void Init(ISoundManager* soundManager, int skipLevel = 0);
    /// The record for the next opening.
    void SetDependencies(AnyPopupData data) { _popupData = std::move(data); }

    /// Opens it, anew if it is showing already.
    void StartCommand() override;
    /// Does nothing unless it is opening or open.
    void Close(bool isForce = false);
    /// For a close button: the click, and then Close.
    void CloseWithSound();
    /// Opens another popup over this one, whose background gives way to the other's meanwhile.
    void OpenModalPopup(Popup& popup);

    /// From the end of the opening animation until closing starts.
    bool IsOpen() const { return _state == State::Open; }
    bool IsClosing() const { return _state == State::Closing; }
    Node& PopupContent() const { return *_content; }
    Popup* ModalPopup() const { return _modalPopup.Get(); }
    DateTime LastCloseDateTime() const { return _lastCloseDateTime; }
    ISafeAction<>& OpeningCompleteAction() const { return _openingCompleteAction; }
    ISafeAction<>& ClosingStartedAction() const { return _closingStartedAction; }

    /// Fades the dimmed background.
    void ShowBlocker();
    void HideBlocker();
    /// Makes the whole popup, background included, deaf to taps.
    void ShowTouchBlocker() { _touchBlocker->SetActive(true); }
    void HideTouchBlocker() { _touchBlocker->SetActive(false); }

    /// Null without a record; std::bad_cast for a record of another type.
    template <class Record>
    std::shared_ptr<const Record> GetPopupData() const
    {
        return _popupData.As<Record>();
    }

    /// Runs at every shutdown, and when the popup is destroyed while it shows.
    virtual void Dispose() {}
    void OnDestroy() override;

protected:
    /// For the listeners, flows and tweens of one opening. They are cut when it has closed, just after Shutdown.
    void KeepWhileOpen(Tie tie) { _openingTies.Add(std::move(tie)); }

    // In the order of an opening. An override also calls the base.

    /// Before the popup is shown.
    virtual void StartUp() {}
    virtual void PlayOpenSound();
    virtual void OnOpeningComplete();
    /// Whether a tap on the background closes it now.
    virtual bool IsCloseButtonActive() const;
    virtual void OnClosingStarted();
    virtual void PlayCloseSound();
    /// After the closing animation, before the completion callbacks.
    virtual void Shutdown() { Dispose(); }

private:
    friend class PopupManager;

    enum class State { Idle, Opening, Open, Closing };

    void ReportNextCloseFirst();
    void EndOpening();
    void FinishClosing();
    void SetState(State state);

    State _state = State::Idle;
    AnyPopupData _popupData;
    ISoundManager* _soundManager = nullptr;
    PopupVisibilityUpdater* _visibilityUpdater = nullptr;
    PopupBlocker* _blocker = nullptr;
    Node* _content = nullptr;
    Node* _touchBlocker = nullptr;
    Handle<Popup> _modalPopup;
    Handle<Popup> _coveredPopup;
    DateTime _lastCloseDateTime;
    SafeAction<> _openingCompleteAction;
    SafeAction<> _closingStartedAction;
    /// Lets the manager move its queue on before anybody else hears of the close.
    Signal<> _closed;
    Tie _transition;
    Tie _blockerFade;
    Ties _openingTies;
};

} // namespace zembrolt
