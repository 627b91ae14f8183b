/*
 * Gathers the live agents of the process into one crowd step and carries the results back to their
 * nodes. In each fixed step the node positions are copied into the walkers, the crowd moves them
 * all together, and those that moved write their place back. Between steps only the drawing
 * shifts, by the last stride and the lean, and the node itself stays put.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/base/Process.h"
#include "engine/base/Properties.h"
#include "engine/base/Time.h"
#include "engine/navigation/Crowd.h"

#include <algorithm>

namespace zembrolt {
namespace {

struct Navigation {
    std::vector<Handle<NavigationAgent>> Agents;
    std::vector<NavigationAgent*> ActiveAgents;
    std::vector<Walker*> Walkers;
    zembrolt::Crowd Crowd;
};

} // namespace

ZEMBROLT_COMPONENT(NavigationAgent);

void NavigationAgent::Load(const JsonValue& properties)
{
    properties.AllowOnly({"radius", "speed", "bounds", "haste", "elbowRoom"});
    properties.Read("haste", _walker.Haste);
    properties.Read("elbowRoom", _walker.ElbowRoom);
    ReadPositive(properties, "radius", _walker.Radius);
    if (properties.Has("speed"))
        SetSpeed(properties.Get<float>("speed"));
    if (const std::optional<JsonValue> bounds = properties.Find("bounds")) {
        const auto edges = bounds->As<std::vector<float>>();
        // Equal edges pass, so bounds may shrink to a line or a point.
        if (edges.size() != 4 || edges[0] > edges[2] || edges[1] > edges[3])
            bounds->Fail("[minX, minY, maxX, maxY]");
        _walker.Bounds = {{edges[0], edges[1]}, {edges[2], edges[3]}};
    }
}

void NavigationAgent::Awake()
{
    auto& agents = Process::Local<Navigation>().Agents;
    // Multiples of the golden ratio spread evenly, and leave the game's random numbers alone.
    _walker.Temper = glm::fract(static_cast<float>(agents.size()) * std::numbers::phi_v<float>);
    // Added after the count is taken, so the first three get tempers of 0, about 0.618 and about
    // 0.236.
    agents.emplace_back(this);
}

void NavigationAgent::Modify(DrawState& state) const
{
    if (const Vec2 offset = DrawnOffset(); offset != Vec2(0))
        state.Move(GetNode().LocalToWorld().Inverse().Direction(offset));
}

void NavigationAgent::SetSpeed(float speed)
{
    _walker.Speed = std::max(0.0f, speed);
}

void NavigationAgent::SetStopped(bool isStopped)
{
    _walker.IsStopped = isStopped;
    // Once released, it starts with no frustration or squeeze left over.
    if (isStopped)
        _walker.Detour = {};
}

void NavigationAgent::Warp(Vec2 position)
{
    GetNode().SetWorldPosition(position);
    _walker.Destination.reset();
    _walker.Velocity = Vec2(0);
    // Otherwise it would coast on the zeroed velocity for the steps left before steering again.
    _walker.CoastingSteps = 0;
    _walker.Detour = {};
    _walker.Lean = _walker.LeanVelocity = Vec2(0);
    _lastStride = Vec2(0);
}

void NavigationAgent::StepAll()
{
    auto& [agents, activeAgents, walkers, crowd] = Process::Local<Navigation>();
    // Must come before the loop, which dereferences every handle. The order of the rest is kept,
    // as the crowd's turns and tie-breaks go by index.
    std::erase_if(agents, [](const Handle<NavigationAgent>& agent) { return !agent; });
    activeAgents.clear();
    walkers.clear();
    for (const Handle<NavigationAgent>& agent : agents) {
        agent->_lastStride = Vec2(0);
        if (!agent->IsActiveAndEnabled())
            continue;
        agent->_walker.Position = agent->GetNode().WorldPosition();
        activeAgents.push_back(agent.Get());
        walkers.push_back(&agent->_walker);
    }
    if (walkers.empty())
        return;
    crowd.Step(walkers, Time::FixedDelta);
    for (NavigationAgent* const agent : activeAgents)
        agent->FollowWalker();
}

void NavigationAgent::FollowWalker()
{
    if (_walker.Velocity == Vec2(0))
        return;
    GetNode().SetWorldPosition(_walker.Position);
    // Read back from the node, so that the exact comparison in DrawnOffset fails only once the
    // node has been moved.
    _steppedPlace = GetNode().AnchoredPosition();
    _lastStride = _walker.Velocity * Time::FixedDelta;
}

Vec2 NavigationAgent::DrawnOffset() const
{
    const Vec2 stride = GetNode().AnchoredPosition() == _steppedPlace ? _lastStride : Vec2(0);
    // At a fraction of 0.25, a stride of 0.1 is drawn 0.075 behind the node; at 1 only the lean
    // remains.
    return _walker.Lean + (stride + _walker.LeanVelocity * Time::FixedDelta) * (Time::FixedStepFraction() - 1);
}

} // namespace zembrolt
