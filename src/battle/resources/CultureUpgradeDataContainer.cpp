/*
 * Reads the cultures' castles, prices and upgrade steps from JSON, and refuses the table unless
 * each member of the culture enum has a castle row and an upgrade row with usable numbers. Load
 * does this checking before it builds the container. The getters then look rows up by culture, and
 * the two for upgrade steps go through GetData, so they share its failure on an unknown culture.
 */
#include "battle/resources/CultureUpgradeDataContainer.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {
namespace {

// A step has to add something, while a price of 0 is allowed: a point of 0.5 at cost 0 passes, a
// point of 0 at cost 10 does not. NaN fails as well, since it compares false.
bool IsSound(const UpgradePointData& step)
{
    return step.UpgradePoint > 0 && step.UpgradePointCost >= 0;
}

bool IsSound(const CultureUpgradeData& row)
{
    return row.AlieCastleHealth > 0 && row.EnemyCastleHealth > 0 && row.CultureUpgradeCost >= 0 &&
           IsSound(row.EnergyUpgradeData) && IsSound(row.CastleUpgradeData);
}

} // namespace

CultureUpgradeDataContainer CultureUpgradeDataContainer::Load()
{
    const JsonValue json = Assets::ReadJsonFile("data/cultures.json");
    json.AllowOnly({"Castles", "Cultures"});
    auto castles = json.Get<std::vector<CastleAssetsData>>("Castles");
    auto cultures = json.Get<std::vector<CultureUpgradeData>>("Cultures");
    // Going through the enum, not through the rows, is what finds a culture with no row at all.
    for (const CultureType culture : EnumMembers<CultureType>()) {
        if (!FindRow(castles, &CastleAssetsData::CultureType, culture))
            json["Castles"].Fail(fmt::format("a row for {}", culture));
        const auto* const row = FindRow(cultures, &CultureUpgradeData::CultureType, culture);
        // The null test has to come first, because IsSound takes the row by reference.
        if (!row || !IsSound(*row))
            json["Cultures"].Fail(
                fmt::format("a row for {}, its healths and steps above 0 and no cost below", culture));
    }
    return {std::move(castles), std::move(cultures)};
}

CultureUpgradeDataContainer::CultureUpgradeDataContainer(std::vector<CastleAssetsData> assetsData,
                                                         std::vector<CultureUpgradeData> upgradeData)
    : _assetsDataArray(std::move(assetsData)), _cultureUpgradeData(std::move(upgradeData))
{
}

// The reference points into the container's own vector, so it must not outlive the container.
const CastleAssetsData& CultureUpgradeDataContainer::GetAssetsData(CultureType cultureType) const
{
    return RequireRow(_assetsDataArray, &CastleAssetsData::CultureType, cultureType, "castles");
}

const CultureUpgradeData& CultureUpgradeDataContainer::GetData(CultureType cultureType) const
{
    return RequireRow(_cultureUpgradeData, &CultureUpgradeData::CultureType, cultureType, "cultures");
}

const UpgradePointData& CultureUpgradeDataContainer::GetEnergyUpgradeData(CultureType cultureType) const
{
    return GetData(cultureType).EnergyUpgradeData;
}

const UpgradePointData& CultureUpgradeDataContainer::GetCastleUpgradeData(CultureType cultureType) const
{
    return GetData(cultureType).CastleUpgradeData;
}

} // namespace zembrolt
