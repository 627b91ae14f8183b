#pragma once

#include "core/utils/StringValueEnum.h"
#include "engine/base/DateTime.h"

#include <vector>

namespace zembrolt {

enum class TimerStepTypes { Seconds, Minutes, Hours, Days };

/// How many digits a number has at least. Auto is One for the first part of a text and Two for the rest.
enum class TimerFormatTypes { One, Two, Auto };

constexpr auto StringValues(TimerFormatTypes)
{
    using enum TimerFormatTypes;
    return std::to_array<StringValue<TimerFormatTypes>>({{One, "{0:0}"}, {Two, "{0:00}"}, {Auto, "{0:00}"}});
}

/// The short texts for lengths of time, with the units' symbols in the current language.
class TimerUtil {
public:
    static constexpr std::array All{TimerStepTypes::Seconds, TimerStepTypes::Minutes, TimerStepTypes::Hours,
                                    TimerStepTypes::Days};

    /// A countdown in its two largest units: 1d 05h, 3h 07m, 5m 09s, 9s. Empty when less than a second is left.
    static std::string GetTimerText(TimeSpan timeSpan);
    /// A duration given in minutes: 3d, 1d 1h, 1h 1m, 45m.
    static std::string GetTimerText(double minutes);
    /// The given units from the largest down. Unless all are to be shown, leading units of zero are left out.
    static std::string GetTimerText(TimeSpan timeSpan, std::vector<TimerStepTypes> timerStepsTypes,
                                    TimerFormatTypes timerFormatType, std::string_view intermediateText, bool showAll,
                                    bool isSymbolsNeeded);

    static std::vector<TimerStepTypes> GetHigherTimerSteps(TimeSpan timeSpan);
    /// One unit's part of a text, at that position in it.
    static std::string GetStringText(int index, TimeSpan timeSpan, TimerStepTypes timerStepTypes,
                                     TimerFormatTypes timerFormatType, bool isSymbolsNeeded);
    static std::string GetStringText(TimeSpan timeSpan, TimerStepTypes timerStepTypes, TimerFormatTypes timerFormatType,
                                     bool isSymbolsNeeded);
    /// The unit's component: 90 minutes have 1 hour and 30 minutes.
    static int GetDuration(TimeSpan timeSpan, TimerStepTypes timerStepTypes);
    static std::string GetSymbol(TimerStepTypes timerStepTypes, bool isSymbolsNeeded);
    static std::string GetCombinedTimeText(const std::vector<std::string>& timeTypeTexts,
                                           std::string_view intermediateText);
};

} // namespace zembrolt
