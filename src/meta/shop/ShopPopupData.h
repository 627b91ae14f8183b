/*
 * Bundles the managers, data containers and callbacks that the shop's popup works with, plus a
 * default block. The managers and containers are references, so they must be given when the data
 * is made, can't be swapped later and have to outlive it.
 */
#pragma once

#include "core/rewards/BoosterTypes.h"
#include "core/rewards/RewardTypes.h"
#include "core/rewards/ShopTypes.h"
#include "ui/popups/BasePopupData.h"

#include <functional>

namespace zembrolt {

class ICurrenciesDataManager;
class IRewardsClaimManager;
class IShopDataManager;
class ISoundManager;
struct CurrenciesVisualDataContainer;
struct PlayerBoosterAssetsDataContainer;
struct PlayerBoosterServerDataContainer;
struct RewardElementsServerDataContainer;
struct RewardElementsVisualDataContainer;
struct ShopServerDataContainer;

/// Everything that the shop's popup shows or calls. The popup holds it while it is open, and lends it to its blocks
/// and their items.
struct ShopPopupData : BasePopupData {
    ISoundManager& SoundManager;
    const IShopDataManager& ShopDataManager;
    const ICurrenciesDataManager& CurrenciesDataManager;
    // The type is written with its namespace because the member bears the same name, which would
    // otherwise change that name's meaning inside the struct.
    const zembrolt::PlayerBoosterAssetsDataContainer& PlayerBoosterAssetsDataContainer;
    IRewardsClaimManager& RewardsClaimManager;
    const RewardElementsVisualDataContainer& ElementsVisualDataContainer;
    const zembrolt::ShopServerDataContainer& ShopServerDataContainer;
    const zembrolt::CurrenciesVisualDataContainer& CurrenciesVisualDataContainer;
    const RewardElementsServerDataContainer& ElementsServerDataContainer;
    const PlayerBoosterServerDataContainer& BoosterServerDataContainer;
    // Calling an empty std::function throws, so both callbacks must be set before they are used.
    std::function<void(BoosterCardType)> GetBoosterCard;
    std::function<void(RewardElementType, DealPresentationType)> OnDailDealClaimed;
    ShopBlockType DefaultBlock = ShopBlockType::DailyDeals;
};

} // namespace zembrolt
