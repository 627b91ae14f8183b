/*
 * Moves steps in and out of a set held in memory, writes completions through the data manager, and
 * tells listeners of starts, pauses and completions. Queries read the same two places: the set for
 * progress, the saved names for completion. The hard tutorial checks go over the list that
 * HardTutorialsList returns.
 */
#include "ui/tutorials/TutorialBaseManager.h"

#include "core/commands/Commands.h"

#include <algorithm>

namespace zembrolt {

void TutorialBaseManager::StartStep(TutorialsStepName step)
{
    // The insertion reports whether the step was new, so starting a step that is already in
    // progress tells nobody.
    if (_stepsInProgress.insert(step).second)
        _onTutorialProgressStateChanged.Invoke();
}

void TutorialBaseManager::PauseStep(TutorialsStepName step)
{
    _stepsInProgress.erase(step);
    _onTutorialProgressStateChanged.Invoke();
}

void TutorialBaseManager::CompleteStep(TutorialsStepName step, bool isStepInProgress)
{
    if (isStepInProgress)
        return;
    _stepsInProgress.erase(step);
    _dataManager.AddCompletedTutorialStep(step);
    // Listeners come last, so that they find the step out of progress and already among the
    // completed ones.
    _onTutorialStepComplete.Invoke(step);
    _onTutorialProgressStateChanged.Invoke();
}

CommandPtr TutorialBaseManager::CompleteStepCommand(TutorialsStepName step, bool isStepInProgress)
{
    return Do(*this, [this, step, isStepInProgress] { CompleteStep(step, isStepInProgress); });
}

bool TutorialBaseManager::CanStartHardTutorialAfterTaskComplete(std::string_view taskId) const
{
    return std::ranges::any_of(HardTutorialsList(), [&](TutorialsStepName step) {
        return !IsStepComplete(step) && IsTutorialCanStart(step, taskId);
    });
}

bool TutorialBaseManager::IsHardTutorial(TutorialsStepName step) const
{
    return std::ranges::count(HardTutorialsList(), step) > 0;
}

bool TutorialBaseManager::IsStepComplete(TutorialsStepName step) const
{
    return std::ranges::count(_dataManager.Data().CompletedSteps, EnumName(step)) > 0;
}

bool TutorialBaseManager::IsStepFromListInProgress(const std::vector<TutorialsStepName>& steps) const
{
    return std::ranges::any_of(steps, [this](TutorialsStepName step) { return IsStepInProgress(step); });
}

bool TutorialBaseManager::IsAnyStepInProgressExcept(TutorialsStepName step) const
{
    // The count is 1 or 0: with only this step in progress 1 > 1 is false, and with one more 2 > 1
    // is true.
    return _stepsInProgress.size() > _stepsInProgress.count(step);
}

} // namespace zembrolt
