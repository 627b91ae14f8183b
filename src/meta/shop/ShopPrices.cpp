/*
 * Turns a deal or a booster card into its price. A free deal has none, an RV deal has a fixed one,
 * and the rest comes from the server tables that the caller passes in. A missing row or an unknown
 * enum value throws, so a caller never goes on with a made-up price.
 */
#include "meta/shop/ShopPrices.h"

#include "core/rewards/RewardElementsServerDataContainer.h"
#include "engine/base/Errors.h"
#include "meta/boosters/PlayerBoosterServerDataContainer.h"

namespace zembrolt {
namespace {

constexpr int RvDealPrice = 5;

} // namespace

std::optional<int> GetDealPrice(const RewardElementsServerDataContainer& prices, RewardElementType elementType,
                                DealPresentationType presentationType)
{
    // The element matters only to a Diamonds deal: one without a row still costs 5 as an RV deal,
    // but throws as a Diamonds deal.
    switch (presentationType) {
    case DealPresentationType::Free:
        return std::nullopt;
    case DealPresentationType::RV:
        return RvDealPrice;
    case DealPresentationType::Diamonds:
        if (const RewardElementMarketData* const row = prices.GetData(elementType))
            return row->MarketDiamondsCost;
        throw ArgumentOutOfRange("elementType", elementType);
    }
    throw ArgumentOutOfRange("presentationType", presentationType);
}

int GetBoosterCardPrice(const PlayerBoosterServerDataContainer& prices, BoosterCardType cardType)
{
    if (const BoosterTypeMarketData* const row = prices.GetData(cardType))
        return row->MarketDiamondsCost;
    throw ArgumentOutOfRange("cardType", cardType);
}

} // namespace zembrolt
