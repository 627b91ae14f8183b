/*
 * Shortens an amount to one decimal and a suffix by integer arithmetic alone.
 */
#include "core/currency/BigIntegerFormatter.h"

#include "engine/services/Device.h"

namespace zembrolt {

std::string BigIntegerFormatter::Format(const Currency& value)
{
    if (value < 1000)
        return value.ToString();

    // The suffix is chosen before rounding, so 999,950 is 1000.0K.
    std::string_view suffixes = "KMBTQ";
    std::int64_t unit = 1000;
    for (; suffixes.size() > 1 && value >= unit * 1000; unit *= 1000)
        suffixes.remove_prefix(1);

    // Counts tenths of the unit, adding half a tenth to round. For 12,345 the unit is 1000, so
    // (12,345 + 50) / 100 gives 123, shown as 12.3K.
    std::string tenths = ((value + unit / 20) / (unit / 10)).ToString();
    const char decimal = tenths.back();
    tenths.pop_back();
    return fmt::format("{}{}{}{}", tenths, Device::DecimalSeparator(), decimal, suffixes.front());
}

} // namespace zembrolt
