#include "meta/shop/ShopDataManager.h"

#include "core/rewards/StringEnumParserBridge.h"
#include "core/timers/TimerUtil.h"
#include "core/utils/FindRow.h"
#include "core/utils/FlagText.h"
#include "meta/rewards/ShopServerDataContainer.h"

namespace zembrolt {
namespace {

std::vector<RewardElementType> GetDealElements(const ShopServerDataContainer& table)
{
    std::vector<RewardElementType> elementTypes;
    for (const RewardElementData& deal : table.DailyDealsData.RewardElementData) {
        for (IElementItemCountingServerData& entry : deal.RewardElements)
            elementTypes.push_back(entry.ElementType);
    }
    return elementTypes;
}

/// The fault of one of today's deals, or an empty text. A deal that the table has dropped is one to drop.
std::string FindDealFault(const CustomKeyValuePair& deal, const std::vector<RewardElementType>& offered)
{
    RewardElementType elementType{};
    try {
        elementType = StringEnumParserBridge::ParseRewardUnitType(deal.Key);
    } catch (const FormatError&) {
        return fmt::format("the deal {}, which the game does not know", ShortenText(deal.Key, 60));
    }
    try {
        ParseFlag(deal.Value);
    } catch (const FormatError&) {
        return fmt::format("the deal {}, claimed \"{}\"", deal.Key, ShortenText(deal.Value, 60));
    }
    if (std::ranges::count(offered, elementType) == 0)
        return fmt::format("the deal {}, which the shop does not offer", deal.Key);
    return {};
}

/// Of a deal stored more than once, one entry stays in the place of the first, and it is claimed if any of them is,
/// so that nothing is granted twice.
void KeepOneOfEachDeal(std::vector<CustomKeyValuePair>& deals, RecordRepairs& repairs)
{
    repairs.KeepOneOfEach(
        deals, &CustomKeyValuePair::Key,
        [](const CustomKeyValuePair& deal, const CustomKeyValuePair& kept) {
            return ParseFlag(deal.Value) && !ParseFlag(kept.Value);
        },
        [](const CustomKeyValuePair& kept, const std::vector<CustomKeyValuePair>& dropped) {
            return fmt::format("dropped {} of the deal {}{}", RecordRepairs::Repeats(dropped.size()), kept.Key,
                               ParseFlag(kept.Value) ? ", which counts as claimed" : "");
        });
}

void CheckDeals(ShopDataSaveFormat& record, const ShopServerDataContainer& table, RecordRepairs& repairs)
{
    // A claimed copy of a deal may have been among what the reader cut.
    const bool isCut = repairs.IsCut("ClaimedDailyDeals");
    const std::vector<RewardElementType> offered = GetDealElements(table);
    repairs.DropEach(record.ClaimedDailyDeals,
                     [&](const CustomKeyValuePair& deal) { return FindDealFault(deal, offered); });
    KeepOneOfEachDeal(record.ClaimedDailyDeals, repairs);
    if (isCut) {
        repairs.Note("every deal counts as claimed today");
        for (CustomKeyValuePair& deal : record.ClaimedDailyDeals)
            deal.Value = FlagText(true);
    }
    // The game sets it to now at each reset, and reads only its day. A deal is claimed only after a reset, so a claimed
    // deal beside no reset at all, as where the time did not read, is taken for one of a reset made now: the deals that
    // were claimed stay claimed until tomorrow.
    const bool isAnyClaimed = std::ranges::any_of(record.ClaimedDailyDeals,
                                                  [](const CustomKeyValuePair& deal) { return ParseFlag(deal.Value); });
    if (record.LastResetTimeTicks == 0 && isAnyClaimed) {
        repairs.Note("the time of the last reset, 0 ticks, became now");
        record.LastResetTimeTicks = DateTime::Now().Ticks();
    }
    repairs.MendDate(record.LastResetTimeTicks, {}, "time of the last reset", "/LastResetTimeTicks");
}

DateTime GetNextMidnight()
{
    return DateTime::Now().Date() + std::chrono::days(1);
}

} // namespace

ShopDataManager::ShopDataManager(IDataManager& dataManager, const ShopServerDataContainer& shopServerDataContainer)
    : BaseDataManager(dataManager, "ShopDataManager",
                      [&table = shopServerDataContainer](ShopDataSaveFormat& saved, RecordRepairs& repairs) {
                          CheckDeals(saved, table, repairs);
                      }),
      _shopServerDataContainer(shopServerDataContainer),
      _newDayTimer(
          // Midnight can fall between the countdown's two readings of the clock, which would end it for good.
          GetNextMidnight, [this] { _newDayTimer.CheckTimer(); },
          [this](TimeSpan timeLeft) { _newDayTimeString.SetValue(TimerUtil::GetTimerText(timeLeft)); }),
      _resetCheck(_newDayTimeString.Subscribe([this] { TryResetData(); }))
{
    TryResetData();
}

void ShopDataManager::OnDailyDealClaim(RewardElementType dailyDealType)
{
    DailyDealState* const deal = FindRow(LocalData().ClaimedDailyDeals, &DailyDealState::ElementType, dailyDealType);
    if (!deal)
        throw ArgumentOutOfRange("dailyDealType", dailyDealType);
    deal->IsClaimed.SetValue(true);
    SaveData();
}

void ShopDataManager::TryResetData()
{
    if (DateTime::FromTicks(Data().LastResetTimeTicks.Value()).Date() >= DateTime::Now().Date())
        return;
    ResetDailyDeals();
    UpdateLastResetTicks();
}

void ShopDataManager::Dispose()
{
    BaseDataManager::Dispose();
    _newDayTimer.PauseTimer();
    _resetCheck.Reset();
}

void ShopDataManager::ResetDailyDeals()
{
    LocalData().ClaimedDailyDeals.clear();
    for (const RewardElementType elementType : GetDealElements(_shopServerDataContainer))
        LocalData().AddDeal(elementType);
    SaveData();
}

void ShopDataManager::UpdateLastResetTicks()
{
    LocalData().LastResetTimeTicks.SetValue(DateTime::Now().Ticks());
    SaveData();
}

} // namespace zembrolt
