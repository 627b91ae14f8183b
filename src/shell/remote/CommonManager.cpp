/*
 * Gives the managers their shared start: a routine wrapped in a task of bool, and actions that
 * wait in a signal until the derived class calls RunQueuedActions.
 */
#include "shell/remote/CommonManager.h"

namespace zembrolt {
namespace {

Routine YieldTrueAfter(Routine routine, TaskOf<bool> result)
{
    co_await std::move(routine);
    result.Complete(true);
}

} // namespace

Tie CommonManager::CallOnInit(Action onInit)
{
    if (!_isInitialize)
        return _onInit.Listen(std::move(onInit));
    onInit();
    return {};
}

TaskOf<bool> CommonManager::StartInitialization(Routine routine)
{
    const TaskOf<bool> result;
    StartTask(*this, YieldTrueAfter(std::move(routine), result), result);
    return result;
}

TaskOf<bool> CommonManager::NothingToInitialize()
{
    const TaskOf<bool> result;
    result.Complete(false);
    return result;
}

void CommonManager::RunQueuedActions()
{
    _onInit.Fire();
    // Emptied so that a manager initialised again after Dispose does not repeat them.
    _onInit.Clear();
}

} // namespace zembrolt
