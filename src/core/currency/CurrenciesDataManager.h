#pragma once

#include "core/currency/CurrenciesData.h"
#include "core/save/BaseDataManager.h"

namespace zembrolt {

enum class CurrencyChangeReasonType { Default = 0, RewardedVideo = 2 };

/// The balances, and the coins of the running battle, which are never saved.
class ICurrenciesDataManager : public virtual IMainDataManager<CurrenciesData> {
public:
    /// Adds the amount, which may be negative. Nothing here keeps a balance from falling below 0.
    virtual void UpdateCurrency(CurrencyType currencyType, const Currency& amount, std::string_view reason = "",
                                CurrencyChangeReasonType reasonType = CurrencyChangeReasonType::Default,
                                bool isCountForMission = true) = 0;
    virtual ISafeAction<CurrencyType, Currency>& CurrencyEarnAction() const = 0;

    virtual IUpdatingValue<Currency>& CurrentBattleCurrency() const = 0;
    /// Adds the amount, or with `isReset` goes back to 0 whatever the amount.
    virtual void UpdateCurrentBattleCurrency(const Currency& amount, bool isReset = false) = 0;
};

class CurrenciesDataManager final : public BaseDataManager<CurrenciesData, CurrenciesDataSaveFormat>,
                                    public ICurrenciesDataManager {
public:
    explicit CurrenciesDataManager(IDataManager& dataManager);

    void UpdateCurrency(CurrencyType currencyType, const Currency& amount, std::string_view reason = "",
                        CurrencyChangeReasonType reasonType = CurrencyChangeReasonType::Default,
                        bool isCountForMission = true) override;
    ISafeAction<CurrencyType, Currency>& CurrencyEarnAction() const override { return _currencyEarnAction; }

    IUpdatingValue<Currency>& CurrentBattleCurrency() const override { return _currentBattleCurrency; }
    void UpdateCurrentBattleCurrency(const Currency& amount, bool isReset = false) override;

private:
    SafeAction<CurrencyType, Currency> _currencyEarnAction;
    UpdatingValue<Currency> _currentBattleCurrency;
};

} // namespace zembrolt
