#pragma once

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/host/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace zembrolt {

/// Records the log for one test, and fails the test at its end on any error line that was not taken.
class LogRecorder {
public:
    explicit LogRecorder(LogLevel level = LogLevel::Warning);
    ~LogRecorder();

    /// Removes the lines of that level that contain the text, and returns how many there were.
    int Take(LogLevel level, std::string_view text);
    int TakeErrors(std::string_view text) { return Take(LogLevel::Error, text); }
    int TakeWarnings(std::string_view text) { return Take(LogLevel::Warning, text); }
    std::vector<std::string> Lines(LogLevel level) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
    Tie _listener;
};

namespace detail {

template <class... Arguments>
auto RunCommand(Arguments&&... arguments)
{
    return Run(std::forward<Arguments>(arguments)...);
}

} // namespace detail

/// A new process for each test: the game's assets, no scene, and a clock that starts at noon on 1 January 2026.
/// The fixture is itself a Lifetime, for whatever the test starts.
class EngineTest : public testing::Test, public Lifetime {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    static EngineOptions DefaultOptions();

    explicit EngineTest(const EngineOptions& options = DefaultOptions()) : _engine(options) {}
    ~EngineTest() override { EndLife(); }

    /// The commands' Run, which testing::Test would hide behind a private member of that name.
    template <class... Arguments>
    static auto Run(Arguments&&... arguments)
    {
        return detail::RunCommand(std::forward<Arguments>(arguments)...);
    }

    void RunFrames(int count = 1);
    /// Real seconds, at 60 frames a second.
    void Wait(double seconds);
    /// With the mouse, over two frames.
    void TapPixel(Vec2 pixel);

    LogRecorder _log{LogLevel::Info};
    Engine _engine;
};

} // namespace zembrolt
