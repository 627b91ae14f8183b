#pragma once

#include "core/currency/Currency.h"
#include "engine/base/Records.h"
#include "engine/render/Sprite.h"

namespace zembrolt {

struct CurrenciesVisualData {
    zembrolt::CurrencyType CurrencyType{};
    /// Heaps, from the smallest to the largest.
    std::vector<Sprite> ElementsView;
};
BOOST_DESCRIBE_STRUCT(CurrenciesVisualData, (), (CurrencyType, ElementsView))

/// The pictures that stand for an amount of a currency, from assets/data/currency_visuals.json.
struct CurrenciesVisualDataContainer {
    std::vector<CurrenciesVisualData> Currencies;

    static CurrenciesVisualDataContainer Load();
    /// Fails unless each currency has its six heaps.
    static CurrenciesVisualDataContainer Read(const JsonValue& json);

    /// Throws std::logic_error if the currency has no row.
    Sprite GetViewByAmount(CurrencyType currencyType, const Currency& amount) const;
    /// No sprite if there is no such heap.
    Sprite GetViewByLevel(CurrencyType currencyType, int level) const;
};
BOOST_DESCRIBE_STRUCT(CurrenciesVisualDataContainer, (), (Currencies))

} // namespace zembrolt
