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
std::string FindDealFault(const CustomKeyValuePair& deal, const std::vector<RewardElementType>& offered,
                          std::vector<RewardElementType>& kept)
{
    RewardElementType elementType{};
    try {
        elementType = StringEnumParserBridge::ParseRewardUnitType(deal.Key);
    } catch (const FormatError&) {
        return fmt::format("the deal {}, which the game does not know", deal.Key);
    }
    try {
        ParseFlag(deal.Value);
    } catch (const FormatError&) {
        return fmt::format("the deal {}, claimed {}", deal.Key, deal.Value);
    }
    if (std::ranges::count(offered, elementType) == 0)
        return fmt::format("the deal {}, which the shop does not offer", deal.Key);
    if (std::ranges::count(kept, elementType) > 0)
        return fmt::format("the second deal {}", deal.Key);
    kept.push_back(elementType);
    return {};
}

void CheckDeals(ShopDataSaveFormat& record, const ShopServerDataContainer& table, RecordRepairs& repairs)
{
    const std::vector<RewardElementType> offered = GetDealElements(table);
    std::vector<RewardElementType> kept;
    repairs.DropEach(record.ClaimedDailyDeals,
                     [&](const CustomKeyValuePair& deal) { return FindDealFault(deal, offered, kept); });
    // Taken for today, so that the deals that were claimed stay claimed.
    if (record.LastResetTimeTicks < 0 || record.LastResetTimeTicks > DateTime::MaxTicks) {
        repairs.Note(fmt::format("the time of the last reset, {} ticks, became now", record.LastResetTimeTicks));
        record.LastResetTimeTicks = DateTime::Now().Ticks();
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
