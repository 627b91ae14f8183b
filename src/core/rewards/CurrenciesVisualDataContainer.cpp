/*
 * Loads the table of heap pictures and picks one of them for an amount. Load hands the asset to
 * Read, which looks up each currency at each heap level before it returns the table. An amount is
 * first turned into a level, then goes through that same lookup.
 */
#include "core/rewards/CurrenciesVisualDataContainer.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {

namespace {

/// The most that each heap but the last stands for.
constexpr std::array HeapLimits{100, 250, 580, 1250, 3350};
// One more than the limits, as the last heap has no upper bound.
constexpr int HeapCount = HeapLimits.size() + 1;

} // namespace

CurrenciesVisualDataContainer CurrenciesVisualDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/currency_visuals.json"));
}

CurrenciesVisualDataContainer CurrenciesVisualDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<CurrenciesVisualDataContainer>();
    for (const CurrencyType type : EnumMembers<CurrencyType>()) {
        for (int level = 0; level < HeapCount; ++level) {
            if (!table.GetViewByLevel(type, level))
                json.Fail(fmt::format("{} pictures for {}", HeapCount, type));
        }
    }
    return table;
}

Sprite CurrenciesVisualDataContainer::GetViewByAmount(CurrencyType currencyType, const Currency& amount) const
{
    if (!FindRow(Currencies, &CurrenciesVisualData::CurrencyType, currencyType))
        throw std::logic_error(fmt::format("No currency data found for currency type: {}", currencyType));
    // An amount equal to a limit still belongs to that limit's heap: 100 gives level 0, 101 gives
    // 1, 600 exceeds three limits and gives 3, and 3351 gives 5.
    const auto level = std::ranges::count_if(HeapLimits, [&](int limit) { return amount > limit; });
    return GetViewByLevel(currencyType, static_cast<int>(level));
}

Sprite CurrenciesVisualDataContainer::GetViewByLevel(CurrencyType currencyType, int level) const
{
    const auto* const row = FindRow(Currencies, &CurrenciesVisualData::CurrencyType, currencyType);
    return row && level >= 0 && level < std::ssize(row->ElementsView) ? row->ElementsView[level] : Sprite();
}

} // namespace zembrolt
