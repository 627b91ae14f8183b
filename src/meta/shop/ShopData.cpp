/*
 * Converts the daily deals between their live form, with observable flags, and their saved form,
 * with text keys and flags. Both constructors add deals through AddDeal, which refuses a repeated
 * element.
 */
#include "meta/shop/ShopData.h"

#include "core/rewards/StringEnumParserBridge.h"
#include "core/utils/FindRow.h"
#include "core/utils/FlagText.h"
#include "engine/base/DateTime.h"

namespace zembrolt {

// The current time counts as the last reset, so these three unclaimed deals stay until a later
// day.
ShopData::ShopData() : LastResetTimeTicks(DateTime::Now().Ticks())
{
    using enum RewardElementType;
    for (const RewardElementType elementType : {GoldChest, SilverChest, Game2xSpeed})
        AddDeal(elementType);
}

// The ticks pass through DateTime only to be checked against its range.
ShopData::ShopData(const ShopDataSaveFormat& saved)
    : LastResetTimeTicks(DateTime::FromTicks(saved.LastResetTimeTicks).Ticks())
{
    for (const CustomKeyValuePair& deal : saved.ClaimedDailyDeals) {
        AddDeal(StringEnumParserBridge::ParseRewardUnitType(deal.Key), ParseFlag(deal.Value));
    }
}

ShopData::operator ShopDataSaveFormat() const
{
    ShopDataSaveFormat saved{LastResetTimeTicks.Value(), {}};
    for (const DailyDealState& deal : ClaimedDailyDeals)
        saved.ClaimedDailyDeals.push_back({std::string(EnumName(deal.ElementType)), FlagText(deal.IsClaimed.Value())});
    return saved;
}

const DailyDealState* ShopData::FindDeal(RewardElementType elementType) const
{
    return FindRow(ClaimedDailyDeals, &DailyDealState::ElementType, elementType);
}

bool ShopData::CanClaim(RewardElementType elementType) const
{
    const DailyDealState* const deal = FindDeal(elementType);
    return deal && !deal->IsClaimed.Value();
}

void ShopData::AddDeal(RewardElementType elementType, bool isClaimed)
{
    // The first entry wins even if the flags differ: GoldChest unclaimed, then GoldChest claimed,
    // stays unclaimed.
    if (!FindDeal(elementType))
        ClaimedDailyDeals.push_back({elementType, UpdatingValue<bool>(isClaimed)});
}

} // namespace zembrolt
