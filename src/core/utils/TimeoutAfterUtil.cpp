/*
 * Polls a task once per frame against a real-time limit; the task is checked before the clock, so
 * one already done never times out.
 */
#include "core/utils/TimeoutAfterUtil.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace zembrolt {

Routine TimeoutAfterUtil::TimeoutAfter(Task task, TimeSpan timeout)
{
    const double start = Time::RealNow();
    while (!task.IsDone()) {
        if (FromSeconds(Time::RealNow() - start) >= timeout) {
            Log::Warning("The operation has timed out.");
            co_return;
        }
        co_await NextFrame{};
    }
    task.ThrowIfFaulted();
}

} // namespace zembrolt
