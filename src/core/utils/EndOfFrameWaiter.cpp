/*
 * Each call starts its own routine on the component, which waits once and then runs the callback.
 */
#include "core/utils/EndOfFrameWaiter.h"

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace zembrolt {
namespace {

// The callback is taken by value so that the coroutine owns it across the wait.
Routine CallAtEndOfFrame(Action callback)
{
    co_await EndOfFrame{};
    callback();
}

} // namespace

EndOfFrameWaiter& EndOfFrameWaiter::Create()
{
    return Scene::Root().AddChild("EndOfFrameWaiter").Add<EndOfFrameWaiter>();
}

Tie EndOfFrameWaiter::CallAction(Action callback)
{
    return StartRoutine(CallAtEndOfFrame(std::move(callback)));
}

} // namespace zembrolt
