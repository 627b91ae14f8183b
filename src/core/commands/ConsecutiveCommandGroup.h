#pragma once

#include "core/commands/Command.h"

#include <deque>

namespace zembrolt {

enum class CommandCompileType {
    /// The command itself is queued.
    Default,
    /// A CommandHolderCommand that gives the command is queued in its place.
    Holder,
};

/// Runs its commands one after another, passing over any that is already complete when its turn comes. It is a
/// queue: commands may be added while it runs, each leaves when it has finished, and a group that ran dry can be
/// filled and started again. When canceled it lets the running command finish and starts no other.
///
/// Complete leaves the queue as it is, and the group goes on with it for as long as somebody holds the group.
class ConsecutiveCommandGroup : public Command {
public:
    explicit ConsecutiveCommandGroup(int skipLevel = 0) : Command(skipLevel) {}

    /// Null is ignored.
    ConsecutiveCommandGroup& AddCommand(CommandPtr command,
                                        CommandCompileType commandCompileType = CommandCompileType::Default);
    ConsecutiveCommandGroup& AddCommand(const std::vector<CommandPtr>& commands,
                                        CommandCompileType commandCompileType = CommandCompileType::Default);
    ConsecutiveCommandGroup& Clear();
    /// Cancels the head of the queue and runs this command in its place.
    void TryReplaceCurrentCommand(CommandPtr command);

    /// The head of the queue: the running command, the next to run, or null.
    CommandPtr GetCurrentCommand() const { return _commands.empty() ? nullptr : _commands.front(); }
    /// Head first, the running command included.
    std::vector<CommandPtr> GetAllCommands() const { return {_commands.begin(), _commands.end()}; }
    bool HasAnyCommand() const { return !_commands.empty(); }

    bool TrySkip(int skipLevel = 1, bool isForce = false) override;

protected:
    void Started() override;
    void OnAbandoned() override;

private:
    void RaiseLevels();
    void RunQueue();
    bool TryFinishTurn(unsigned turn);

    std::deque<CommandPtr> _commands;
    CommandPtr _currentCommand;
    /// Replaced commands that still run to their ends.
    std::vector<CommandPtr> _replacedCommands;
    /// Counts the commands started, so that one that was replaced cannot move the queue.
    unsigned _turn = 0;
};

} // namespace zembrolt
