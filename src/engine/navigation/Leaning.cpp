#include "engine/navigation/Leaning.h"

namespace zembrolt {
namespace {

/// Figures are taller than wide, so a step up or down uncovers less of a neighbour than a step aside.
constexpr Vec2 Uncovering{1, 0.8f};
/// The lean for each unit of overlap that remains. It is mostly up and down, where there is room and nobody aims.
constexpr Vec2 Shyness{1.5f, 4};
constexpr float Stagger = 0.7f;
/// As a share of the elbow room.
constexpr float FurthestLean = 0.8f;
/// The seconds in which a lean follows a change of neighbours. Much quicker, and a throng would tremble.
constexpr float LeaningTime = 0.9f;
constexpr float HardlyAnything = 0.01f;

} // namespace

Vec2 LeanVelocity(const Walker& walker, std::span<const Neighbour> neighbours)
{
    Vec2 push(0);
    for (const auto& [other, direction, distance] : neighbours) {
        const Vec2 apart = (direction * distance + other->Lean - walker.Lean) * Uncovering;
        const float length = glm::length(apart);
        if (length >= walker.ElbowRoom)
            continue;
        const Vec2 away = length > HardlyAnything ? -apart / length : -direction;
        // Of two in a file, temper decides who steps out to which side, or they would stay stacked.
        const float stagger = glm::sign(walker.Temper - other->Temper) * Stagger * std::abs(away.y);
        push += (away + Vec2(stagger, 0)) * (walker.ElbowRoom - length);
    }

    const Vec2 wanted = Limited(push * Shyness, FurthestLean * walker.ElbowRoom);
    const Vec2 velocity = (wanted - walker.Lean) / LeaningTime;
    return glm::length(velocity) < HardlyAnything ? Vec2(0) : velocity;
}

} // namespace zembrolt
