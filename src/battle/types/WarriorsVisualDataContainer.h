#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/base/Records.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

namespace zembrolt {

struct WarriorUnitVisualData {
    zembrolt::CultureType CultureType{};
    WarriorType UnitType{};
    /// The portrait on cards and in lists.
    Sprite ViewSprite;
};
BOOST_DESCRIBE_STRUCT(WarriorUnitVisualData, (), (CultureType, UnitType, ViewSprite))

struct WarriorUnitUniverseVisualData {
    zembrolt::UniverseType UniverseType{};
    /// Every skin and animation of the universe's warriors.
    SkeletonData WarriorAnimation;
    std::vector<WarriorUnitVisualData> WarriorUnitsVisualData;
};
BOOST_DESCRIBE_STRUCT(WarriorUnitUniverseVisualData, (), (UniverseType, WarriorAnimation, WarriorUnitsVisualData))

/// What the warriors look like, from assets/data/warrior_visuals.json.
struct WarriorsVisualDataContainer {
    std::vector<WarriorUnitUniverseVisualData> Universes;

    static WarriorsVisualDataContainer Load();
    /// Fails unless every warrior of every culture has a portrait and skeleton data.
    static WarriorsVisualDataContainer Read(const JsonValue& json);

    /// Null only for a culture that is not of that universe.
    const WarriorUnitVisualData* GetData(UniverseType universeType, CultureType cultureType,
                                         WarriorType unitType) const;
    /// No data for a universe without cultures.
    SkeletonData GetWarriorAnimationData(UniverseType universeType) const;
};
BOOST_DESCRIBE_STRUCT(WarriorsVisualDataContainer, (), (Universes))

} // namespace zembrolt
