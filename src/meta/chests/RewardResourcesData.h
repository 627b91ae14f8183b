#pragma once

#include "core/currency/Currency.h"
#include "core/observables/UpdatingValue.h"
#include "core/rewards/RewardTypes.h"
#include "core/save/SavedLists.h"
#include "core/utils/CustomKeyValuePair.h"
#include "engine/base/DateTime.h"

#include <deque>

namespace zembrolt {

struct RewardResourcesDataSaveFormat {
    Currency InvasionTickets;
    /// The chest counts, under the name that saved games have for them.
    std::vector<CustomKeyValuePair> ClaimedDailyDeals;
    std::int64_t ChestUnlockFinishDate = 0;
    bool IsChestUnlockingInProcess = false;
    CustomKeyValuePair HasUnclaimedChest{"SilverChest", "False"};
};
BOOST_DESCRIBE_STRUCT(RewardResourcesDataSaveFormat, (),
                      (InvasionTickets, ClaimedDailyDeals, ChestUnlockFinishDate, IsChestUnlockingInProcess,
                       HasUnclaimedChest))

/// A type of chest once counted keeps its count, which may be 0.
inline SavedLists SavedListsOf(const RewardResourcesDataSaveFormat* /*record*/)
{
    return {.AddedOnly = {{.List = "/ClaimedDailyDeals", .Key = {"/Key"}}}};
}

/// An observable value that belongs to one type of chest.
template <class T>
struct ChestValue {
    RewardElementType ChestType = RewardElementType::SilverChest;
    UpdatingValue<T> Value;
};

/// The player's tickets and chests. One chest at a time leaves the counts, unlocks, and then waits to be opened.
struct RewardResourcesData {
    UpdatingValue<Currency> InvasionTickets;
    /// In the order in which the types were first known. Adding one moves none of the others.
    std::deque<ChestValue<int>> ChestItems;
    DateTime ChestUnlockFinishDate;
    UpdatingValue<bool> IsChestUnlockingInProcess;
    /// The type of the current or last unlock, and whether that chest waits to be opened.
    ChestValue<bool> HasUnclaimedChest;

    RewardResourcesData();
    /// Keeps the first count of a type. Throws FormatError for a name that is no chest, a count that is no number of
    /// 0 or more, a flag that is none, or a date outside the calendar.
    explicit RewardResourcesData(const RewardResourcesDataSaveFormat& saved);
    operator RewardResourcesDataSaveFormat() const;

    /// Whether a chest is unlocking or waits to be opened, which keeps any other from starting.
    bool IsChestSlotTaken() const { return IsChestUnlockingInProcess.Value() || HasUnclaimedChest.Value.Value(); }
    int ChestCount(RewardElementType chestType) const;
};
using IRewardResourcesData = const RewardResourcesData;

} // namespace zembrolt
