#pragma once

#include <string>

namespace zembrolt {

/// At most two decimals, halves rounded away from zero, no trailing zeros, with the device's decimal separator.
std::string ToCompactString(float value);
std::string ToCompactString(double value);
std::string ToCompactString(int value);

} // namespace zembrolt
