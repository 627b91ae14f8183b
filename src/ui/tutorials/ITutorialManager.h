#pragma once

#include "ui/contracts/ITutorialBaseManager.h"

namespace zembrolt {

class TutorialDataManager;

/// Moves tutorial steps between their states. Only completion is saved.
class ITutorialManager : public ITutorialBaseManager {
public:
    /// Ask CanStartStep first.
    virtual void StartStep(TutorialsStepName step) = 0;
    /// Takes it out of progress without completing it.
    virtual void PauseStep(TutorialsStepName step) = 0;
    /// Does nothing if `isStepInProgress`.
    virtual void CompleteStep(TutorialsStepName step, bool isStepInProgress = false) = 0;
    /// Forgets one completion of it.
    virtual void ResetStep(TutorialsStepName step) = 0;
    virtual void SkipStep(TutorialsStepName step) = 0;

    virtual bool CanStartHardTutorialAfterTaskComplete(std::string_view taskId) const = 0;
    virtual bool IsHardTutorial(TutorialsStepName step) const = 0;
};

class IZembroltTutorialsManager {
public:
    virtual ~IZembroltTutorialsManager() = default;

    virtual zembrolt::TutorialDataManager& TutorialDataManager() const = 0;
};

} // namespace zembrolt
