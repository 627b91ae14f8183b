#pragma once

#include <chrono>
#include <ctime>
#include <vector>

namespace zembrolt {

/// Milliseconds on one of the system's clocks. The default counts only while the calling thread runs, so other work
/// on the machine disturbs it least.
class Stopwatch {
public:
    static constexpr clockid_t Thread = CLOCK_THREAD_CPUTIME_ID;
    static constexpr clockid_t AllThreads = CLOCK_PROCESS_CPUTIME_ID;
    static constexpr clockid_t Wall = CLOCK_MONOTONIC;

    explicit Stopwatch(clockid_t clock = Thread) : _clock(clock), _start(Now(clock)) {}

    double Elapsed() const { return Now(_clock) - _start; }
    /// The wall clock reads the same in every process.
    static double Now(clockid_t clock);

private:
    clockid_t _clock;
    double _start;
};

class Samples {
public:
    void Add(double value) { _values.push_back(value); }

    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Worst() const { return Percentile(100); }
    double Mean() const;

private:
    std::vector<double> _values;
};

double ResidentMegabytes();
double PeakResidentMegabytes();

/// How often the process, or the calling thread alone, has asked the system to write anything anywhere.
double WriteCallsOfProcess();
double WriteCallsOfThread();

} // namespace zembrolt
