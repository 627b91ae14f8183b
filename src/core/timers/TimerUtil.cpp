/*
 * Splits a length of time into unit components and joins them as text. The TimeSpan overloads
 * choose the units, turn each into a padded number with its symbol, and join the parts; everything
 * they know of a unit comes from the Units table. The overload for minutes does its own arithmetic
 * on whole minutes and shares only the symbols.
 */
#include "core/timers/TimerUtil.h"

#include "engine/base/Errors.h"
#include "engine/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zembrolt {
namespace {

struct Unit {
    std::string_view SymbolTerm;
    TimeSpan Length;
    /// The length of the next larger unit.
    TimeSpan Wrap;
};

// Rows stand in the order of TimerStepTypes, since UnitOf indexes by the member's value. Days have
// no larger unit, so their wrap is the maximum and 400 days stay 400.
constexpr std::array<Unit, TimerUtil::All.size()> Units{
    {{"Time/Seconds", std::chrono::seconds(1), std::chrono::minutes(1)},
     {"Time/Minutes", std::chrono::minutes(1), std::chrono::hours(1)},
     {"Time/Hours", std::chrono::hours(1), std::chrono::days(1)},
     {"Time/Days", std::chrono::days(1), TimeSpan::max()}}};

const Unit& UnitOf(TimerStepTypes timerStepTypes)
{
    // A negative value becomes a huge unsigned one, so the single comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(timerStepTypes);
    if (index >= Units.size())
        throw ArgumentOutOfRange("timerStepTypes", timerStepTypes);
    return Units[index];
}

} // namespace

std::string TimerUtil::GetTimerText(TimeSpan timeSpan)
{
    return GetTimerText(timeSpan, GetHigherTimerSteps(timeSpan), TimerFormatTypes::Auto, " ", false, true);
}

std::string TimerUtil::GetTimerText(double minutes)
{
    // Part of a minute is dropped: 61.9 counts as 61, which is 1 hour and 1 minute.
    const auto whole = static_cast<std::int64_t>(std::floor(minutes));
    const std::int64_t days = whole / 1440;
    const std::int64_t hours = whole % 1440 / 60;
    const std::int64_t rest = whole % 60;
    using enum TimerStepTypes;
    const auto part = [](std::int64_t count, TimerStepTypes step) {
        return fmt::format("{}{}", count, GetSymbol(step, true));
    };
    // Minutes are left out once there is a whole day: 1445 gives 1 day and 0 hours, so only the
    // day is written.
    if (days > 0)
        return hours > 0 ? part(days, Days) + ' ' + part(hours, Hours) : part(days, Days);
    if (hours > 0)
        return rest > 0 ? part(hours, Hours) + ' ' + part(rest, Minutes) : part(hours, Hours);
    return part(rest, Minutes);
}

std::string TimerUtil::GetTimerText(TimeSpan timeSpan, std::vector<TimerStepTypes> timerStepsTypes,
                                    TimerFormatTypes timerFormatType, std::string_view intermediateText, bool showAll,
                                    bool isSymbolsNeeded)
{
    // The members ascend from Seconds to Days, so descending order puts the largest unit first,
    // whatever order the caller gave.
    std::ranges::sort(timerStepsTypes, std::greater());
    std::vector<std::string> parts;
    for (const TimerStepTypes step : timerStepsTypes) {
        // Once one part is written, smaller units follow even at zero, so exactly one hour reads
        // 1h 00m. A negative component does not count as a start; without showAll a negative
        // length gives an empty text.
        if (showAll || !parts.empty() || GetDuration(timeSpan, step) > 0)
            parts.push_back(
                GetStringText(static_cast<int>(parts.size()), timeSpan, step, timerFormatType, isSymbolsNeeded));
    }
    return GetCombinedTimeText(parts, intermediateText);
}

std::vector<TimerStepTypes> TimerUtil::GetHigherTimerSteps(TimeSpan timeSpan)
{
    using enum TimerStepTypes;
    if (GetDuration(timeSpan, Days) > 0)
        return {Days, Hours};
    if (GetDuration(timeSpan, Hours) > 0)
        return {Hours, Minutes};
    return {Minutes, Seconds};
}

std::string TimerUtil::GetStringText(int index, TimeSpan timeSpan, TimerStepTypes timerStepTypes,
                                     TimerFormatTypes timerFormatType, bool isSymbolsNeeded)
{
    // The index is the place among the parts written, not among the units asked for, so the first
    // visible number is the unpadded one.
    if (timerFormatType == TimerFormatTypes::Auto)
        timerFormatType = index == 0 ? TimerFormatTypes::One : TimerFormatTypes::Two;
    return GetStringText(timeSpan, timerStepTypes, timerFormatType, isSymbolsNeeded);
}

std::string TimerUtil::GetStringText(TimeSpan timeSpan, TimerStepTypes timerStepTypes, TimerFormatTypes timerFormatType,
                                     bool isSymbolsNeeded)
{
    // Each zero after the colon of the display string stands for a digit.
    const std::string_view pattern = StringValueEnum::GetStringValue(timerFormatType).value();
    // Starting at the colon skips the 0 that is the argument's index: "{0:00}" gives 2.
    const auto digits = std::ranges::count(pattern.substr(pattern.find(':')), '0');
    const int duration = GetDuration(timeSpan, timerStepTypes);
    // The sign is written apart because a padded width would count it: -5 with two digits becomes
    // -05 rather than -5.
    return fmt::format("{}{:0{}}{}", duration < 0 ? "-" : "", std::abs(duration), digits,
                       GetSymbol(timerStepTypes, isSymbolsNeeded));
}

int TimerUtil::GetDuration(TimeSpan timeSpan, TimerStepTypes timerStepTypes)
{
    const Unit& unit = UnitOf(timerStepTypes);
    // The remainder removes the larger units and the division cuts off the smaller ones. For 3725
    // s, minutes are 3725 % 3600 = 125 s, and 125 / 60 = 2. Both keep the sign, so -90 s has -1
    // minute and -30 seconds.
    return static_cast<int>(timeSpan % unit.Wrap / unit.Length);
}

std::string TimerUtil::GetSymbol(TimerStepTypes timerStepTypes, bool isSymbolsNeeded)
{
    return isSymbolsNeeded ? Localization::Translate(UnitOf(timerStepTypes).SymbolTerm) : "";
}

std::string TimerUtil::GetCombinedTimeText(const std::vector<std::string>& timeTypeTexts,
                                           std::string_view intermediateText)
{
    return fmt::to_string(fmt::join(timeTypeTexts, intermediateText));
}

} // namespace zembrolt
