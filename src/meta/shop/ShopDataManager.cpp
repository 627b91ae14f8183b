#include "meta/shop/ShopDataManager.h"

#include "core/timers/TimerUtil.h"
#include "core/utils/FindRow.h"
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

void CheckDeals(const ShopData& record, const ShopServerDataContainer& table)
{
    const std::vector<RewardElementType> offered = GetDealElements(table);
    for (const DailyDealState& deal : record.ClaimedDailyDeals)
        RecordMustHold(std::ranges::count(offered, deal.ElementType) > 0, "only deals that the shop has");
}

DateTime GetNextMidnight()
{
    return DateTime::Now().Date() + std::chrono::days(1);
}

} // namespace

ShopDataManager::ShopDataManager(IDataManager& dataManager, const ShopServerDataContainer& shopServerDataContainer)
    : BaseDataManager(
          dataManager, "ShopDataManager",
          [&table = shopServerDataContainer](const ShopDataSaveFormat& saved) { CheckDeals(ShopData(saved), table); }),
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
