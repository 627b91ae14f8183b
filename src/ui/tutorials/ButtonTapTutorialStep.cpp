/*
 * Leads the player to tap a button, either the real one or a copy lifted above a dimmer. The phase
 * moves from Built through Teaching and Completing to Over, and giving up or being abandoned jumps
 * straight to Over. While teaching, a listener counts taps, one flow shows the hand after the
 * delay, and a watch ends the step when the button goes out of reach. The turn number taken at the
 * start tells whether the shared layer is still this step's to change.
 */
#include "ui/tutorials/ButtonTapTutorialStep.h"

#include "core/commands/Commands.h"
#include "engine/base/Errors.h"
#include "engine/toolkit/LayoutGroup.h"
#include "ui/tutorials/TutorialButtonItem.h"
#include "ui/tutorials/UiElementsContainer.h"

namespace zembrolt {

ButtonTapTutorialStep::ButtonTapTutorialStep(ButtonTapTutorialData data, TutorialContainer& container, Camera* camera,
                                             bool canSkip, Action callback)
    : TutorialStepCommand(container.Hand()), _data(std::move(data)), _container(container), _camera(camera),
      _callback(std::move(callback)), _tapCount(_data.TapCount), _canSkip(canSkip)
{
    HideHand();
}

void ButtonTapTutorialStep::CompleteTutorial()
{
    if (_phase >= Phase::Completing)
        return;
    const auto self = KeepAlive();
    _phase = Phase::Completing;
    // Dropping the listener keeps further taps from counting. It also releases the real button,
    // after which IsWithinReach judges it by CanBePressed.
    StopTeaching();
    // The tap takes effect in its own frame, and the hand fades meanwhile.
    if (_data.IsHandNeeded && HasLayer())
        Hand->HideHand();
    // This replaces the teaching flow. A step completed before it started has no copy, so it goes
    // straight to Finish.
    Run(_flow,
        SkippableSequence(1, Defer(*this, [this] { return GetLowerCloneCommand(); }), Do(*this, [this] { Finish(); })));
}

void ButtonTapTutorialStep::Dispose()
{
    // A copy goes on listening, since nothing else would take the dimmer away.
    if (!_data.IsBlocker)
        _tapListener.Reset();
}

void ButtonTapTutorialStep::StartTutorial()
{
    // A step that ended before it was started reports completion now, and the next check keeps it
    // from teaching.
    if (_phase == Phase::Over)
        Complete();
    if (_phase != Phase::Built)
        return;

    _phase = Phase::Teaching;
    // The turn must be taken before IsWithinReach, which fails without one.
    if (_container)
        _turn = _container->BeginTurn();
    if (!IsWithinReach()) {
        GiveUp();
        return;
    }

    if (_data.IsBlocker) {
        ShowDimmer();
        LiftButtonClone();
    } else {
        ListenToRealButton();
    }
    _watch = StartRoutine(WatchButton());
    // The real button is released only after the hand's turn to show: with a Delay of 0.5 it
    // ignores taps for half a second. A copy is not held back this way.
    Run(_flow, SkippableSequence(_canSkip ? 1 : 0, Delay(_data.Delay), Do(*this, [this] { PointAtTarget(); }),
                                 Do(*this, [this] { EnableRealButton(); })));
}

void ButtonTapTutorialStep::OnAbandoned()
{
    // An abandoned step ends without Complete or the callback. Setting Over first makes a second
    // call do nothing.
    if (std::exchange(_phase, Phase::Over) == Phase::Over)
        return;
    StopTeaching();
    ClearLayer();
}

void ButtonTapTutorialStep::ShowDimmer()
{
    if (!_data.ShowBlockerAnimation) {
        OnShowComplete();
        return;
    }
    Run(_dimming,
        Sequence(_container->TutorialBlocker().ShowTutorialBlocker(_data.BlockerHoleTemplate.Get(), _camera.Get()),
                 Do(*this, [this] { OnShowComplete(); })));
}

void ButtonTapTutorialStep::OnShowComplete()
{
    if (_data.TutorialHintBannerData && HasLayer())
        _container->TutorialBlocker().ShowHint(*_data.TutorialHintBannerData);
}

void ButtonTapTutorialStep::LiftButtonClone()
{
    Node& target = _data.Button->GetNode();
    // The copy is taken from a layout that is up to date, not from one still waiting to be
    // arranged. The target must have a parent.
    RebuildLayout(*target.Parent());
    SetButtonClone(target.Clone(_container->ButtonsContainer()));
}

void ButtonTapTutorialStep::SetButtonClone(Node& clone)
{
    const std::optional<Vec2> size = _data.Size == Vec2(0) ? std::nullopt : std::optional(_data.Size);
    clone.SetName(_data.Button->DriveName());
    clone.Add<TutorialButtonItem>().Init(_camera.Get(), _data.Button->GetNode(), size);
    _buttonClone = clone.Require<Button>();
    _tapListener = _buttonClone->AddListener([this] { OnButtonClick(); });
}

void ButtonTapTutorialStep::ListenToRealButton()
{
    _tapListener = _data.Button->AddListener([this] { OnButtonClick(); });
    // The flag records that this step switched the button off, so that EnableRealButton undoes it
    // just once and leaves other buttons alone.
    _data.Button->SetInteractable(false);
    _holdsRealButton = true;
}

void ButtonTapTutorialStep::PointAtTarget()
{
    // The button or the layer may have been lost during the delay.
    if (!_data.IsHandNeeded || !IsWithinReach())
        return;
    const bool isAtHole = _data.IsArrowInsteadOfHand && _data.BlockerHoleTemplate;
    Node& target = isAtHole ? _data.BlockerHoleTemplate->GetNode() : _data.Button->GetNode();
    ShowHand();
    Hand->SetUpFollowTarget(target, _camera.Get(), _data.IsArrowInsteadOfHand);
    Hand->StartTap(target.WorldPosition(), _data.YShiftRatio, _data.XShiftRatio, _data.Angle, _data.IsWorldSpace,
                   _data.StartFromCenter);
}

void ButtonTapTutorialStep::EnableRealButton()
{
    if (std::exchange(_holdsRealButton, false) && _data.Button)
        _data.Button->SetInteractable(true);
}

void ButtonTapTutorialStep::OnButtonClick()
{
    // A TapCount of 3 goes 2, 1, 0 and completes on the third tap. A count of 0 or less completes
    // on the first.
    if (--_tapCount <= 0)
        CompleteTutorial();
}

bool ButtonTapTutorialStep::HasLayer() const
{
    // A turn of 0 means that the step never began one. Once the container is on another turn, this
    // step must leave the layer alone.
    return _turn != 0 && _container && _container->IsTurn(_turn);
}

bool ButtonTapTutorialStep::IsWithinReach() const
{
    if (!HasLayer() || !_data.Button)
        return false;
    // While this step holds the button non-interactable, asking whether it can be pressed would
    // make the step give up on its own doing.
    return _holdsRealButton ? _data.Button->IsActiveAndEnabled() : _data.Button->CanBePressed();
}

Routine ButtonTapTutorialStep::WatchButton()
{
    while (IsWithinReach())
        co_await NextFrame{};
    GiveUp();
}

void ButtonTapTutorialStep::GiveUp()
{
    // Set before Finish, which runs Complete and the callback. Giving up still calls both, so
    // whatever waits for the step goes on.
    _hasGivenUp = true;
    StopTeaching();
    ClearLayer();
    Finish();
}

CommandPtr ButtonTapTutorialStep::GetLowerCloneCommand()
{
    // Without a copy the player tapped the real button, whose own action has run, so it must not
    // be invoked again.
    if (!_buttonClone)
        return Do();
    DestroyClone();
    // Checked again because the button or the turn may have been lost since the tap. The real
    // action is then left out, but the step still finishes.
    _hasGivenUp = !IsWithinReach();
    if (_hasGivenUp)
        return Do(*this, [this] { ClearLayer(); });

    // A dimmer that lingers would otherwise keep its hint.
    if (!_data.HideImmediately && _container->TutorialBlocker().HintBanner().IsActiveSelf())
        _container->TutorialBlocker().HideHint();

    // The dimmer starts to hide first, so that a step which the action starts on this layer takes over from it.
    return Parallel(_container->TutorialBlocker().HideTutorialBlocker(_data.HideImmediately),
                    Do(Unowned, [button = _data.Button] { RunGuarded([&button] { button->InvokeClick(); }); }));
}

void ButtonTapTutorialStep::DestroyClone()
{
    // The handle is emptied first, so a repeated call finds nothing. Deactivating the copy hides
    // it without relying on when Destroy takes effect.
    if (const Handle<Button> clone = std::exchange(_buttonClone, {})) {
        clone->SetActive(false);
        clone->GetNode().Destroy();
    }
}

void ButtonTapTutorialStep::StopTeaching()
{
    _tapListener.Reset();
    _dimming.Reset();
    _flow.Reset();
    _watch.Reset();
    EnableRealButton();
}

void ButtonTapTutorialStep::ClearLayer()
{
    DestroyClone();
    if (HasLayer())
        _container->ResetTutorialContainer();
}

void ButtonTapTutorialStep::Finish()
{
    // Complete may make the last owner let go of the step, and _callback is still read after it.
    // The phase is Over by then, so a call back into CompleteTutorial returns at once.
    const auto self = KeepAlive();
    _phase = Phase::Over;
    Complete();
    if (_callback)
        _callback();
}

} // namespace zembrolt
