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
        return fmt::format("the deal {:.60}, which the game does not know", deal.Key);
    }
    try {
        ParseFlag(deal.Value);
    } catch (const FormatError&) {
        return fmt::format("the deal {}, claimed \"{:.60}\"", deal.Key, deal.Value);
    }
    if (std::ranges::count(offered, elementType) == 0)
        return fmt::format("the deal {}, which the shop does not offer", deal.Key);
    return {};
}

/// Of a deal stored more than once, one entry stays in the place of the first, and it is claimed if any of them is,
/// so that nothing is granted twice.
void KeepOneOfEachDeal(std::vector<CustomKeyValuePair>& deals, RecordRepairs& repairs)
{
    struct Kept {
        std::size_t Index;
        int Repeats;
    };
    std::vector<std::pair<std::string, Kept>> kept;
    std::vector<CustomKeyValuePair> ones;
    for (CustomKeyValuePair& deal : deals) {
        const auto first = std::ranges::find(kept, deal.Key, &std::pair<std::string, Kept>::first);
        if (first == kept.end()) {
            kept.push_back({deal.Key, {ones.size(), 0}});
            ones.push_back(std::move(deal));
            continue;
        }
        ++first->second.Repeats;
        if (ParseFlag(deal.Value))
            ones[first->second.Index].Value = deal.Value;
    }
    deals = std::move(ones);
    for (const auto& [key, entry] : kept) {
        if (entry.Repeats > 0)
            repairs.Note(fmt::format("dropped {} of the deal {}{}",
                                     entry.Repeats == 1 ? "a repeat" : fmt::format("{} repeats", entry.Repeats), key,
                                     ParseFlag(deals[entry.Index].Value) ? ", which counts as claimed" : ""));
    }
}

void CheckDeals(ShopDataSaveFormat& record, const ShopServerDataContainer& table, RecordRepairs& repairs)
{
    // The reader cuts a list that long, and a claimed copy of a deal may have been among what it cut.
    const bool isCut = std::ssize(record.ClaimedDailyDeals) >= ForgivenListLength;
    const std::vector<RewardElementType> offered = GetDealElements(table);
    repairs.DropEach(record.ClaimedDailyDeals,
                     [&](const CustomKeyValuePair& deal) { return FindDealFault(deal, offered); });
    KeepOneOfEachDeal(record.ClaimedDailyDeals, repairs);
    if (isCut) {
        repairs.Note("every deal counts as claimed today");
        for (CustomKeyValuePair& deal : record.ClaimedDailyDeals)
            deal.Value = FlagText(true);
    }
    // The game sets it to the time of each reset, from a clock that reads no earlier than 1970, and reads only its
    // day, so a day ahead of today cannot be either. A time that cannot be is taken for a reset made now, so that the
    // deals that were claimed stay claimed until tomorrow.
    const DateTime now = DateTime::Now();
    if (const std::int64_t ticks = record.LastResetTimeTicks; ticks < DateTime::FromCalendar(1970, 1, 1).Ticks() ||
                                                              ticks > DateTime::MaxTicks ||
                                                              DateTime::FromTicks(ticks).Date() > now.Date()) {
        repairs.Note(fmt::format("the time of the last reset, {} ticks, became now", ticks));
        record.LastResetTimeTicks = now.Ticks();
    }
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
