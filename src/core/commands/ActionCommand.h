#pragma once

#include "core/commands/Command.h"

namespace zembrolt {

/// Runs an action, if it has one, and completes at once.
class ActionCommand : public Command {
public:
    explicit ActionCommand(Action action = {}) : _action(std::move(action)) {}

protected:
    void Started() override;

private:
    Action _action;
};

/// An ActionCommand that can also be completed from outside.
class ManualCommand : public ActionCommand {
public:
    using ActionCommand::ActionCommand;

    void ForceComplete() { Complete(); }
};

/// Runs an action and then waits for its owner to call Complete.
class DummyCommand : public Command {
public:
    explicit DummyCommand(Action action = {}) : _action(std::move(action)) {}

protected:
    void Started() override;

private:
    Action _action;
};

} // namespace zembrolt
