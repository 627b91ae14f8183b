/*
 * Keeps the skip test, and the tasks and callbacks that a subclass releases on completion.
 */
#include "core/commands/CommandBase.h"

#include "core/utils/RandomIdGeneratorUtil.h"

#include <algorithm>

namespace zembrolt {

const std::string& CommandBase::ID() const
{
    if (_id.empty())
        _id = RandomIdGeneratorUtil::GetRandomId();
    return _id;
}

Task CommandBase::StartCommandAsTask()
{
    // Listed before the start, so that a command that completes at once finds it.
    const Task task = _tasks.emplace_back();
    try {
        StartCommand();
    } catch (...) {
        task.Fail(std::current_exception());
    }
    return task;
}

void CommandBase::AddCompleteCallback(LifeToken owner, CompleteCallback callback)
{
    _completeCallbacks.push_back({std::move(owner), std::move(callback)});
}

void CommandBase::TryActivateSkip(int skipLevel)
{
    _skipLevel = std::max(_skipLevel, skipLevel);
}

bool CommandBase::TrySkip(int skipLevel, bool isForce)
{
    // At level 3 a skip of 2 is refused and 3 accepted; a forced 1 is accepted and becomes the
    // level. A negative level refuses even force.
    if (IsComplete() || _skipLevel < 0 || (!isForce && skipLevel < _skipLevel))
        return false;
    if (isForce)
        _skipLevel = skipLevel;
    _isSkipped = true;
    _skippedLevel = skipLevel;
    return true;
}

void CommandBase::RunCompleteCallbacks()
{
    for (const Task& task : std::exchange(_tasks, {}))
        task.Complete();
    // The list is taken out first, so callbacks added meanwhile wait for the next completion.
    for (const OwnedCallback& callback : std::exchange(_completeCallbacks, {})) {
        if (callback.Owner.IsAlive() && callback.Call)
            callback.Call(*this);
    }
}

void CommandBase::DropCompleteCallbacks()
{
    const std::vector<OwnedCallback> dropped = std::exchange(_completeCallbacks, {});
}

} // namespace zembrolt
