/*
 * Lets commands wait on something outside them by hooking a callback that calls Complete, either
 * on another command or on a button.
 */
#include "core/commands/AwaiterCommands.h"

#include "core/commands/Run.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

void ManualStarterCommand::StartWrappedCommand()
{
    _canStartWrappedCommand = true;
    if (!IsRunning())
        return;
    // Set before the run, so that a command that completes at once is still noticed.
    _command->SetCompleteCallback(*this, [this] { Complete(); });
    Run(*this, _command);
}

void ManualStarterCommand::Started()
{
    if (_canStartWrappedCommand)
        StartWrappedCommand();
}

void AutoStartCommandCompleteAwaiter::Started()
{
    _commandGetter()->SetCompleteCallback(*this, [this] { Complete(); });
}

ButtonTapAwaiterCommand::ButtonTapAwaiterCommand(Button& targetButton) : _targetButton(targetButton) {}

bool ButtonTapAwaiterCommand::TrySkip(int skipLevel, bool isForce)
{
    if (!Command::TrySkip(skipLevel, isForce))
        return false;
    Finish();
    return true;
}

void ButtonTapAwaiterCommand::Started()
{
    if (_targetButton)
        _click = _targetButton->AddListener([this] { Finish(); });
}

void ButtonTapAwaiterCommand::Finish()
{
    // The reset comes first because Complete may restart this command, whose new listener must
    // stay.
    _click.Reset();
    Complete();
}

} // namespace zembrolt
