/*
 * Turns the wave file into a checked table and looks waves up in it. Read goes through cultures,
 * difficulties, sets and entries in turn, and a bad key or count is reported on the JSON value it
 * belongs to. When all is read, it counts the enemies of each wave, so that StartAttack can rely
 * on finding one. Lookups search by culture first and by difficulty second.
 */
#include "battle/waves/EnemyWaveDataContainer.h"

#include "battle/types/BattleTypeUtil.h"
#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {
namespace {

/// The member that the key of `value` names.
template <DescribedEnum Enum>
Enum ReadKey(std::string_view name, const JsonValue& value)
{
    const std::optional<Enum> member = EnumFromName<Enum>(name);
    // Fail must not return, for the empty optional would be dereferenced after it.
    if (!member)
        value.Fail(fmt::format("a key that names one of {}", fmt::join(EnumMembers<Enum>(), ", ")));
    return *member;
}

// True if at least one universe holds both cultures; they need not be equal.
bool ShareUniverse(CultureType a, CultureType b)
{
    return std::ranges::any_of(BattleTypeUtil::ParallelUniverses, [&](UniverseType universe) {
        return BattleTypeUtil::IsUniverseCulture(universe, a) && BattleTypeUtil::IsUniverseCulture(universe, b);
    });
}

WarriorCountingServerData ReadEntry(std::string_view kind, const JsonValue& count, CultureType waveCulture)
{
    WarriorCountingServerData entry{.CultureType = waveCulture, .Count = count.As<int>()};
    // Only the first space splits the key. In "StoneAge Guardian" it is at 8, so the culture is
    // the first 8 characters, and dropping 9 leaves "Guardian".
    if (const std::size_t space = kind.find(' '); space != std::string_view::npos) {
        entry.CultureType = ReadKey<CultureType>(kind.substr(0, space), count);
        kind.remove_prefix(space + 1);
    }
    entry.WarriorType = ReadKey<WarriorType>(kind, count);
    if (entry.Count <= 0)
        count.Fail("more than 0");
    if (!ShareUniverse(entry.CultureType, waveCulture))
        count.Fail(fmt::format("a culture of the same universe as {}", waveCulture));
    return entry;
}

std::vector<EnemyWaveDataSet> ReadSets(const JsonValue& json, CultureType waveCulture)
{
    std::vector<EnemyWaveDataSet> sets;
    for (const JsonValue& entries : json.Items()) {
        EnemyWaveDataSet& set = sets.emplace_back();
        for (const auto& [kind, count] : entries.Members())
            set.WaveAmountData.push_back(ReadEntry(kind, count, waveCulture));
    }
    return sets;
}

} // namespace

EnemyWaveDataContainer EnemyWaveDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/waves.json"));
}

EnemyWaveDataContainer EnemyWaveDataContainer::Read(const JsonValue& json)
{
    EnemyWaveDataContainer table;
    for (const auto& [cultureName, waves] : json.Members()) {
        UniverseWaveData& block = table.Cultures.emplace_back();
        // Filled in before the sets are read, because ReadSets needs the culture as the default
        // for keys that name none.
        block.CultureType = ReadKey<CultureType>(cultureName, waves);
        for (const auto& [difficulty, sets] : waves.Members())
            block.WaveData.push_back({ReadKey<WaveDifficulty>(difficulty, sets), ReadSets(sets, block.CultureType)});
    }
    for (const CultureType culture : EnumMembers<CultureType>()) {
        for (const WaveDifficulty difficulty : EnemyWaveUtil::WaveDifficulties) {
            // A missing wave and one without entries both count as 0. A single empty set passes if
            // another set of the wave has an enemy.
            if (table.GetWaveWarriorsCount(culture, difficulty) == 0)
                json.Fail(fmt::format("at least one enemy in wave {} of {}", difficulty, culture));
        }
    }
    return table;
}

const EnemyWaveData* EnemyWaveDataContainer::GetData(CultureType cultureType, WaveDifficulty difficulty) const
{
    const auto* const block = FindRow(Cultures, &UniverseWaveData::CultureType, cultureType);
    return block ? FindRow(block->WaveData, &EnemyWaveData::Difficulty, difficulty) : nullptr;
}

int EnemyWaveDataContainer::GetWaveWarriorsCount(CultureType cultureType, WaveDifficulty difficulty) const
{
    const EnemyWaveData* const wave = GetData(cultureType, difficulty);
    if (!wave)
        return 0;
    int count = 0;
    for (const EnemyWaveDataSet& set : wave->WaveDataSet) {
        for (const WarriorCountingServerData& entry : set.WaveAmountData)
            count += entry.Count;
    }
    return count;
}

} // namespace zembrolt
