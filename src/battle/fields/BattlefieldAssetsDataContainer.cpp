/*
 * Reads the table of fields and looks rows up by universe, then by culture. Load tries every pair
 * that BattleTypeUtil lists with the same Find that GetAssetsData uses, so a gap shows at loading
 * and not when a battle needs the field.
 */
#include "battle/fields/BattlefieldAssetsDataContainer.h"

#include "battle/types/BattleTypeUtil.h"
#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {
namespace {

// Gives null both when the universe has no block and when its block lacks the culture, so callers
// need a single check.
const BattlefieldCultureAssetsData* Find(const BattlefieldAssetsDataContainer& table, UniverseType universeType,
                                         CultureType cultureType)
{
    const auto* const block = FindRow(table.Universes, &BattlefieldAssetsData::UniverseType, universeType);
    return block ? FindRow(block->CultureAssetsData, &BattlefieldCultureAssetsData::CultureType, cultureType) : nullptr;
}

} // namespace

BattlefieldAssetsDataContainer BattlefieldAssetsDataContainer::Load()
{
    const JsonValue json = Assets::ReadJsonFile("data/battlefields.json");
    auto table = json.As<BattlefieldAssetsDataContainer>();
    // The loops follow the lists in BattleTypeUtil, not the file, so a culture added there needs a
    // row before the table loads again.
    for (const UniverseType universe : BattleTypeUtil::ParallelUniverses) {
        for (const CultureType culture : BattleTypeUtil::GetUniverseCultureTypes(universe)) {
            if (!Find(table, universe, culture))
                json.Fail(fmt::format("a field for {} in {}", culture, universe));
        }
    }
    return table;
}

const BattlefieldCultureAssetsData& BattlefieldAssetsDataContainer::GetAssetsData(UniverseType universeType,
                                                                                  CultureType cultureType) const
{
    const BattlefieldCultureAssetsData* const row = Find(*this, universeType, cultureType);
    if (!row)
        throw std::out_of_range(fmt::format("There is no field for {} in {}", cultureType, universeType));
    // The row lives inside Universes, so the reference holds as long as the container does and its
    // vectors stay unchanged.
    return *row;
}

} // namespace zembrolt
