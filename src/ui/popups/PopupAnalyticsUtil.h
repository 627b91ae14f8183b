/*
 * Maps two sets of analytics words, event names and parameter names, to the exact text that stands
 * for them. Each StringValues overload is chosen by the enum type of its argument and ignores the
 * argument's value, so it returns the whole table for that enum. The enumerators are only handles
 * in code, and their spelling may differ from the text.
 */
#pragma once

#include "core/utils/StringValueEnum.h"

namespace zembrolt {

/// The words for reporting popups to analytics.
struct PopupAnalyticsUtil {
    enum class EventAnalyticsText { PopUp, Opened, Closed };
    enum class ParameterAnalyticsText {
        PopUpName,
        PopUpState,
        PopUpDuration,
        CurrentSceneName,
        Name,
        SceneName,
        Duration,
        ButtonTapped
    };

    // Written out by hand, so a new event has to be added here as well as to its StringValues
    // table.
    static constexpr std::array AllEvents{EventAnalyticsText::PopUp, EventAnalyticsText::Opened,
                                          EventAnalyticsText::Closed};
};

constexpr auto StringValues(PopupAnalyticsUtil::EventAnalyticsText)
{
    using enum PopupAnalyticsUtil::EventAnalyticsText;
    return std::to_array<StringValue<PopupAnalyticsUtil::EventAnalyticsText>>(
        {{PopUp, "PopUp"}, {Opened, "popup opened"}, {Closed, "popup closed"}});
}

// The text does not follow from the enumerator: CurrentSceneName gives "SceneName", while
// SceneName gives "scene name".
constexpr auto StringValues(PopupAnalyticsUtil::ParameterAnalyticsText)
{
    using enum PopupAnalyticsUtil::ParameterAnalyticsText;
    return std::to_array<StringValue<PopupAnalyticsUtil::ParameterAnalyticsText>>({{PopUpName, "PopUpName"},
                                                                                   {PopUpState, "PopUpState"},
                                                                                   {PopUpDuration, "PopUpDuration"},
                                                                                   {CurrentSceneName, "SceneName"},
                                                                                   {Name, "name"},
                                                                                   {SceneName, "scene name"},
                                                                                   {Duration, "duration"},
                                                                                   {ButtonTapped, "button tapped"}});
}

} // namespace zembrolt
