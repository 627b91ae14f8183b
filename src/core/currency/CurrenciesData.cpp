/*
 * Keeps the player's currency balances and converts them to and from their save records. A new set
 * is built from start sizes, a loaded one from the saved items in their saved order. Lookups
 * search by type, so that order does not matter to them.
 */
#include "core/currency/CurrenciesData.h"

#include "engine/base/Errors.h"

namespace zembrolt {

namespace {

constexpr int StartingCoins = 50;
constexpr int StartingDiamonds = 0;

} // namespace

CurrencyDataItem::CurrencyDataItem(CurrencyType type, const zembrolt::Currency& currency,
                                   const zembrolt::Currency& currencyEarned, int currencyStartSize)
    : CurrencyDataItem(CurrencyDataItemSaveFormat{type, currency, currencyEarned})
{
    _currencyStartSize = currencyStartSize;
    // Reset overwrites both values, the earned total included. Coins are made with 0 and 0 and a
    // start size of 50, so both begin at 50.
    if (currency == 0)
        Reset();
}

CurrencyDataItem::CurrencyDataItem(const CurrencyDataItemSaveFormat& data) : _type(data.ProgressType)
{
    // Saved values are taken as they are, so a saved balance of 0 stays 0.
    CurrencyLocal.SetValue(data.Currency);
    CurrencyEarnedLocal.SetValue(data.CurrencyEarned);
}

CurrencyDataItem::operator CurrencyDataItemSaveFormat() const
{
    return {_type, CurrencyLocal.Value(), CurrencyEarnedLocal.Value()};
}

void CurrencyDataItem::Reset()
{
    CurrencyLocal.SetValue(_currencyStartSize);
    CurrencyEarnedLocal.SetValue(_currencyStartSize);
}

CurrenciesData::CurrenciesData()
{
    _currencyDataItems.emplace_back(CurrencyType::SoftCurrency, 0, 0, StartingCoins);
    _currencyDataItems.emplace_back(CurrencyType::HardCurrency, 0, 0, StartingDiamonds);
}

CurrenciesData::CurrenciesData(const CurrenciesDataSaveFormat& data)
    : _currencyDataItems(data.CurrencyDataItems.begin(), data.CurrencyDataItems.end())
{
}

CurrenciesData::operator CurrenciesDataSaveFormat() const
{
    // Each item turns into its save record through its conversion operator as the vector is
    // filled.
    return {{_currencyDataItems.begin(), _currencyDataItems.end()}};
}

ICurrencyDataItem& CurrenciesData::GetCurrencyDataItem(CurrencyType currencyType) const
{
    return _currencyDataItems[IndexOf(currencyType)];
}

CurrencyDataItem& CurrenciesData::GetCurrencyDataItemLocal(CurrencyType currencyType)
{
    return _currencyDataItems[IndexOf(currencyType)];
}

void CurrenciesData::Reset()
{
    for (CurrencyDataItem& item : _currencyDataItems)
        item.Reset();
}

std::size_t CurrenciesData::IndexOf(CurrencyType currencyType) const
{
    const auto item = std::ranges::find(_currencyDataItems, currencyType, &CurrencyDataItem::Type);
    // A type that the saved list lacks ends here, since nothing adds an item after construction.
    if (item == _currencyDataItems.end())
        throw ArgumentOutOfRange("currencyType", currencyType);
    // An index rather than an iterator, so the const and the mutable getter can share the search.
    return item - _currencyDataItems.begin();
}

} // namespace zembrolt
