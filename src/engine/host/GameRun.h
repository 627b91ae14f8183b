#pragma once

#include "engine/host/Engine.h"
#include "engine/host/GameDefinition.h"

namespace zembrolt {

/// A game from its first scene to its orderly quit. The window and the harness both run one, so that a game starts
/// and ends in the same way under each.
class GameRun {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct Ending {
        int ExitStatus;
        bool IsSaved;
    };

    GameRun(GameDefinition game, const EngineOptions& options);

    const GameDefinition& Game() const { return _game; }
    void RunFrame(double realSeconds) { _engine.RunFrame(realSeconds); }

    /// Whether the game or a signal has asked to end, or Quit has been called.
    bool HasEnded() const;
    /// Lets whatever is under way land, unless the game has failed, and waits for the preferences to reach the
    /// disk.
    Ending Quit();

private:
    void Settle();

    GameDefinition _game;
    Engine _engine;
    bool _hasQuit = false;
};

} // namespace zembrolt
