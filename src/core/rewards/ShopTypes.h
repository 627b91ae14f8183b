#pragma once

#include "engine/base/Enums.h"

namespace zembrolt {

/// The shop's tabs.
BOOST_DEFINE_ENUM_CLASS(ShopBlockType, DailyDeals, Offers, Diamonds)

/// How a daily deal is paid.
BOOST_DEFINE_ENUM_CLASS(DealPresentationType, Diamonds, RV, Free)

} // namespace zembrolt
