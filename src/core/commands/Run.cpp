/*
 * Ties a command to a lifetime by wrapping each start in a CommandRun. The wrapper takes a number
 * from the command's run counter, so an older run can tell that a later one has taken the command
 * over. The tie is stored before Start, so a step that cuts it reaches a run already in place.
 */
#include "core/commands/Run.h"

namespace zembrolt {

/// One start of a command, as its tie sees it.
class CommandRun final : public Tied, public Lifetime {
public:
    explicit CommandRun(CommandPtr command)
        : _command(std::move(command)), _number(_command ? ++_command->_runCount : 0)
    {
    }

    void Start()
    {
        const CommandPtr command = _command;
        if (!command)
            return;
        _hasStarted = true;
        // Registered before the start, since the command may complete within StartCommand. The
        // local copy keeps it alive while _command is let go.
        command->SetCompleteCallback(*this, [this] { const CommandPtr released = std::move(_command); });
        command->StartCommand();
    }

    void Cut() override
    {
        // Worked out before the move, because IsOver reads _command. If run 4 was followed by run
        // 5 of the same command, run 4 is over and abandons nothing.
        const bool isUnderWay = _hasStarted && !IsOver();
        if (const CommandPtr command = std::move(_command); isUnderWay)
            command->Abandon();
    }

    bool IsOver() const override
    {
        return !_command || _command->_runCount != _number || (_hasStarted && !_command->IsRunning());
    }

private:
    CommandPtr _command;
    unsigned _number;
    bool _hasStarted = false;
};

Tie Run(CommandPtr command)
{
    Tie tie;
    Run(tie, std::move(command));
    return tie;
}

void Run(Lifetime& owner, CommandPtr command)
{
    const auto run = std::make_shared<CommandRun>(std::move(command));
    owner.Keep(Tie(run));
    run->Start();
}

void Run(Tie& slot, CommandPtr command)
{
    // Making the run raises the counter before the slot lets go of its old run, so running the
    // same command again does not abandon it.
    const auto run = std::make_shared<CommandRun>(std::move(command));
    slot = Tie(run);
    run->Start();
}

} // namespace zembrolt
