/*
 * Reads the table of warrior figures from JSON and finds rows in it by universe, culture and
 * warrior type. The table is checked in full while it is read, so a missing or unsound row stops
 * the loading instead of surfacing during a battle.
 */
#include "battle/types/BattlefieldWarriorsDataContainer.h"

#include "battle/types/BattleTypeUtil.h"
#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {

namespace {

const BattlefieldWarriorsDataArray* FindWarrior(const BattlefieldWarriorsDataContainer& table,
                                                UniverseType universeType, CultureType cultureType,
                                                WarriorType warriorType)
{
    // The search goes from the universe's block to the row inside it, and a miss at either step
    // gives null. The result points into the table's own vectors, so it holds only while the table
    // lives unchanged.
    const WarriorBattleData* const block = FindRow(table.Universes, &WarriorBattleData::UniverseType, universeType);
    if (!block)
        return nullptr;
    return FindRow(block->WarriorsData,
                   [&](const auto& row) { return row.CultureType == cultureType && row.WarriorType == warriorType; });
}

} // namespace

BattlefieldWarriorsDataContainer BattlefieldWarriorsDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/warriors.json"));
}

BattlefieldWarriorsDataContainer BattlefieldWarriorsDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<BattlefieldWarriorsDataContainer>();
    // The kinds come from the code's own lists, not from the file, so a gap in the file is
    // noticed, while rows for other combinations pass unchecked.
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        const auto* const row = FindWarrior(table, universe, culture, warrior);
        if (!row || !row->WarriorElementData.IsSound())
            json.Fail(fmt::format("a row with sound figures for the {} of {} in {}", warrior, culture, universe));
    }
    return table;
}

WarriorElementData BattlefieldWarriorsDataContainer::GetWarriorElementData(UniverseType universeType,
                                                                           CultureType cultureType,
                                                                           WarriorType warriorType) const
{
    // A culture asked for under a universe that does not hold it can still end in the throw, since
    // loading demands rows only for matching pairs.
    if (const auto* const row = FindWarrior(*this, universeType, cultureType, warriorType))
        return row->WarriorElementData;
    throw std::out_of_range(
        fmt::format("Can't find a {} warrior in the {} {} culture!", warriorType, universeType, cultureType));
}

WarriorElementData BattlefieldWarriorsDataContainer::GetWarriorElementData(const WarriorUnitData& warriorUnitData) const
{
    return GetWarriorElementData(warriorUnitData.UniverseType, warriorUnitData.CultureType,
                                 warriorUnitData.WarriorType);
}

} // namespace zembrolt
