/*
 * Builds button-tap steps on one of two layers and passes starts, completions and skips on to the
 * tutorial manager. Two records run side by side: the name of the step in progress, which
 * StartStep sets, and CurrentTutorialStep, the command on the screen, which callers set. A
 * completion clears both, and so does a skip when a name is set.
 */
#include "ui/tutorials/TutorialStepController.h"

#include "ui/camera/ICameraController.h"
#include "ui/tutorials/UiElementsContainer.h"

namespace zembrolt {

// Keeps references only, so all four objects must outlive the controller.
TutorialStepBaseController::TutorialStepBaseController(ICameraController& cameraController,
                                                       ITutorialManager& tutorialManager, IPopupManager& popupManager,
                                                       UiElementsContainer& uiElementsContainer)
    : _cameraController(cameraController), _tutorialManager(tutorialManager), _popupManager(popupManager),
      _uiElementsContainer(uiElementsContainer)
{
}

std::shared_ptr<ButtonTapTutorialStep>
TutorialStepBaseController::StartButtonTapTutorialStep(ButtonTapTutorialData data, bool canSkip)
{
    TutorialContainer& layer =
        data.IsUnderPopups ? _uiElementsContainer.ContainerUnderPopups() : _uiElementsContainer.ContainerOverPopups();
    auto step =
        std::make_shared<ButtonTapTutorialStep>(std::move(data), layer, &_cameraController.GetCamera(), canSkip);
    // Held weakly, so this record does not keep the step alive; once its owners let go,
    // CompleteButtonTapTutorialStep does nothing.
    _buttonTapTutorialStep = step;
    return step;
}

void TutorialStepBaseController::CompleteButtonTapTutorialStep()
{
    if (const auto step = _buttonTapTutorialStep.lock())
        step->CompleteTutorial();
}

void TutorialStepBaseController::StartStep(TutorialsStepName step)
{
    _currentTutorialStepName = step;
    _tutorialManager.StartStep(step);
}

void TutorialStepBaseController::CompleteStep(TutorialsStepName step, bool isSubStep)
{
    // Both records are cleared before the manager is told. If it answers by starting another step,
    // the new name survives.
    _currentTutorialStepName.reset();
    CurrentTutorialStep.SetValue(nullptr);
    _tutorialManager.CompleteStep(step, isSubStep);
}

void TutorialStepBaseController::SkipCurrentTutorialStep()
{
    // Without a name there is nothing to report, and a command on the screen is left alone.
    if (!_currentTutorialStepName)
        return;
    _tutorialManager.SkipStep(*_currentTutorialStepName);
    _currentTutorialStepName.reset();
    // The local copy keeps the command alive while it completes, even if a listener replaces the
    // value meanwhile.
    if (const auto step = CurrentTutorialStep.Value())
        step->CompleteTutorial();
    CurrentTutorialStep.SetValue(nullptr);
}

void TutorialStepBaseController::CompleteAllTutorials()
{
    // The manager gets a completion, not a skip, for each member of the enum, started or not.
    for (const TutorialsStepName step : EnumMembers<TutorialsStepName>())
        CompleteStep(step);
}

void TutorialStepBaseController::Dispose()
{
    // Nothing sets this back to true, so a disposed controller stays that way.
    _isInitialized = false;
    if (const auto step = CurrentTutorialStep.Value())
        step->Dispose();
}

TutorialStepController::TutorialStepController(ICameraController& cameraController, ITutorialManager& tutorialManager,
                                               IPopupManager& popupManager, UiElementsContainer& uiElementsContainer)
    : TutorialStepBaseController(cameraController, tutorialManager, popupManager, uiElementsContainer)
{
    // Both layers must have loaded by now, since TutorialBlocker() dereferences a pointer that
    // Load sets.
    uiElementsContainer.ContainerUnderPopups().TutorialBlocker().Init(tutorialManager);
    uiElementsContainer.ContainerOverPopups().TutorialBlocker().Init(tutorialManager);
}

} // namespace zembrolt
