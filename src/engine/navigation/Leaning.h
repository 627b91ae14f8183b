#pragma once

#include "engine/navigation/Steering.h"

namespace zembrolt {

/// How fast the walker's lean changes: away from the neighbours who are drawn within its elbow room, and otherwise
/// back to nothing.
Vec2 LeanVelocity(const Walker& walker, std::span<const Neighbour> neighbours);

} // namespace zembrolt
