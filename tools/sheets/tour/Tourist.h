#pragma once

#include "SavedGame.h"
#include "engine/host/Harness.h"

namespace zembrolt {

/// Plays the real game by taps from made-up saves, and stops at each sight for whoever wants to look at it. A wait
/// that runs out throws std::runtime_error.
class Tourist {
public:
    using Viewer = std::function<void(const std::string& sight, Harness& game)>;

    /// The preferences in the options' data folder are overwritten.
    Tourist(EngineOptions options, Viewer viewer);

    /// Ends the game that is running, if any, and starts another.
    void Start(const SavedGame& save);
    /// The same, with the developer's tools switched on.
    void StartAsTester(const SavedGame& save);
    Harness& Game() { return _game.value(); }

    /// Gives the screen time to come to rest, and calls the viewer.
    void See(const std::string& sight, double seconds = 0.6);
    void WaitUntil(std::string_view awaited, const std::function<bool()>& condition);
    /// Until it can be tapped and has stopped moving.
    void WaitFor(std::string_view button);
    /// Among several of one name, `index` chooses.
    void Tap(std::string_view button, std::size_t index = 0);
    /// Taps where there is no button, which puts an info panel away.
    void TapAside();
    /// Fields the squad's warriors in turn until the condition holds.
    void FightUntil(std::string_view awaited, const std::function<bool()>& condition);
    void FightFor(double seconds);
    void FightToTheEnd();

private:
    void Start(const SavedGame& save, const EngineOptions& options);

    EngineOptions _options;
    Viewer _viewer;
    std::optional<Harness> _game;
    std::size_t _fieldedCount = 0;
};

} // namespace zembrolt
