#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Task.h"

namespace zembrolt {

class TimeoutAfterUtil {
public:
    /// Ends as the task does, throwing its error if it failed. If the limit, in real time, passes first, it logs a
    /// warning and ends normally, and the task goes on unobserved.
    static Routine TimeoutAfter(Task task, TimeSpan timeout);
};

} // namespace zembrolt
