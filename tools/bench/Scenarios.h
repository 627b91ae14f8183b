#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zembrolt {

/// What a scenario is given. Each run is a process of its own, so every cache is cold and its memory is its own.
struct Launch {
    /// Holds a veteran's save.
    std::filesystem::path DataFolder;
    /// The wall clock just before the process was started.
    double StartedAt = 0;
    /// As CI runs it: each scenario once, as briefly as it can still go through all that it does.
    bool IsShort = false;

    /// Of whatever is counted, in the ordinary form or the short.
    double Span(double ordinary, double brief) const { return IsShort ? brief : ordinary; }
};

/// What one run has measured. A name ends with its unit.
using Figures = std::map<std::string, double>;

/// The floor for memory, which a program of its own measures now.
double EmptyWindowMegabytes();

/// A run fails on any error that the game logs from the start of its process, and on any warning but those that the
/// game logs in ordinary play and those that contain the text of one of these. Only what is known to come from what
/// the bench does is expected.
class ExpectedLogLines {
public:
    explicit ExpectedLogLines(std::string text);
    ~ExpectedLogLines();
    ExpectedLogLines(const ExpectedLogLines&) = delete;
    ExpectedLogLines& operator=(const ExpectedLogLines&) = delete;

private:
    std::string _text;
};

// Without a display.

Figures OrdinaryBattle(const Launch& launch);
Figures Throng(const Launch& launch);
Figures Disk(const Launch& launch);

// Drawn in a window, as fast as it goes.

Figures BigBattle(const Launch& launch);
Figures Popups(const Launch& launch);
Figures Evolving(const Launch& launch);
Figures TenHours(const Launch& launch);

// The game as a player runs it, in real time.

Figures Start(const Launch& launch);
Figures Idle(const Launch& launch);

} // namespace zembrolt
