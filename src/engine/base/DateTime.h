#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zembrolt {

/// A length of time in ticks of 100 ns. Any std::chrono duration that is no finer converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// To the nearest tick; a length beyond the calendar's range is cut down to it.
TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);

/// A local date and time without a zone, from the start of year 1 to the end of year 9999. Arithmetic stops at
/// those ends.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;

    /// Throws FormatError outside the range.
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads 2026-01-01T12:00:00.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The wall clock: the device's, or the simulated one of a windowless run.
    static DateTime Now();

    std::int64_t Ticks() const { return _ticks; }
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

/// Replaces the device's clock by one that reads `now` at this moment and advances with the frames.
void SimulateWallClock(DateTime now);

} // namespace zembrolt
