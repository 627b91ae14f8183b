#pragma once

#include "core/rewards/RewardData.h"

namespace zembrolt {

struct RewardElementMarketData {
    ElementItemCountingServerData ElementData;
    int MarketDiamondsCost = 0;
};
BOOST_DESCRIBE_STRUCT(RewardElementMarketData, (), (ElementData, MarketDiamondsCost))

/// What a daily deal of each element costs in diamonds, from assets/data/reward_element_prices.json.
struct RewardElementsServerDataContainer {
    std::vector<RewardElementMarketData> Elements;

    static RewardElementsServerDataContainer Load();
    /// Fails unless every element that can be granted has a price.
    static RewardElementsServerDataContainer Read(const JsonValue& json);

    /// Null if there is no row.
    const RewardElementMarketData* GetData(RewardElementType elementType) const;
};
BOOST_DESCRIBE_STRUCT(RewardElementsServerDataContainer, (), (Elements))

} // namespace zembrolt
