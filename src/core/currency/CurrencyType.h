#pragma once

#include "core/utils/StringValueEnum.h"
#include "engine/base/Enums.h"

namespace zembrolt {

/// Diamonds are the hard currency and coins the soft one.
BOOST_DEFINE_ENUM_CLASS(CurrencyType, HardCurrency, SoftCurrency)

constexpr auto StringValues(CurrencyType)
{
    return NamesAsStringValues<CurrencyType>();
}

} // namespace zembrolt
