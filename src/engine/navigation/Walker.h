#pragma once

#include "engine/base/Math.h"

#include <limits>
#include <optional>

namespace zembrolt {

/// What a walker remembers about getting past those in its way.
struct Detour {
    /// 1 while going round by the left, -1 by the right. It is kept until the walker is past, so that it cannot dither.
    int Side = 0;
    /// Grows by the distance that brought it no nearer, and wears off as it advances.
    float Frustration = 0;
    /// From 0 to 1, how thin it has made itself since it gave up going round.
    float Squeeze = 0;
};

/// A disc that walks in a Crowd.
struct Walker {
    Vec2 Position{0};
    Vec2 Velocity{0};
    std::optional<Vec2> Destination;
    float Radius = 0.45f;
    float Speed = 1;
    Rect Bounds{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
    bool IsStopped = false;
    /// From 0 to 1, how long it keeps looking for a gap. Walkers differ, or they would all give up at one spot.
    float Temper = 0.5f;
    zembrolt::Detour Detour;
    /// The steps for which it keeps its velocity before it steers again.
    int CoastingSteps = 0;
    /// If above 0, it hurries in from outside its bounds, stopped or not: faster by this share for each unit to go.
    float Haste = 0;

    /// How far from others it likes to be drawn.
    float ElbowRoom = 0;
    /// From where it is to where it is drawn. It has no bearing on how anyone walks.
    Vec2 Lean{0};
    Vec2 LeanVelocity{0};
};

} // namespace zembrolt
