#pragma once

#include "Save.h"
#include "engine/base/Log.h"
#include "engine/host/Harness.h"

#include <deque>
#include <map>
#include <mutex>

namespace zembrolt {

struct GameManagers;

/// One player's game under attack, over any number of restarts on one data folder. It keeps the log's complaints and
/// the last things that were done, and puts both and the screen into the Fault that it throws.
class Session {
public:
    /// Starts the game on whatever the folder holds.
    Session(EngineOptions options, std::filesystem::path dataFolder);

    Harness& Game() { return *_game; }
    /// For checking what the screen does not tell. Null until the game has started.
    const GameManagers* Managers() const;
    /// For the next start.
    EngineOptions& Options() { return _options; }

    void RunFrames(int count = 1);
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds / Harness::FrameSeconds)); }
    void Tap(const SeenButton& button);
    void Tap(Vec2 pixel);
    /// Called after each frame that is run through this object.
    void SetFrameListener(Action listener) { _onFrame = std::move(listener); }

    /// The orderly quit, which must succeed without an error line.
    void Quit();
    /// Stops without letting anything land, as if the game had been killed after its last write.
    void Kill();
    /// After either of those.
    void Start();

    /// Remembers a deed for the report of a fault.
    void Note(std::string deed);
    std::vector<std::string> TakeLines(LogLevel level);
    /// From now on, error lines with this text are only counted.
    void ExpectErrors(std::string text);
    /// Returns that count.
    int StopExpectingErrors();
    /// What holds at every moment: the game runs, has logged no error, and owes nothing.
    void CheckHealth();
    [[noreturn]] void Fail(std::string_view complaint);

    template <class... Values>
    void Require(bool isTrue, fmt::format_string<Values...> complaint, Values&&... values)
    {
        if (!isTrue)
            Fail(fmt::vformat(complaint, fmt::make_format_args(values...)));
    }

private:
    void RequireNoErrors();
    std::string DescribeScreen() const;

    EngineOptions _options;
    std::deque<std::string> _deeds;
    Action _onFrame;

    /// The preferences' writer logs from its own thread.
    std::mutex _linesMutex;
    std::map<LogLevel, std::vector<std::string>> _lines;
    std::optional<std::string> _expectedError;
    int _expectedErrorCount = 0;
    Tie _logListener;

    std::optional<Harness> _game;
};

} // namespace zembrolt
