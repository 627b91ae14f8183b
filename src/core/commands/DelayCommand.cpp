/*
 * Waits by running a coroutine on a StrandHandler host, with _wait as the tie to it. The end of
 * the wait and a skip both lead to Complete, whichever comes first. DelayWrappedCommand does no
 * waiting of its own: it builds a sequence of such a delay and a conditional command.
 */
#include "core/commands/DelayCommand.h"

#include "core/commands/Commands.h"
#include "core/commands/GameTimeScale.h"
#include "core/commands/SceneHosts.h"
#include "engine/base/Time.h"

namespace zembrolt {
namespace {

Routine Wait(float seconds, int frameCount)
{
    Time::SetScale(GameTimeScale::Value());
    co_await WaitForSeconds{seconds};
    // Delay(0.5f, 2) waits half a second and then for two ends of frames; a count of zero or less
    // adds none.
    for (int i = 0; i < frameCount; ++i)
        co_await EndOfFrame{};
}

} // namespace

DelayCommand::DelayCommand(float delaySeconds, int waitForNextFrameCount, int skipLevel)
    : Command(skipLevel), _delaySeconds(delaySeconds), _waitForNextFrameCount(waitForNextFrameCount)
{
    HostOf<DelayCommand, StrandHandler>();
}

bool DelayCommand::TrySkip(int skipLevel, bool isForce)
{
    if (!Command::TrySkip(skipLevel, isForce))
        return false;
    _wait.Reset();
    Complete();
    return true;
}

void DelayCommand::Started()
{
    if (IsSkipped()) {
        Complete();
        return;
    }
    const auto onWaited = [this] {
        if (!IsComplete())
            Complete();
    };
    _wait = HostOf<DelayCommand, StrandHandler>().CallAction(
        [this] { return Wait(_delaySeconds, _waitForNextFrameCount); }, onWaited);
}

// The lambda captures this before the members after it are set, which works because it is called
// only at a start or a skip.
DelayWrappedCommand::DelayWrappedCommand(CommandPtr command, float delay, int waitForNextFrameCount, int skipLevel)
    : CommandHolderCommand([this] { return BuildSteps(); }, skipLevel), _command(std::move(command)), _delay(delay),
      _waitForNextFrameCount(waitForNextFrameCount)
{
}

CommandPtr DelayWrappedCommand::BuildSteps() const
{
    // The condition is asked after the delay, so a cancel during the delay leaves _command out,
    // while a later one does not.
    return Sequence(Delay(_delay, _waitForNextFrameCount), If(
                                                               *this, [this] { return !IsCanceled(); }, _command));
}

} // namespace zembrolt
