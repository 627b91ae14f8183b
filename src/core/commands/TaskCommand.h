#pragma once

#include "core/commands/Command.h"

namespace zembrolt {

/// Waits for a task, for no longer than a limit in real seconds. However the wait ends, the command completes: a
/// time-out is logged as a warning and a failure as an error.
class TaskCommand : public Command {
public:
    static constexpr float DefaultTimeoutSeconds = 600;

    explicit TaskCommand(Task task, float timeoutDurationAsSeconds = DefaultTimeoutSeconds);

protected:
    void Started() override;

private:
    Routine AwaitTask();

    Task _task;
    float _timeoutDurationAsSeconds;
};

} // namespace zembrolt
