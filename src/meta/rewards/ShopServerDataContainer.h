#pragma once

#include "core/rewards/RewardData.h"

namespace zembrolt {

/// A deal is known by the element of its first entry.
struct DailyDealsData {
    std::vector<zembrolt::RewardElementData> RewardElementData;
};
BOOST_DESCRIBE_STRUCT(DailyDealsData, (), (RewardElementData))

struct ChestsRewardData {
    RewardElementType ChestType{};
    /// The minutes of wall-clock time that it takes to unlock.
    int UnlockingMinuets = 0;
    RewardsGroupData RewardElementData;
};
BOOST_DESCRIBE_STRUCT(ChestsRewardData, (), (ChestType, UnlockingMinuets, RewardElementData))

struct ChestsGroupData {
    std::vector<ChestsRewardData> RewardElementData;
};
BOOST_DESCRIBE_STRUCT(ChestsGroupData, (), (RewardElementData))

struct RewardsOfferDataContainer {
    RewardsGroupData RewardElementData;
};
BOOST_DESCRIBE_STRUCT(RewardsOfferDataContainer, (), (RewardElementData))

struct RewardsCurrencyOfferData {
    zembrolt::RewardCurrencyData RewardCurrencyData;
};
BOOST_DESCRIBE_STRUCT(RewardsCurrencyOfferData, (), (RewardCurrencyData))

/// The daily deals, the chests, the special offers and the diamond packs, from assets/data/shop.json.
struct ShopServerDataContainer : RemoteDataBaseContainerData {
    zembrolt::DailyDealsData DailyDealsData;
    zembrolt::ChestsGroupData ChestsGroupData;
    std::vector<RewardsOfferDataContainer> OffersRewardData;
    std::vector<RewardsCurrencyOfferData> DiamondsOffersData;

    static ShopServerDataContainer Load();
    /// Fails unless each chest has a row, each deal has an entry and every group reads.
    static ShopServerDataContainer Read(const JsonValue& json);

    /// Null if there is no such deal.
    const RewardElementData* FindDailyDeal(RewardElementType elementType) const;
    /// Throws ArgumentOutOfRange if there is no such deal.
    RewardElementData GetDailyDealData(RewardElementType elementType) const;
    /// Null if there is no row.
    const ChestsRewardData* GetRewardChestsData(RewardElementType chestType) const;
    /// Throws ArgumentOutOfRange if there is no row.
    const ChestsRewardData& RequireChest(RewardElementType chestType) const;
};
BOOST_DESCRIBE_STRUCT(ShopServerDataContainer, (RemoteDataBaseContainerData),
                      (DailyDealsData, ChestsGroupData, OffersRewardData, DiamondsOffersData))

} // namespace zembrolt
