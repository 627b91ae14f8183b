/*
 * Takes a popup through Idle, Opening, Open, Closing and back to Idle. StartCommand and Close each
 * run a sequence in `_transition`, and SetState marks every stage, which the guards rely on.
 * FinishClosing tidies up and then runs the completion callbacks, the first of which fires
 * `_closed`. A modal popup and the one beneath it are linked both ways until the upper one has
 * closed.
 */
#include "ui/popups/Popup.h"

#include "core/commands/Commands.h"
#include "engine/render/Image.h"
#include "ui/popups/PopupBlocker.h"
#include "ui/popups/PopupVisibilityUpdater.h"
#include "ui/sound/ISoundManager.h"

namespace zembrolt {

namespace {

constexpr float SoundVolume = 0.2f;

// Fully transparent but still a raycast target, so it catches touches during a transition without
// being seen.
Node& AddTouchBlocker(Node& popup)
{
    Node& node = popup.AddChild("PopupTouchBlocker");
    node.Stretch();
    node.SetActive(false);
    Image& image = node.Add<Image>();
    image.SetColor({0, 0, 0, 0});
    image.SetRaycastTarget(true);
    return node;
}

} // namespace

void Popup::Init(ISoundManager* soundManager, int skipLevel)
{
    _soundManager = soundManager;
    SetSkipLevel(skipLevel);
    _lastCloseDateTime = DateTime::Now();
    // Init may be called again on the same popup: the lines above are renewed each time, while the
    // setup below runs once, with the touch blocker as its mark.
    if (_touchBlocker)
        return;

    _visibilityUpdater = Require<PopupVisibilityUpdater>();
    _content = Require("content");
    // The background is optional. Without it `_blocker` stays null, which is why every use tests
    // it first.
    if (const Node* const background = GetNode().Find("backgroundCloseButton"))
        _blocker = background->Get<PopupBlocker>();
    _touchBlocker = &AddTouchBlocker(GetNode());
    SetActive(false);
    ReportNextCloseFirst();
}

void Popup::StartCommand()
{
    // Stops what is left of an earlier transition, whose last step could otherwise finish or close
    // the new opening.
    _transition.Reset();
    if (IsRunning())
        EndOpening();
    SetCanceled(false);
    SetState(State::Opening);
    StartUp();
    // StartUp may already have closed the popup. Going on would show it and replace the closing
    // sequence with the opening one.
    if (_state != State::Opening)
        return;

    SetActive(true);
    PlayOpenSound();
    ShowBlocker();
    ShowTouchBlocker();
    if (auto* const background = dynamic_cast<CustomPopupBlocker*>(_blocker)) {
        background->SetBackgroundCloseAction(*this, [this] {
            if (IsCloseButtonActive())
                Close();
        });
    }
    Run(_transition, Sequence(_visibilityUpdater->Open(*this), Do(*this, [this] { OnOpeningComplete(); })));
}

void Popup::Close(bool isForce)
{
    // Closing twice has no further effect, so a forced close does not hurry one that is already
    // under way.
    if (!IsRunning() || IsClosing())
        return;
    SetState(State::Closing);
    Run(_transition, Sequence(Do(*this,
                                 [this] {
                                     ShowTouchBlocker();
                                     OnClosingStarted();
                                     PlayCloseSound();
                                     HideBlocker();
                                 }),
                              _visibilityUpdater->Close(*this, isForce), Do(*this, [this] { FinishClosing(); })));
}

void Popup::CloseWithSound()
{
    if (_soundManager)
        _soundManager->PlaySfx(SfxText::ButtonClick);
    Close();
}

void Popup::OpenModalPopup(Popup& popup)
{
    _modalPopup = popup;
    popup._coveredPopup = this;
    // From an earlier opening it may still count as covered, even by this one, which would close the chain to a ring.
    popup._modalPopup = {};
    // The last sibling is drawn over the others.
    popup.GetNode().SetAsLastSibling();
    HideBlocker();
    popup.StartCommand();
}

void Popup::ShowBlocker()
{
    if (_blocker)
        Run(_blockerFade, _blocker->ShowPopupBlocker(_visibilityUpdater->GetOpenDuration()));
}

void Popup::HideBlocker()
{
    if (_blocker)
        _blocker->HidePopupBlocker(_visibilityUpdater->GetCloseDuration(false));
}

void Popup::OnDestroy()
{
    if (IsActiveSelf())
        Dispose();
    _openingTies.Clear();
}

void Popup::PlayOpenSound()
{
    if (_soundManager)
        _soundManager->PlaySfx(SfxText::PopupAppear, SoundVolume);
}

void Popup::OnOpeningComplete()
{
    SetState(State::Open);
    HideTouchBlocker();
    _openingCompleteAction.Invoke();
}

bool Popup::IsCloseButtonActive() const
{
    // A popup without a blocker can be closed from the start; otherwise it has to wait until the
    // blocker is no longer in process.
    return !_blocker || !_blocker->IsOnProcess();
}

void Popup::OnClosingStarted()
{
    // The covered popup gave up its blocker when this one opened. It gets it back only if it is
    // staying, not if it is closing too.
    if (_coveredPopup && _coveredPopup->IsRunning() && !_coveredPopup->IsClosing())
        _coveredPopup->ShowBlocker();
    _closingStartedAction.Invoke();
}

void Popup::PlayCloseSound()
{
    if (_soundManager)
        _soundManager->PlaySfx(SfxText::PopupDisappear, SoundVolume);
}

// As a completion callback, so that one which is added while the manager reacts waits for the next close. It renews
// itself before anybody else can add one, and so stays the first.
void Popup::ReportNextCloseFirst()
{
    SetCompleteCallback(*this, [this] {
        ReportNextCloseFirst();
        _closed.Fire();
    });
}

void Popup::EndOpening()
{
    Shutdown();
    _openingTies.Clear();
}

void Popup::FinishClosing()
{
    SetState(State::Idle);
    EndOpening();
    _lastCloseDateTime = DateTime::Now();
    SetActive(false);
    HideTouchBlocker();
    if (const Handle<Popup> covered = std::exchange(_coveredPopup, {}))
        covered->_modalPopup = {};
    // Comes last because a callback may start this popup again, and the tidying above would then
    // undo the new opening.
    RunCompleteCallbacks();
}

void Popup::SetState(State state)
{
    _state = state;
    // Opening, Open and Closing all count as running, so Close has to ask for IsClosing
    // separately.
    SetRunning(state != State::Idle);
    SetComplete(state != State::Idle);
}

} // namespace zembrolt
