/*
 * Draws a card name by using a random integer to index the enum's members.
 */
#include "core/rewards/BoosterTypes.h"

#include "engine/base/Random.h"

namespace zembrolt {

BoosterCardName DrawBoosterCardName()
{
    constexpr auto names = EnumMembers<BoosterCardName>();
    return names[Random::Range(0, static_cast<int>(names.size()))];
}

} // namespace zembrolt
