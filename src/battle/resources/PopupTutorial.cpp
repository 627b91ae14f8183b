/*
 * Builds tutorial commands that a popup strings together into one flow, and runs that flow. The
 * usual order is a start command, then explanations or taps, then the complete command. Start and
 * complete keep a note of the step in progress, and Stop uses it to pause a lesson that was cut
 * short. Init must come before the rest, as it supplies the manager and the step controller.
 */
#include "battle/resources/PopupTutorial.h"

#include "core/commands/Commands.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(PopupTutorial);

void PopupTutorial::Init(ITutorialManager& tutorialManager, const CurrentTutorialStepController& stepController)
{
    _tutorialManager = &tutorialManager;
    _stepController = stepController.Value();
    _hintBanner->Init(tutorialManager);
    // Clears what an earlier opening may have left. It comes last because Stop may need the
    // manager set above.
    Stop();
}

void PopupTutorial::Play(CommandPtr flow)
{
    if (_stepController)
        _flow = Run(std::move(flow));
}

void PopupTutorial::Stop()
{
    // The flow goes first, so that none of its later commands can bring back the hint or the
    // button hidden below.
    _flow.Reset();
    _hintBanner->HideHint();
    _introTutorialButton->SetActive(false);
    // Left in progress, it would keep every other step from starting.
    if (const auto step = std::exchange(_stepInProgress, std::nullopt))
        _tutorialManager->PauseStep(*step);
}

CommandPtr PopupTutorial::GetStartCommand(TutorialsStepName step)
{
    return Do(*this, [this, step] {
        // Noted down before the manager is told, so that Stop can pause the step from its very
        // start.
        _stepInProgress = step;
        _tutorialManager->StartStep(step);
    });
}

CommandPtr PopupTutorial::GetExplainCommand(TutorialsStepName step, std::string hintKey, Node& hintPlace, Image& area)
{
    // The key and step are copied, but the place and the area are held by reference and must live
    // as long as the command. Deferring the whole lambda turns the full-screen button on only when
    // this explanation's turn comes, not while the flow is being put together.
    const auto explain = [=, this, &hintPlace, &area] {
        _introTutorialButton->SetActive(true);
        return GetHintedStep(step, hintKey, hintPlace,
                             {.Button = _introTutorialButton,
                              .YShiftRatio = 0,
                              .XShiftRatio = 0,
                              .Angle = 60,
                              .IsBlocker = true,
                              .BlockerHoleTemplate = area,
                              .IsHandNeeded = false});
    };
    return Sequence(Defer(*this, explain), Do(*this, [this] { _introTutorialButton->SetActive(false); }));
}

CommandPtr PopupTutorial::GetTapCommand(TutorialsStepName step, std::string hintKey, Node& hintPlace, Button& button,
                                        float handDelay)
{
    const auto pointAtButton = [=, this, &hintPlace, &button] {
        return GetHintedStep(step, hintKey, hintPlace,
                             {.Button = button,
                              .YShiftRatio = -1.5f,
                              .XShiftRatio = 0.5f,
                              .Angle = 90,
                              .IsBlocker = true,
                              .Delay = handDelay});
    };
    // The button is tested when the flow gets here, so earlier commands may still change whether
    // it can be pressed.
    return If(
        *this, [&button] { return button.CanBePressed(); }, pointAtButton);
}

CommandPtr PopupTutorial::GetCompleteCommand(TutorialsStepName step)
{
    return Do(*this, [this, step] {
        // Forgotten before completion, so that a later Stop does not pause a step that is already
        // done.
        _stepInProgress.reset();
        _hintBanner->HideHint();
        _tutorialManager->CompleteStep(step);
    });
}

void PopupTutorial::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _hintBanner = Require<TutorialHintBanner>("hintBanner");
    _introTutorialButton = Require<Button>("introTutorialButton");
}

CommandPtr PopupTutorial::GetHintedStep(TutorialsStepName step, const std::string& hintKey, const Node& hintPlace,
                                        ButtonTapTutorialData data)
{
    // Play checked the controller only at the start, and the handle may have emptied since. An
    // empty command is returned then, with no hint shown.
    if (!_stepController)
        return Do();
    _hintBanner->GetNode().SetWorldPosition(hintPlace.WorldPosition());
    return Parallel(_hintBanner->ShowHint(step, hintKey, TutorialHintBannerPosition::Custom),
                    _stepController->StartButtonTapTutorialStep(std::move(data)));
}

} // namespace zembrolt
