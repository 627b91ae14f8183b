#pragma once

#include "core/currency/Currency.h"

namespace zembrolt {

/// The text of every counter: plain digits below 1000, then one rounded decimal after the device's separator and K,
/// M, B, T or Q. Larger amounts stay under Q.
class BigIntegerFormatter {
public:
    static std::string Format(const Currency& value);
};

} // namespace zembrolt
