/*
 * Mends the stored balances and applies changes to them during play. Validate, handed to the base
 * class, works on a record in a fixed order: it drops duplicates, adds missing currencies, then
 * raises negative balances to 0. UpdateCurrency changes a local balance, counts what was earned
 * and saves. The coins of the running battle are a separate observable value, so changing them
 * touches neither the balances nor the save.
 */
#include "core/currency/CurrenciesDataManager.h"

namespace zembrolt {

namespace {

void Validate(CurrenciesDataSaveFormat& record, RecordRepairs& repairs)
{
    std::vector<CurrencyDataItemSaveFormat>& items = record.CurrencyDataItems;
    // One item for each currency: of a currency stored twice, the larger balance is kept, which loses the player least.
    repairs.KeepOneOfEach(
        items, &CurrencyDataItemSaveFormat::ProgressType,
        [](const CurrencyDataItemSaveFormat& item, const CurrencyDataItemSaveFormat& kept) {
            return kept.Currency < item.Currency;
        },
        [](const CurrencyDataItemSaveFormat& kept, const std::vector<CurrencyDataItemSaveFormat>& dropped) {
            std::vector<std::string> balances;
            for (const CurrencyDataItemSaveFormat& item : dropped)
                balances.push_back(item.Currency.ToString());
            return fmt::format("dropped {} {} balance{}, {}",
                               dropped.size() == 1 ? "a second" : fmt::format("{} more", dropped.size()),
                               kept.ProgressType, dropped.size() == 1 ? "" : "s", fmt::join(balances, ", "));
        });
    // A record built from default data tells which currencies there must be and what each starts
    // with, so no list of them is kept here.
    const CurrenciesDataSaveFormat fresh(CurrenciesData{});
    for (const CurrencyDataItemSaveFormat& item : fresh.CurrencyDataItems) {
        if (std::ranges::count(items, item.ProgressType, &CurrencyDataItemSaveFormat::ProgressType) == 0) {
            items.push_back(item);
            repairs.Note(fmt::format("the missing {} starts at {}", item.ProgressType, item.Currency));
        }
    }
    // Every payment is checked first, so play leaves no debt.
    for (CurrencyDataItemSaveFormat& item : items) {
        if (item.Currency < 0) {
            // The note has to come before the assignment, because it reports the old amount: a
            // balance of -50 is noted as -50 and then set to 0.
            repairs.Note(fmt::format("the {} balance {} became 0", item.ProgressType, item.Currency),
                         {"/CurrencyDataItems", item, "/Currency"});
            item.Currency = 0;
        }
    }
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
    // Only a gain counts as earned: 50 raises the balance and the earned total, -50 lowers the
    // balance alone, and 0 changes neither but still saves.
    if (change > 0) {
        item.CurrencyEarnedLocal.SetValue(item.CurrencyEarnedLocal.Value() + change);
        if (isCountForMission)
            _currencyEarnAction.Invoke(currencyType, change);
    }
    SaveData();
}

void CurrenciesDataManager::UpdateCurrentBattleCurrency(const Currency& amount, bool isReset)
{
    // Subscribers are notified on a reset too, and can still read the total before it from
    // PreviousValue.
    _currentBattleCurrency.SetValue(isReset ? Currency() : _currentBattleCurrency.Value() + amount);
}

} // namespace zembrolt
