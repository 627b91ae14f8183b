#pragma once

#include "core/commands/Command.h"

namespace zembrolt {

/// Starts its commands together, in the order added, and completes when all of them have. A command that is already
/// complete is started again. Add them before the start.
class ParallelCommandGroup : public Command {
public:
    explicit ParallelCommandGroup(int skipLevel = 0) : Command(skipLevel) {}

    /// Null is left out, with a warning.
    ParallelCommandGroup& AddCommand(CommandPtr command);
    ParallelCommandGroup& AddCommand(const std::vector<CommandPtr>& commands);
    /// Those that have not finished.
    std::vector<CommandPtr> GetAllCommands() const { return _commands; }

    bool TrySkip(int skipLevel = 1, bool isForce = false) override;

protected:
    void Started() override;
    void OnAbandoned() override;

private:
    void OnCommandComplete(const ICommand* command);

    std::vector<CommandPtr> _commands;
};

} // namespace zembrolt
