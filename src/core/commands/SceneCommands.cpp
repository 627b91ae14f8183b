/*
 * Hands work to host components found through HostOf. The waiting commands complete from a
 * callback, while the destroying and marking ones complete within Started. Constructors that call
 * HostOf make the host early; Started asks again, because the host may have been destroyed in
 * between.
 */
#include "core/commands/SceneCommands.h"

#include "core/commands/Commands.h"
#include "core/utils/EndOfFrameWaiter.h"

namespace zembrolt {

StrandCommand::StrandCommand(RoutineFactory action) : _action(std::move(action))
{
    HostOf<StrandCommand, StrandHandler>();
}

void StrandCommand::Started()
{
    Keep(HostOf<StrandCommand, StrandHandler>().CallAction(_action, Guard([this] { Complete(); })));
}

EndOfFrameCommand::EndOfFrameCommand()
{
    HostOf<EndOfFrameCommand, EndOfFrameWaiter>();
}

void EndOfFrameCommand::Started()
{
    Keep(HostOf<EndOfFrameCommand, EndOfFrameWaiter>().CallAction([this] { Complete(); }));
}

void EndOfFrameWrappedCommand::Started()
{
    // The cancel test runs after the wait, so a cancel during the frame still counts. The last
    // step completes the wrapper even when the command was left out.
    Run(*this, Sequence(std::make_shared<EndOfFrameCommand>(),
                        If(
                            *this, [this] { return !IsCanceled(); }, _command),
                        Do(*this, [this] { Complete(); })));
}

void DestroyCommand::Started()
{
    // Each constructor fills one handle, so at most one of the two branches runs.
    if (_node)
        CommonDestroyerToolHandler::CallAction(*_node);
    if (_component)
        CommonDestroyerToolHandler::CallAction(*_component);
    Complete();
}

KeepsakeCommand::KeepsakeCommand(Node& targetObject) : _targetObject(targetObject)
{
    HostOf<KeepsakeCommand, CustomKeepsake>();
}

void KeepsakeCommand::Started()
{
    if (_targetObject)
        HostOf<KeepsakeCommand, CustomKeepsake>().CallAction(*_targetObject, {});
    Complete();
}

} // namespace zembrolt
