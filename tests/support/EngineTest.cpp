/*
 * Collects log lines for a test and drives an engine in steps of simulated time. The listener may
 * be called from other threads, so the recorder guards its lines with a mutex. A test claims the
 * lines it expects through Take, and what is left at error level is reported by the destructor.
 * Tapping and waiting both go through RunFrames, so each frame advances the engine by the same
 * FrameSeconds.
 */
#include "support/EngineTest.h"
#include "engine/input/Input.h"

#include <cmath>

namespace zembrolt {

LogRecorder::LogRecorder(LogLevel level)
{
    Log::SetLevel(level);
    Log::SetConsoleEnabled(false);
    _listener = Log::Listen([this](LogLevel lineLevel, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(lineLevel, line);
    });
}

LogRecorder::~LogRecorder()
{
    // Stops listening before the leftovers are read. The level and console then go back to fixed
    // values, not to what they were before.
    _listener.Reset();
    Log::SetLevel(LogLevel::Warning);
    Log::SetConsoleEnabled(true);
    for (const std::string& line : Lines(LogLevel::Error))
        ADD_FAILURE() << "Unexpected error line: " << line;
}

int LogRecorder::Take(LogLevel level, std::string_view text)
{
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::erase_if(
        _lines, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> LogRecorder::Lines(LogLevel level) const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : _lines) {
        if (lineLevel == level)
            lines.push_back(line);
    }
    return lines;
}

EngineOptions EngineTest::DefaultOptions()
{
    EngineOptions options;
    options.AssetsFolder = "assets";
    options.Clock = DateTime::FromCalendar(2026, 1, 1, 12);
    return options;
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        _engine.RunFrame(FrameSeconds);
}

void EngineTest::TapPixel(Vec2 pixel)
{
    // A frame follows each action, so the press is processed before the release is queued.
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Input::QueuePointer(action, Input::Mouse, pixel);
        RunFrames();
    }
}

void EngineTest::Wait(double seconds)
{
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.35 s is 21
    // frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

} // namespace zembrolt
