#pragma once

#include "battle/types/BattleTypes.h"

#include <tuple>
#include <vector>

namespace zembrolt {

/// Which cultures a universe holds, and what comes after what. Asking for the next of the last gives the same value
/// and a warning; asking for the next of a stranger to the sequence throws std::invalid_argument.
class BattleTypeUtil {
public:
    static constexpr auto WarriorTypes = EnumMembers<WarriorType>();
    static constexpr auto ParallelUniverses = EnumMembers<UniverseType>();

    /// In order. Empty for a universe that the player cannot reach.
    static std::vector<CultureType> GetUniverseCultureTypes(UniverseType universeType);
    static UniverseType GetCultureUniverse(CultureType cultureType);
    static bool IsUniverseCulture(UniverseType universeType, CultureType cultureType);
    static bool IsUniverseLastCulture(UniverseType universeType, CultureType currentType);
    static bool IsLastUniverse(UniverseType universeType) { return universeType == ParallelUniverses.back(); }

    /// Every warrior of every culture, which is what a complete table covers.
    static std::vector<std::tuple<UniverseType, CultureType, WarriorType>> GetWarriorKinds();

    static CultureType GetNextCultureType(UniverseType universeType, CultureType currentType);
    /// Goes on into the empty universes too.
    static UniverseType GetNextUniverse(UniverseType universeType);
    static WarriorType GetNextWarriorType(WarriorType warriorType);

    /// By the member's name, not its display string. Throws FormatError.
    static WarriorType Parse(std::string_view data);
};

class EnemyWaveUtil {
public:
    static constexpr auto WaveDifficulties = EnumMembers<WaveDifficulty>();
};

} // namespace zembrolt
