/*
 * Keeps dates as ticks counted from the start of year 1 and converts them to and from calendar
 * fields, text and the clock. Sums go through operator+, which holds the result within the range.
 * Now reads the device's clock until SimulateWallClock stores a reading, and from then on adds the
 * time that Time::RealNow has advanced since.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Errors.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace zembrolt {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t TicksPerDay = TimeSpan(chrono::days(1)).count();

struct SimulatedClock {
    std::optional<DateTime> Reading;
    double ReadAt = 0;
};

DateTime ReadDeviceClock()
{
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    tzset(); // The zone may change while the game runs.
    localtime_r(&seconds, &local);
    // The system clock counts from 1970, so the days from year 1 to 1970 are added, then the
    // zone's offset from UTC.
    return DateTime() + (chrono::sys_days() - FirstDay) + chrono::duration_cast<TimeSpan>(now.time_since_epoch()) +
           chrono::seconds(local.tm_gmtoff);
}

} // namespace

TimeSpan FromSeconds(double seconds)
{
    constexpr auto limit = static_cast<double>(DateTime::MaxTicks);
    // Rounding NaN has no defined result, so it counts as zero. Infinities are cut to the limit by
    // the clamp below.
    const double ticks = std::isnan(seconds) ? 0 : seconds * TimeSpan::period::den;
    return TimeSpan(std::llround(std::clamp(ticks, -limit, limit)));
}

double TotalSeconds(TimeSpan span)
{
    return chrono::duration<double>(span).count();
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    if (ticks < 0 || ticks > MaxTicks)
        throw FormatError(fmt::format("{} ticks are not a date", ticks));
    return DateTime(ticks);
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second)
{
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime() + (date - FirstDay) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6)
        return std::nullopt;
    const DateTime result = FromCalendar(year, month, day, hour, minute, second);
    // Writing the result back catches what sscanf lets through: 2026-02-30 becomes 2026-03-02,
    // which differs from the text, as do missing zeros and trailing characters.
    return result.ToString() == text ? std::optional(result) : std::nullopt;
}

DateTime DateTime::Now()
{
    const auto& simulated = Process::Local<SimulatedClock>();
    return simulated.Reading ? *simulated.Reading + FromSeconds(Time::RealNow() - simulated.ReadAt) : ReadDeviceClock();
}

DateTime DateTime::Date() const
{
    // Ticks are never negative, so the remainder is the time since midnight.
    return DateTime(_ticks - _ticks % TicksPerDay);
}

std::string DateTime::ToString() const
{
    const chrono::year_month_day date(FirstDay + chrono::days(_ticks / TicksPerDay));
    const chrono::hh_mm_ss time(TimeOfDay());
    // Fractions of a second are dropped, so parsing this text gives back only the whole second.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // The span is cut before the addition, so the sum cannot overflow: 100 ticks plus -500 adds
    // -100 and stops at 0.
    return DateTime(_ticks + std::clamp(span.count(), -_ticks, MaxTicks - _ticks));
}

void SimulateWallClock(DateTime now)
{
    Process::Local<SimulatedClock>() = {now, Time::RealNow()};
}

} // namespace zembrolt
