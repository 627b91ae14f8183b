/*
 * Gathers the authored data tables in one struct, each read by its own Load as the member's
 * initialiser. The members are const, so whoever shares the struct can read the tables but not
 * change or replace them. If one Load throws, the tables already read are released and no struct
 * comes into being. The description at the end lets the content check walk the same tables by
 * type, without making the struct.
 */
#pragma once

#include "battle/fields/BattlefieldAssetsDataContainer.h"
#include "battle/progress/UserProgressServerData.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "core/rewards/CurrenciesVisualDataContainer.h"
#include "core/rewards/RewardElementsServerDataContainer.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"
#include "meta/boosters/PlayerBoosterServerDataContainer.h"
#include "meta/rewards/ShopServerDataContainer.h"

namespace zembrolt {

/// The tables of assets/data that the managers share. Making one reads them all, and each checks itself.
struct AuthoredTables {
    // Tables are read in the order of declaration, so a fault in Warriors would keep Cultures and
    // those after it from being read.
    const WarriorsVisualDataContainer WarriorVisuals = WarriorsVisualDataContainer::Load();
    const BattlefieldWarriorsDataContainer Warriors = BattlefieldWarriorsDataContainer::Load();
    const CultureUpgradeDataContainer Cultures = CultureUpgradeDataContainer::Load();
    const BattlefieldAssetsDataContainer Battlefields = BattlefieldAssetsDataContainer::Load();
    const UserProgressServerData Levels = UserProgressServerData::Load();
    const PlayerBoosterAssetsDataContainer BoosterVisuals = PlayerBoosterAssetsDataContainer::Load();
    const PlayerBoosterServerDataContainer Boosters = PlayerBoosterServerDataContainer::Load();
    const ShopServerDataContainer Shop = ShopServerDataContainer::Load();
    const RewardElementsVisualDataContainer ElementVisuals = RewardElementsVisualDataContainer::Load();
    const CurrenciesVisualDataContainer CurrencyVisuals = CurrenciesVisualDataContainer::Load();
    const RewardElementsServerDataContainer ElementPrices = RewardElementsServerDataContainer::Load();
};
// CheckTables sees only what is listed here, so a new table must be added to this list as well as
// to the members.
BOOST_DESCRIBE_STRUCT(AuthoredTables, (),
                      (WarriorVisuals, Warriors, Cultures, Battlefields, Levels, BoosterVisuals, Boosters, Shop,
                       ElementVisuals, CurrencyVisuals, ElementPrices))

} // namespace zembrolt
