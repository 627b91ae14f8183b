/*
 * Runs a set of commands side by side. Each child leaves the list when it finishes, and the group
 * completes when the list becomes empty. A child can finish, or end the group, in the middle of a
 * loop, so the loops that start or skip children walk a copy and test a life token before each
 * one.
 */
#include "core/commands/ParallelCommandGroup.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace zembrolt {

ParallelCommandGroup& ParallelCommandGroup::AddCommand(CommandPtr command)
{
    if (!command) {
        Log::Warning("Command you truing to add is null");
        return *this;
    }
    command->TryActivateSkip(SkipLevel());
    _commands.push_back(std::move(command));
    return *this;
}

ParallelCommandGroup& ParallelCommandGroup::AddCommand(const std::vector<CommandPtr>& commands)
{
    for (const CommandPtr& command : commands)
        AddCommand(command);
    return *this;
}

bool ParallelCommandGroup::TrySkip(int skipLevel, bool isForce)
{
    for (const CommandPtr& command : _commands)
        command->TryActivateSkip(SkipLevel());
    if (!Command::TrySkip(skipLevel, isForce))
        return false;

    // Skipping the last child can complete the group and release it, so it holds itself until the
    // loop is done.
    const auto self = KeepAlive();
    const LifeToken life = Token();
    for (const CommandPtr& command : GetAllCommands()) {
        if (life.IsAlive())
            command->TrySkip(skipLevel, isForce);
    }
    return true;
}

void ParallelCommandGroup::Started()
{
    if (_commands.empty()) {
        Complete();
        return;
    }
    const LifeToken life = Token();
    for (const CommandPtr& command : GetAllCommands()) {
        if (!life.IsAlive())
            return;
        command->TryActivateSkip(SkipLevel());
        const auto onComplete = [this, child = command.get()] { OnCommandComplete(child); };
        // True means the child has already finished, so its completion is handled here. Children
        // not yet started are still listed, which keeps the group from completing early.
        if (StartChild(command, onComplete))
            onComplete();
    }
}

void ParallelCommandGroup::OnAbandoned()
{
    // The list is emptied first, so a completion that arrives during the abandoning finds nothing
    // and cannot complete the group.
    for (CommandPtr& command : std::exchange(_commands, {}))
        AbandonChild(command);
}

void ParallelCommandGroup::OnCommandComplete(const ICommand* command)
{
    const auto found = std::ranges::find(_commands, command, &CommandPtr::get);
    if (found == _commands.end())
        return;
    // Held until the return, so erasing the entry cannot destroy the child inside its own
    // completion.
    const CommandPtr finished = std::move(*found);
    _commands.erase(found);
    if (_commands.empty())
        Complete();
}

} // namespace zembrolt
