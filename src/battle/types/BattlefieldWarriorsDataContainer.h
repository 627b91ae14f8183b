#pragma once

#include "battle/types/WarriorData.h"

namespace zembrolt {

struct WarriorBattleData {
    zembrolt::UniverseType UniverseType{};
    std::vector<BattlefieldWarriorsDataArray> WarriorsData;
};
BOOST_DESCRIBE_STRUCT(WarriorBattleData, (), (UniverseType, WarriorsData))

/// The figures of every kind of warrior before upgrades and boosters, from assets/data/warriors.json.
struct BattlefieldWarriorsDataContainer {
    std::vector<WarriorBattleData> Universes;

    static BattlefieldWarriorsDataContainer Load();
    /// Fails unless every warrior of every culture has a sound row.
    static BattlefieldWarriorsDataContainer Read(const JsonValue& json);

    /// A copy of the row. Throws std::out_of_range if there is none.
    WarriorElementData GetWarriorElementData(UniverseType universeType, CultureType cultureType,
                                             WarriorType warriorType) const;
    WarriorElementData GetWarriorElementData(const WarriorUnitData& warriorUnitData) const;
};
BOOST_DESCRIBE_STRUCT(BattlefieldWarriorsDataContainer, (), (Universes))

} // namespace zembrolt
