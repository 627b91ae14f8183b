#pragma once

#include "engine/navigation/Walker.h"
#include "engine/render/Visual.h"
#include "engine/scene/Node.h"

namespace zembrolt {

/// Walks its node towards a destination across open ground, round the other active agents. It moves after the
/// components' fixed steps, and everything below its node is drawn between those steps. A stopped agent stands like a
/// rock. Figures are world units and game seconds.
///
///     "radius"    0.45 unless given
///     "speed"     until code sets another
///     "bounds"    [minX, minY, maxX, maxY], which its centre does not leave; one that starts outside walks in
///     "haste"     makes that walk a run which not even stopping interrupts, faster by this share for each unit to go
///     "elbowRoom" it is drawn a little aside from others who are nearer than this, without being moved, and within
///                 its bounds
class NavigationAgent final : public Visual {
public:
    void Load(const JsonValue& properties) override;
    void Awake() override;
    void Modify(DrawState& state) const override;

    float Speed() const { return _walker.Speed; }
    void SetSpeed(float speed);
    void SetDestination(Vec2 destination) { _walker.Destination = destination; }
    bool IsStopped() const { return _walker.IsStopped; }
    void SetStopped(bool isStopped);
    /// Puts the node at a world position at once and forgets the destination.
    void Warp(Vec2 position);

    /// One fixed step of every active agent, for the Engine.
    static void StepAll();

private:
    void FollowWalker();
    Vec2 DrawnOffset() const;

    Walker _walker;
    /// The node's place after the last step, by which the agent knows that code has moved it since.
    Vec2 _steppedPlace{0};
    Vec2 _lastStride{0};
};

} // namespace zembrolt
