#pragma once

#include "core/save/BaseDataManager.h"
#include "core/timers/TimerHandlerUtil.h"
#include "meta/shop/ShopData.h"

namespace zembrolt {

struct ShopServerDataContainer;

class IShopDataManager : public virtual IMainDataManager<ShopData> {
public:
    /// The time left until the deals return, set once a second.
    virtual IUpdatingValue<std::string>& NewDayTimeString() const = 0;
};

/// Keeps the record of the daily deals, and brings them all back at the first tick of a later local day than that of
/// the last reset. A clock that is set back brings nothing back until it has passed the day of the last reset again.
/// At a start, a reset up to a day ahead of the clock is kept, so the deals come back on the day after it; one
/// further ahead counts as one made now.
class ShopDataManager final : public BaseDataManager<ShopData, ShopDataSaveFormat>, public IShopDataManager {
public:
    ShopDataManager(IDataManager& dataManager, const ShopServerDataContainer& shopServerDataContainer);

    IUpdatingValue<std::string>& NewDayTimeString() const override { return _newDayTimeString; }

    /// Marks one of today's deals as taken.
    void OnDailyDealClaim(RewardElementType dailyDealType);
    void TryResetData();
    void Dispose() override;

private:
    void ResetDailyDeals();
    void UpdateLastResetTicks();

    const ShopServerDataContainer& _shopServerDataContainer;
    UpdatingValue<std::string> _newDayTimeString;
    TimerHandlerUtil _newDayTimer;
    Tie _resetCheck;
};

} // namespace zembrolt
