/*
 * Writes a number with at most two decimals, no trailing zeros and the device's decimal separator.
 * The float and double overloads share one routine and differ in how many significant digits they
 * keep, 7 or 15.
 */
#include "core/utils/StringExtensions.h"

#include "engine/services/Device.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zembrolt {
namespace {

/// Drops the binary noise beyond the digits that a type is good for, so that 1.005 rounds as it reads.
double ToSignificantDigits(double value, int digits)
{
    const std::string text = fmt::format("{:.{}e}", value, digits - 1);
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string ToCompactString(double value, int digits)
{
    // Multiplied as below, so that a finite value too large for that step is also written as it
    // is.
    if (!std::isfinite(value * 100))
        return fmt::format("{}", value);
    if (value == std::trunc(value))
        return fmt::format("{:.0f}", value == 0 ? 0 : value);

    // As a double, 1.005 * 100 is 100.49999999999999; at 15 digits it becomes 100.5, which rounds
    // to 101 and gives 1.01.
    const double hundredths = std::round(ToSignificantDigits(value * 100, digits));
    // A small negative such as -0.001 rounds to negative zero, which would otherwise print a minus
    // sign.
    std::string text = fmt::format("{:.2f}", hundredths == 0 ? 0 : hundredths / 100);
    text.erase(text.find_last_not_of('0') + 1);
    const std::size_t point = text.find('.');
    // When both decimals were zeros, as in "0.00", only the point is left, and it goes too.
    if (point + 1 == text.size())
        return text.erase(point);
    return text.replace(point, 1, fmt::to_string(Device::DecimalSeparator()));
}

} // namespace

std::string ToCompactString(float value)
{
    return ToCompactString(value, 7);
}

std::string ToCompactString(double value)
{
    return ToCompactString(value, 15);
}

std::string ToCompactString(int value)
{
    return std::to_string(value);
}

} // namespace zembrolt
