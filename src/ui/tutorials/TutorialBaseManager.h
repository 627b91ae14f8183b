/*
 * Answers what may start now, what is running and what is done, from one set in memory and the
 * saved list. The order of calls is CanStartStep, then StartStep, then PauseStep or CompleteStep;
 * the set itself would accept several steps at once. On its own the class knows no hard tutorials,
 * and a derived class names them by overriding two protected methods.
 */
#pragma once

#include "core/commands/ICommand.h"
#include "ui/tutorials/ITutorialManager.h"
#include "ui/tutorials/TutorialDataManager.h"

#include <set>

namespace zembrolt {

/// Keeps which steps are complete, in the save, and which are in progress, in memory. So a step that the end of the
/// program cut short can start again.
class TutorialBaseManager : public ITutorialManager, public Lifetime {
public:
    explicit TutorialBaseManager(TutorialDataManager& dataManager) : _dataManager(dataManager) {}

    void StartStep(TutorialsStepName step) override;
    void PauseStep(TutorialsStepName step) override;
    void CompleteStep(TutorialsStepName step, bool isStepInProgress = false) override;
    // Touches only the save: no event is raised here, and a step completed twice still counts as
    // complete after one reset.
    void ResetStep(TutorialsStepName step) override { _dataManager.RemoveTutorialStep(step); }
    void SkipStep(TutorialsStepName step) override { CompleteStep(step); }
    CommandPtr CompleteStepCommand(TutorialsStepName step, bool isStepInProgress = false);

    ISafeAction<TutorialsStepName>& OnTutorialStepComplete() const override { return _onTutorialStepComplete; }
    ISafeAction<>& OnTutorialProgressStateChanged() const override { return _onTutorialProgressStateChanged; }

    bool CanStartHardTutorialAfterTaskComplete(std::string_view taskId) const override;
    bool IsHardTutorial(TutorialsStepName step) const override;
    bool IsInHardTutorial() const override { return IsStepFromListInProgress(HardTutorialsList()); }
    bool IsStepComplete(TutorialsStepName step) const override;
    bool CanStartStep(TutorialsStepName step) const override { return !IsAnyStepInProgress() && !IsStepComplete(step); }
    // Unlike CanStartStep, it stays true for a step that is itself running.
    bool IsStepAvailable(TutorialsStepName step) const { return CanStartStep(step) || IsStepInProgress(step); }
    bool IsStepInProgress(TutorialsStepName step) const override { return _stepsInProgress.contains(step); }
    bool IsStepFromListInProgress(const std::vector<TutorialsStepName>& steps) const override;
    bool IsAnyStepInProgress() const override { return !_stepsInProgress.empty(); }
    bool IsAnyStepInProgressExcept(TutorialsStepName step) const override;

protected:
    virtual std::vector<TutorialsStepName> HardTutorialsList() const { return {}; }
    // Consulted for hard steps that are not yet complete; with this default no task leads into a
    // hard tutorial.
    virtual bool IsTutorialCanStart(TutorialsStepName /*step*/, std::string_view /*taskId*/) const { return false; }

    TutorialDataManager& _dataManager;

private:
    std::set<TutorialsStepName> _stepsInProgress;
    SafeAction<TutorialsStepName> _onTutorialStepComplete;
    SafeAction<> _onTutorialProgressStateChanged;
};

} // namespace zembrolt
