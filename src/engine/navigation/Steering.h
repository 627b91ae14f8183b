#pragma once

#include "engine/navigation/Walker.h"

#include <span>

namespace zembrolt {

/// How far beyond its own edge a walker heeds others.
inline constexpr float WalkerLookAhead = 0.7f;
inline constexpr std::size_t MaxNeighbours = 12;

struct Neighbour {
    const Walker* Other;
    /// The unit vector towards it.
    Vec2 Direction;
    float Distance;
};

inline Vec2 Limited(Vec2 v, float maxLength)
{
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

/// The walker's velocity for the next so many seconds, among at most MaxNeighbours others. Updates its detour.
///
/// It heads for its destination and turns just far enough to pass those who stand or dawdle in its way. When going
/// round leads nowhere it squeezes between them, and when even that fails it waits. Walkers that overlap drift apart.
Vec2 Steer(Walker& walker, std::span<const Neighbour> neighbours, float seconds);

} // namespace zembrolt
