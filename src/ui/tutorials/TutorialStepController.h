#pragma once

#include "core/observables/UpdatingValue.h"
#include "ui/tutorials/ButtonTapTutorialStep.h"
#include "ui/tutorials/ITutorialManager.h"

namespace zembrolt {

class ICameraController;
class IPopupManager;
class UiElementsContainer;

/// One location's way to put tutorial steps on the screen and to report them to the tutorial manager.
class TutorialStepBaseController : public Lifetime {
public:
    virtual ~TutorialStepBaseController() = default;

    /// Builds a step for the caller's flow to start. Building hides the layer's hand.
    std::shared_ptr<ButtonTapTutorialStep> StartButtonTapTutorialStep(ButtonTapTutorialData data, bool canSkip = false);
    /// Completes the step that was built last, unless it is over.
    void CompleteButtonTapTutorialStep();

    void StartStep(TutorialsStepName step);
    /// A sub-step leaves the step in progress.
    void CompleteStep(TutorialsStepName step, bool isSubStep = false);
    void SkipCurrentTutorialStep();
    void CompleteAllTutorials();

    std::optional<TutorialsStepName> CurrentTutorialStepName() const { return _currentTutorialStepName; }
    bool IsInitialized() const { return _isInitialized; }
    virtual void Dispose();

    /// Set by whoever starts a step.
    UpdatingValue<std::shared_ptr<TutorialStepCommand>> CurrentTutorialStep;

protected:
    TutorialStepBaseController(ICameraController& cameraController, ITutorialManager& tutorialManager,
                               IPopupManager& popupManager, UiElementsContainer& uiElementsContainer);

    ICameraController& _cameraController;
    ITutorialManager& _tutorialManager;
    IPopupManager& _popupManager;
    UiElementsContainer& _uiElementsContainer;

private:
    std::optional<TutorialsStepName> _currentTutorialStepName;
    std::weak_ptr<ButtonTapTutorialStep> _buttonTapTutorialStep;
    bool _isInitialized = true;
};

/// A step controller that also readies the hint banners of both tutorial layers.
class TutorialStepController : public TutorialStepBaseController {
public:
    TutorialStepController(ICameraController& cameraController, ITutorialManager& tutorialManager,
                           IPopupManager& popupManager, UiElementsContainer& uiElementsContainer);
};

/// The shared value in which each location publishes its controller.
using CurrentTutorialStepController = UpdatingValue<Handle<TutorialStepBaseController>>;

} // namespace zembrolt
