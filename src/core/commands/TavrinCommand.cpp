/*
 * Moves a component command between its running and complete states.
 */
#include "core/commands/TavrinCommand.h"

namespace zembrolt {

void TavrinCommand::InitCommand(int skipLevel)
{
    SetSkipLevel(skipLevel);
    SetRunning(false);
    SetComplete(false);
    DropCompleteCallbacks();
}

void TavrinCommand::StartCommand()
{
    SetCanceled(false);
    if (IsRunning())
        return;
    SetRunning(true);
    SetComplete(false);
    Started();
}

void TavrinCommand::Complete()
{
    CompleteStep();
    Destroy();
}

void TavrinCommand::CompleteStep()
{
    // The flags change before the callbacks run, so a callback sees a finished command and can
    // start it again.
    SetRunning(false);
    SetComplete(true);
    RunCompleteCallbacks();
}

} // namespace zembrolt
