#include "core/currency/CurrenciesDataManager.h"

namespace zembrolt {

namespace {

void Validate(const CurrenciesDataSaveFormat& record)
{
    for (const CurrencyType type : EnumMembers<CurrencyType>()) {
        RecordMustHold(std::ranges::count(record.CurrencyDataItems, type, &CurrencyDataItemSaveFormat::ProgressType) >
                           0,
                       "an item for each currency");
    }
    // Every payment is checked first, so play leaves no debt.
    for (const CurrencyDataItemSaveFormat& item : record.CurrencyDataItems)
        RecordMustHold(item.Currency >= 0, "balances of 0 or more");
}

} // namespace

CurrenciesDataManager::CurrenciesDataManager(IDataManager& dataManager)
    : BaseDataManager(dataManager, "CurrenciesDataManager", Validate)
{
}

void CurrenciesDataManager::UpdateCurrency(CurrencyType currencyType, const Currency& amount, std::string_view,
                                           CurrencyChangeReasonType, bool isCountForMission)
{
    // The caller's amount may be one of the values that are about to be set.
    const Currency change = amount; // NOLINT(performance-unnecessary-copy-initialization)
    CurrencyDataItem& item = LocalData().GetCurrencyDataItemLocal(currencyType);
    item.CurrencyLocal.SetValue(item.CurrencyLocal.Value() + change);
    if (change > 0) {
        item.CurrencyEarnedLocal.SetValue(item.CurrencyEarnedLocal.Value() + change);
        if (isCountForMission)
            _currencyEarnAction.Invoke(currencyType, change);
    }
    SaveData();
}

void CurrenciesDataManager::UpdateCurrentBattleCurrency(const Currency& amount, bool isReset)
{
    _currentBattleCurrency.SetValue(isReset ? Currency() : _currentBattleCurrency.Value() + amount);
}

} // namespace zembrolt
