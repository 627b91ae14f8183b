/*
 * Turns a preset into a node's anchors by using its enum value as an index into a table, so the
 * two must keep the same order and length.
 */
#include "ui/widgets/AnchorPresetsUtil.h"

#include "engine/base/Errors.h"

namespace zembrolt {

namespace {

struct Anchors {
    Vec2 Min;
    Vec2 Max;
};

/// In the order of the presets.
constexpr Anchors PresetAnchors[] = {
    {{0, 1}, {0, 1}},     {{0.5, 1}, {0.5, 1}},     {{1, 1}, {1, 1}},     {{0, 1}, {1, 1}},     // Top
    {{0, 0.5}, {0, 0.5}}, {{0.5, 0.5}, {0.5, 0.5}}, {{1, 0.5}, {1, 0.5}}, {{0, 0.5}, {1, 0.5}}, // Middle
    {{0, 0}, {0, 0}},     {{0.5, 0}, {0.5, 0}},     {{1, 0}, {1, 0}},     {{0, 0}, {1, 0}},     // Bottom
    {{0, 0}, {1, 1}},
};

} // namespace

void AnchorPresetsUtil::ChangePreset(Node& rect, Preset preset, bool changePivot)
{
    const auto index = static_cast<std::size_t>(preset);
    // The 13 rows take 0 to 12. A negative value becomes huge as a size_t and is refused here too.
    if (index >= std::size(PresetAnchors))
        throw ArgumentOutOfRange("preset", preset);
    const auto [min, max] = PresetAnchors[index];
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    // A point preset uses its anchor as the pivot, such as (1, 1) for TopRight. A stretched one
    // has no single point, so it takes the centre.
    if (changePivot)
        rect.SetPivot(min == max ? min : Vec2(0.5f));
}

} // namespace zembrolt
