#pragma once

#include "core/observables/UpdatingValue.h"
#include "core/rewards/RewardTypes.h"
#include "core/save/SavedLists.h"
#include "core/utils/CustomKeyValuePair.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace zembrolt {

struct ShopDataSaveFormat {
    std::int64_t LastResetTimeTicks = 0;
    std::vector<CustomKeyValuePair> ClaimedDailyDeals;
};
BOOST_DESCRIBE_STRUCT(ShopDataSaveFormat, (), (LastResetTimeTicks, ClaimedDailyDeals))

/// Each reset writes the day's deals afresh, and until the next one none goes.
inline SavedLists SavedListsOf(const ShopDataSaveFormat* /*record*/)
{
    return {.AddedOnly = {{.List = "/ClaimedDailyDeals", .Key = {"/Key"}, .Since = "/LastResetTimeTicks"}}};
}

/// One of today's deals, which is known by the element that it grants.
struct DailyDealState {
    RewardElementType ElementType = RewardElementType::None;
    UpdatingValue<bool> IsClaimed;
};

/// Today's deals, and which of them the player has taken.
struct ShopData {
    /// In the order in which the shop shows them. A reset replaces them all, which ends every subscription to a flag.
    std::deque<DailyDealState> ClaimedDailyDeals;
    /// Local time. It is set at the end of each reset, so its subscribers find the new deals in place.
    UpdatingValue<std::int64_t> LastResetTimeTicks;

    ShopData();
    /// Keeps the first of a repeated element. Throws FormatError for an unknown element, a flag that is none, or a
    /// time outside the calendar.
    explicit ShopData(const ShopDataSaveFormat& saved);
    operator ShopDataSaveFormat() const;

    /// Null if it is not among today's deals.
    const DailyDealState* FindDeal(RewardElementType elementType) const;
    /// Whether it is among today's deals and has not been taken.
    bool CanClaim(RewardElementType elementType) const;
    /// Does nothing if it is there already.
    void AddDeal(RewardElementType elementType, bool isClaimed = false);
};
using IShopData = const ShopData;

} // namespace zembrolt
