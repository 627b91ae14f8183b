/*
 * Loads the table of portraits and skeletons and looks rows up by universe, then by culture and
 * type. Read checks the whole table once through the same two lookups that later callers use, so a
 * gap shows at loading and not in battle.
 */
#include "battle/types/WarriorsVisualDataContainer.h"

#include "battle/types/BattleTypeUtil.h"
#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {

WarriorsVisualDataContainer WarriorsVisualDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/warrior_visuals.json"));
}

WarriorsVisualDataContainer WarriorsVisualDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<WarriorsVisualDataContainer>();
    // Walks the kinds the game knows, not the rows of the table, so a missing row is noticed too.
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        const WarriorUnitVisualData* const row = table.GetData(universe, culture, warrior);
        if (!row || !row->ViewSprite || !table.GetWarriorAnimationData(universe))
            json.Fail(fmt::format("a portrait and skeleton data for the {} of {} in {}", warrior, culture, universe));
    }
    return table;
}

// Null if either the universe or the row within it is not found.
const WarriorUnitVisualData* WarriorsVisualDataContainer::GetData(UniverseType universeType, CultureType cultureType,
                                                                  WarriorType unitType) const
{
    const auto* const block = FindRow(Universes, &WarriorUnitUniverseVisualData::UniverseType, universeType);
    if (!block)
        return nullptr;
    return FindRow(block->WarriorUnitsVisualData,
                   [&](const auto& row) { return row.CultureType == cultureType && row.UnitType == unitType; });
}

SkeletonData WarriorsVisualDataContainer::GetWarriorAnimationData(UniverseType universeType) const
{
    const auto* const block = FindRow(Universes, &WarriorUnitUniverseVisualData::UniverseType, universeType);
    // An unknown universe gives an empty SkeletonData, which Read's test counts as missing.
    return block ? block->WarriorAnimation : SkeletonData();
}

} // namespace zembrolt
