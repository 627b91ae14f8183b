/*
 * Writes a line to the console, if that is on, and then to the listeners, under one mutex, so
 * lines from several threads come out one at a time. The state is made on first use and needs no
 * Process. Listen wraps the signal's own tie in another, so that cutting it takes the same mutex
 * as a write.
 */
#include "engine/base/Log.h"

#include "engine/base/Signal.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace zembrolt {
namespace {

// The log outlives every Engine: it has to report why one could not be made.
struct LogState {
    LogState() { Console.set_pattern("%H:%M:%S.%e %l: %v"); }

    std::atomic<LogLevel> Level = LogLevel::Warning;
    std::atomic<bool> IsConsoleEnabled = true;
    spdlog::logger Console{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    // Recursive, since a listener may itself write a line or drop its tie on the thread that holds
    // the lock.
    std::recursive_mutex Mutex;
    Signal<LogLevel, std::string_view> Listeners;
};

LogState& State()
{
    static LogState state;
    return state;
}

class LockedListener final : public Tied {
public:
    explicit LockedListener(Tie tie) : _tie(std::move(tie)) {}

    void Cut() override
    {
        const std::scoped_lock lock(State().Mutex);
        _tie.Reset();
    }

    bool IsOver() const override { return !_tie.IsActive(); }

private:
    Tie _tie;
};

} // namespace

bool Log::IsEnabled(LogLevel level)
{
    return level >= State().Level;
}

void Log::SetLevel(LogLevel level)
{
    State().Level = level;
}

void Log::SetConsoleEnabled(bool isEnabled)
{
    State().IsConsoleEnabled = isEnabled;
}

Tie Log::Listen(Listener listener)
{
    const std::scoped_lock lock(State().Mutex);
    return Tie(std::make_shared<LockedListener>(State().Listeners.Listen(std::move(listener))));
}

void Log::Write(LogLevel level, const std::string& line)
{
    // Indexed by LogLevel, so the order here must follow that enum's.
    constexpr spdlog::level::level_enum consoleLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                           spdlog::level::err};
    LogState& state = State();
    const std::scoped_lock lock(state.Mutex);
    if (state.IsConsoleEnabled)
        state.Console.log(consoleLevels[static_cast<int>(level)], line);
    state.Listeners.Fire(level, line);
}

} // namespace zembrolt
