/*
 * Pairs two sets of enum values with the fixed texts that stand for them. The StringValues
 * overloads are chosen by the type of their unnamed argument, whose value is ignored, and each
 * returns a table that can be built at compile time. Nothing here checks the tables against the
 * enums, so a new enumerator needs its own row, and a new event a place in AllEvents too.
 */
#pragma once

#include "core/utils/StringValueEnum.h"

namespace zembrolt {

/// The words in which loading would be reported to an analytics service. The game reports to none.
struct LoaderControllerAnalyticsUtil {
    enum class EventAnalyticsText { LoadingStarted, LoadingCompleted, LoadingSubStepStarted, LoadingSubStepCompleted };
    enum class ParameterAnalyticsText { Name, Duration, DurationFromLastStep };

    static constexpr std::array AllEvents{EventAnalyticsText::LoadingStarted, EventAnalyticsText::LoadingCompleted,
                                          EventAnalyticsText::LoadingSubStepStarted,
                                          EventAnalyticsText::LoadingSubStepCompleted};
};

// It stands in the same namespace as the enum's struct, so argument-dependent lookup can find it
// from a template elsewhere.
constexpr auto StringValues(LoaderControllerAnalyticsUtil::EventAnalyticsText)
{
    using Event = LoaderControllerAnalyticsUtil::EventAnalyticsText;
    // The array's size comes from the rows, so adding one needs no count to be changed.
    return std::to_array<StringValue<Event>>({{Event::LoadingStarted, "loading started"},
                                              {Event::LoadingCompleted, "loading completed"},
                                              {Event::LoadingSubStepStarted, "loading substep started"},
                                              {Event::LoadingSubStepCompleted, "loading substep completed"}});
}

constexpr auto StringValues(LoaderControllerAnalyticsUtil::ParameterAnalyticsText)
{
    using Parameter = LoaderControllerAnalyticsUtil::ParameterAnalyticsText;
    return std::to_array<StringValue<Parameter>>({{Parameter::Name, "name"},
                                                  {Parameter::Duration, "duration"},
                                                  {Parameter::DurationFromLastStep, "duration from last step"}});
}

} // namespace zembrolt
