#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/base/Records.h"
#include "engine/scene/Layout.h"

namespace zembrolt {

struct BattlefieldCultureAssetsData {
    zembrolt::CultureType CultureType{};
    /// Its top node carries a Battlefield.
    Layout Template;
};
BOOST_DESCRIBE_STRUCT(BattlefieldCultureAssetsData, (), (CultureType, Template))

struct BattlefieldAssetsData {
    zembrolt::UniverseType UniverseType{};
    std::vector<BattlefieldCultureAssetsData> CultureAssetsData;
};
BOOST_DESCRIBE_STRUCT(BattlefieldAssetsData, (), (UniverseType, CultureAssetsData))

/// The field of every culture, from assets/data/battlefields.json.
struct BattlefieldAssetsDataContainer {
    std::vector<BattlefieldAssetsData> Universes;

    /// Fails unless every culture has a row.
    static BattlefieldAssetsDataContainer Load();

    /// Throws std::out_of_range if there is none.
    const BattlefieldCultureAssetsData& GetAssetsData(UniverseType universeType, CultureType cultureType) const;
};
BOOST_DESCRIBE_STRUCT(BattlefieldAssetsDataContainer, (), (Universes))

} // namespace zembrolt
