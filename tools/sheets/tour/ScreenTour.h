#pragma once

#include "Tourist.h"

#include <span>

namespace zembrolt {

/// A walk through screens that belong together. It starts its own games, so legs may be taken in any order.
struct TourLeg {
    std::string_view Name;
    void (*Walk)(Tourist&);
};

/// Between them the legs reach every screen that a player or a tester can. A new screen needs a sight in one of them,
/// and is then drawn on the contact sheets and checked in every language.
std::span<const TourLeg> ScreenTour();

} // namespace zembrolt
