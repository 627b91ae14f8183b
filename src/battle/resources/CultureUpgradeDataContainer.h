#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/base/Records.h"
#include "engine/render/Sprite.h"

namespace zembrolt {

struct CastleAssetsData {
    zembrolt::CultureType CultureType{};
    Sprite View;
};
BOOST_DESCRIBE_STRUCT(CastleAssetsData, (), (CultureType, View))

/// What one paid step adds, and the coins for a culture's first step.
struct UpgradePointData {
    float UpgradePoint = 0;
    float UpgradePointCost = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradePointData, (), (UpgradePoint, UpgradePointCost))

struct CultureUpgradeData {
    zembrolt::CultureType CultureType{};
    /// The health of the player's castle on entering this culture.
    int AlieCastleHealth = 0;
    int EnemyCastleHealth = 0;
    /// The coins for evolving from this culture to the next.
    int CultureUpgradeCost = 0;
    /// A culture is entered with ten steps' worth of energy per second.
    UpgradePointData EnergyUpgradeData;
    UpgradePointData CastleUpgradeData;
};
BOOST_DESCRIBE_STRUCT(CultureUpgradeData, (),
                      (CultureType, AlieCastleHealth, EnemyCastleHealth, CultureUpgradeCost, EnergyUpgradeData,
                       CastleUpgradeData))

/// The table of the cultures' castles, prices and upgrade steps. A lookup gives the first row of the culture, and
/// throws if there is none.
class CultureUpgradeDataContainer {
public:
    /// Reads data/cultures.json and checks that it covers every culture.
    static CultureUpgradeDataContainer Load();

    CultureUpgradeDataContainer(std::vector<CastleAssetsData> assetsData, std::vector<CultureUpgradeData> upgradeData);

    const CastleAssetsData& GetAssetsData(CultureType cultureType) const;
    const CultureUpgradeData& GetData(CultureType cultureType) const;
    const UpgradePointData& GetEnergyUpgradeData(CultureType cultureType) const;
    const UpgradePointData& GetCastleUpgradeData(CultureType cultureType) const;

private:
    std::vector<CastleAssetsData> _assetsDataArray;
    std::vector<CultureUpgradeData> _cultureUpgradeData;
};

} // namespace zembrolt
