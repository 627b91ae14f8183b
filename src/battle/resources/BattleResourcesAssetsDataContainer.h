#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/base/Records.h"

namespace zembrolt {

struct BattleResourcesAssetsData {
    zembrolt::UniverseType UniverseType{};
    zembrolt::CultureType CultureType{};
};
BOOST_DESCRIBE_STRUCT(BattleResourcesAssetsData, (), (UniverseType, CultureType))

/// A list of cultures for the battle resources. The game reads none.
struct BattleResourcesAssetsDataContainer {
    std::vector<BattleResourcesAssetsData> AssetsDataArray;

    /// The first entry serves every culture.
    const BattleResourcesAssetsData& GetAssetsData(UniverseType, CultureType) const { return AssetsDataArray.at(0); }
};
BOOST_DESCRIBE_STRUCT(BattleResourcesAssetsDataContainer, (), (AssetsDataArray))

} // namespace zembrolt
