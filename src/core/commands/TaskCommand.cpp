/*
 * Waits for a task in a routine whose tie the command keeps, then completes.
 */
#include "core/commands/TaskCommand.h"

#include "core/utils/TimeoutAfterUtil.h"
#include "engine/base/Errors.h"

namespace zembrolt {

TaskCommand::TaskCommand(Task task, float timeoutDurationAsSeconds)
    : _task(std::move(task)), _timeoutDurationAsSeconds(timeoutDurationAsSeconds)
{
}

void TaskCommand::Started()
{
    Keep(StartRoutine(AwaitTask()));
}

Routine TaskCommand::AwaitTask()
{
    try {
        co_await TimeoutAfterUtil::TimeoutAfter(_task, FromSeconds(_timeoutDurationAsSeconds));
    } catch (const std::exception& error) {
        ReportUncaught(error);
    }
    // Outside the try block, so it follows a caught failure too, and an error thrown while
    // completing is not reported as the task's.
    Complete();
}

} // namespace zembrolt
