/*
 * Loads the pictures of reward elements and finds the one for an element. Read checks the table
 * with GetView itself, so what passes there is what callers later get.
 */
#include "core/rewards/RewardElementsVisualDataContainer.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {

RewardElementsVisualDataContainer RewardElementsVisualDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/reward_element_visuals.json"));
}

RewardElementsVisualDataContainer RewardElementsVisualDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<RewardElementsVisualDataContainer>();
    for (const RewardElementType type : EnumMembers<RewardElementType>()) {
        // GetView gives an empty sprite for a missing row, so this one test catches both a missing
        // row and a row without a picture.
        if (type != RewardElementType::None && !table.GetView(type))
            json.Fail(fmt::format("a picture for {}", type));
    }
    return table;
}

Sprite RewardElementsVisualDataContainer::GetView(RewardElementType elementType) const
{
    const auto* const row = FindRow(Elements, &RewardElementVisualData::RewardElementType, elementType);
    return row ? row->ElementView : Sprite();
}

} // namespace zembrolt
