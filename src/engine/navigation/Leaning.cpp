#include "engine/navigation/Leaning.h"

namespace zembrolt {
namespace {

/// Figures are taller than wide, so a step up or down uncovers less of a neighbour than a step aside.
constexpr Vec2 Uncovering{1, 0.8f};
/// The lean for each unit of overlap that remains.
constexpr float Shyness = 2;
/// As a share of the elbow room.
constexpr float FurthestLean = 0.6f;
/// The seconds in which a lean follows a change of neighbours. Much quicker, and a throng would tremble.
constexpr float LeaningTime = 0.6f;
constexpr float HardlyAnything = 0.01f;

} // namespace

Vec2 LeanVelocity(const Walker& walker, std::span<const Neighbour> neighbours)
{
    Vec2 push(0);
    for (const auto& [other, direction, distance] : neighbours) {
        const Vec2 apart = (direction * distance + other->Lean - walker.Lean) * Uncovering;
        const float length = glm::length(apart);
        if (length < walker.ElbowRoom)
            push -= (length > HardlyAnything ? apart / length : direction) * (walker.ElbowRoom - length);
    }

    const Vec2 wanted = Limited(push * Shyness, FurthestLean * walker.ElbowRoom);
    const Vec2 velocity = (wanted - walker.Lean) / LeaningTime;
    return glm::length(velocity) < HardlyAnything ? Vec2(0) : velocity;
}

} // namespace zembrolt
