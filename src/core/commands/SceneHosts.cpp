/*
 * Makes the host components that HostOf asks for, and carries out the work of two of them: running
 * routines and marking nodes.
 */
#include "core/commands/SceneHosts.h"

#include "engine/scene/Scene.h"

namespace zembrolt {
namespace {

template <class Host>
Host& CreateHost(std::string name)
{
    Node& node = Scene::Root().AddChild(std::move(name));
    node.KeepAcrossLoads();
    return node.Add<Host>();
}

} // namespace

StrandHandler& StrandHandler::Create()
{
    return CreateHost<StrandHandler>("StrandHandler");
}

Tie StrandHandler::CallAction(RoutineFactory action, Action callback)
{
    // An empty callback stays empty instead of being wrapped, so the test in RunWithCallback still
    // sees that there is nothing to call.
    return StartRoutine(RunWithCallback(std::move(action), callback ? Guard(std::move(callback)) : Action()));
}

Routine StrandHandler::RunWithCallback(RoutineFactory action, Action callback)
{
    // The factory is a by-value parameter and so lives in the coroutine frame, which keeps a
    // lambda's captures alive while its routine runs. An exception from the routine leaves here
    // before the callback.
    co_await action();
    if (callback)
        callback();
}

CustomKeepsake& CustomKeepsake::Create()
{
    return CreateHost<CustomKeepsake>("CustomKeepsake");
}

void CustomKeepsake::CallAction(Node& targetObject, const Action& callback)
{
    targetObject.KeepAcrossLoads();
    if (callback)
        callback();
}

CommonDestroyerTool& CommonDestroyerTool::Create()
{
    return CreateHost<CommonDestroyerTool>("CommonDestroyerTool");
}

CommonInstantiateTool& CommonInstantiateTool::Create()
{
    return CreateHost<CommonInstantiateTool>("CommonInstantiateTool");
}

} // namespace zembrolt
