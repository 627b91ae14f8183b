/*
 * Holds currency amounts in two forms: plain records for saving and live items that can be
 * watched. CurrenciesData is built from its record and converts back to it, item by item. The
 * const getters give items to read and watch, while GetCurrencyDataItemLocal gives one that can be
 * changed.
 */
#pragma once

#include "core/currency/Currency.h"
#include "core/observables/UpdatingValue.h"
#include "core/save/SavedLists.h"
#include "engine/base/Records.h"

#include <deque>

namespace zembrolt {

struct CurrencyDataItemSaveFormat {
    CurrencyType ProgressType = CurrencyType::HardCurrency;
    // The type is spelled with its namespace because the member has the same name and would hide
    // it.
    zembrolt::Currency Currency;
    zembrolt::Currency CurrencyEarned;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to this list as
// well.
BOOST_DESCRIBE_STRUCT(CurrencyDataItemSaveFormat, (), (ProgressType, Currency, CurrencyEarned))

struct CurrenciesDataSaveFormat {
    std::vector<CurrencyDataItemSaveFormat> CurrencyDataItems;
};
BOOST_DESCRIBE_STRUCT(CurrenciesDataSaveFormat, (), (CurrencyDataItems))
/// The game never takes a currency away.
inline SavedLists SavedListsOf(const CurrenciesDataSaveFormat* /*record*/)
{
    // The paths are text that repeats the described member names, so renaming CurrencyDataItems or
    // ProgressType means changing them too.
    return {.NeverEmpty = {"/CurrencyDataItems"},
            .AddedOnly = {{.List = "/CurrencyDataItems", .Key = {"/ProgressType"}}}};
}

/// One currency's balance and the total ever earned of it. Subscribers hear of every set of the balance.
class CurrencyDataItem {
public:
    static constexpr int DefaultStartSize = 100;

    /// A balance of 0 stands for a new item, which begins with the start size.
    CurrencyDataItem(CurrencyType type, const zembrolt::Currency& currency, const zembrolt::Currency& currencyEarned,
                     int currencyStartSize = DefaultStartSize);
    explicit CurrencyDataItem(const CurrencyDataItemSaveFormat& data);
    // Left implicit, so a vector of records can be built straight from a range of items.
    operator CurrencyDataItemSaveFormat() const;

    CurrencyType Type() const { return _type; }
    IUpdatingValue<zembrolt::Currency>& Currency() const { return CurrencyLocal; }
    IUpdatingValue<zembrolt::Currency>& CurrencyEarned() const { return CurrencyEarnedLocal; }

    // These three follow the balance alone; a change of the earned total is watched through
    // CurrencyEarned.
    Tie Subscribe(Action action) const { return CurrencyLocal.Subscribe(std::move(action)); }
    void Unsubscribe(Tie& subscription) const { CurrencyLocal.Unsubscribe(subscription); }
    Tie SetOneTimeAction(Action action) const { return CurrencyLocal.SetOneTimeAction(std::move(action)); }

    void Reset();

    // Setting one does not touch the other, so a caller that adds to the balance has to raise the
    // earned total itself.
    UpdatingValue<zembrolt::Currency> CurrencyLocal;
    UpdatingValue<zembrolt::Currency> CurrencyEarnedLocal;

private:
    CurrencyType _type;
    int _currencyStartSize = DefaultStartSize;
};
using ICurrencyDataItem = const CurrencyDataItem;

/// The player's coins and diamonds.
class CurrenciesData {
public:
    CurrenciesData();
    explicit CurrenciesData(const CurrenciesDataSaveFormat& data);
    operator CurrenciesDataSaveFormat() const;

    const std::deque<CurrencyDataItem>& CurrencyDataItems() const { return _currencyDataItems; }
    ICurrencyDataItem& GetCurrencyDataItem(CurrencyType currencyType) const;
    CurrencyDataItem& GetCurrencyDataItemLocal(CurrencyType currencyType);

    void Reset();

private:
    // Throws ArgumentOutOfRange for a type that has no item, and so do both getters.
    std::size_t IndexOf(CurrencyType currencyType) const;

    // A deque does not move its items when one is added at the end, so references from the getters
    // stay valid.
    std::deque<CurrencyDataItem> _currencyDataItems;
};
using ICurrenciesData = const CurrenciesData;

} // namespace zembrolt
