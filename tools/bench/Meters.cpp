/*
 * Reads the system's clocks and the status files under /proc, and reduces samples to single
 * figures. The memory and write counters share ReadStatus, so a label that can't be found throws
 * instead of passing for zero.
 */
#include "Meters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

namespace zembrolt {
namespace {

/// The number that follows the label in one of the system's status files.
double ReadStatus(const char* file, std::string_view label)
{
    std::ifstream stream(file);
    for (std::string word; stream >> word;) {
        // If the label is there but no number follows, the stream fails, which ends the loop and
        // leads to the exception.
        if (double value = 0; word == label && stream >> value)
            return value;
    }
    throw std::runtime_error(fmt::format("{} does not tell {}", file, label));
}

} // namespace

double Stopwatch::Now(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double Samples::Percentile(double percent) const
{
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Takes the nearest sample without interpolating: for 200 samples the 99th percentile is at
    // 197.01, so index 197. Without samples, at() throws.
    return sorted.at(std::lround((std::ssize(sorted) - 1) * percent / 100));
}

double Samples::Mean() const
{
    return std::reduce(_values.begin(), _values.end()) / _values.size();
}

double ResidentMegabytes()
{
    return ReadStatus("/proc/self/status", "VmRSS:") / 1024;
}

double PeakResidentMegabytes()
{
    return ReadStatus("/proc/self/status", "VmHWM:") / 1024;
}

double WriteCallsOfProcess()
{
    return ReadStatus("/proc/self/io", "syscw:");
}

double WriteCallsOfThread()
{
    return ReadStatus("/proc/thread-self/io", "syscw:");
}

} // namespace zembrolt
