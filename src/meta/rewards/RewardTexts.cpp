/*
 * Builds the localization terms of a reward element from its enum value, and the text that shows
 * how much of it is given.
 */
#include "meta/rewards/RewardTexts.h"

#include "core/timers/TimerUtil.h"

namespace zembrolt {

std::string ElementNameTerm(RewardElementType elementType)
{
    return fmt::format("Regular/RewardElementType_{}", elementType);
}

std::string ElementInfoTerm(RewardElementType elementType)
{
    return fmt::format("Popups/RewardInfoPanel_{}_Info", elementType);
}

std::string ElementAmountText(IElementItemCountingServerData& element)
{
    // The two timed elements show DurationMin and ignore ElementCount. The others do the reverse,
    // so a count of 5 gives "+5".
    const bool isTimed =
        element.ElementType == RewardElementType::Game2xSpeed || element.ElementType == RewardElementType::Premium;
    return isTimed ? TimerUtil::GetTimerText(element.DurationMin) : fmt::format("+{}", element.ElementCount);
}

} // namespace zembrolt
