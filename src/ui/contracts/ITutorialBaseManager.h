#pragma once

#include "core/observables/SafeAction.h"
#include "ui/contracts/TutorialsStepName.h"

namespace zembrolt {

/// What may be asked about the state of the tutorial.
class ITutorialBaseManager {
public:
    virtual ~ITutorialBaseManager() = default;

    virtual ISafeAction<TutorialsStepName>& OnTutorialStepComplete() const = 0;
    virtual ISafeAction<>& OnTutorialProgressStateChanged() const = 0;

    /// Whether a step that takes over the screen is in progress.
    virtual bool IsInHardTutorial() const = 0;
    virtual bool IsStepComplete(TutorialsStepName step) const = 0;
    /// The step is not complete, and no step at all is in progress.
    virtual bool CanStartStep(TutorialsStepName step) const = 0;
    virtual bool IsStepInProgress(TutorialsStepName step) const = 0;
    virtual bool IsStepFromListInProgress(const std::vector<TutorialsStepName>& steps) const = 0;
    virtual bool IsAnyStepInProgress() const = 0;
    virtual bool IsAnyStepInProgressExcept(TutorialsStepName step) const = 0;
};

} // namespace zembrolt
