#pragma once

#include "engine/host/Harness.h"

namespace zembrolt {

class BattlefieldController;
struct GameManagers;

constexpr glm::ivec2 BenchScreen{540, 960};

/// The harness's defaults, with the assets beside the program and that data folder.
EngineOptions BenchOptions(const std::filesystem::path& dataFolder);

/// Saves a returning player in the first era: past every lesson, rich, with the era's three warriors fully upgraded
/// and in the squad, a faster energy and five battles won. The game's own managers make it, as play would, so the game
/// loads it without a warning or a mend.
void SaveVeteran(const std::filesystem::path& dataFolder);

/// What a player does in the army on reaching an era: levels each warrior of the era before up into it, upgrades the
/// era's warriors fully and makes them the squad.
void TrainEra(GameManagers& game);
/// From 1, in the first universe's first era, to 12.
int EraNumber(const GameManagers& game);

/// The real game, on the battlefield of such a player and saving to a real folder. It is played by taps, except that
/// units can be had for nothing, and an era can be skipped or trained for.
class Veteran {
public:
    explicit Veteran(const std::filesystem::path& dataFolder);

    Harness& Game() { return _game; }
    GameManagers& Managers() { return *_managers; }

    /// For what a scenario does around each frame. The function must run one.
    void SetFrame(std::function<void()> runFrame) { _runFrame = std::move(runFrame); }
    void RunFrame() { _runFrame(); }
    void Wait(double seconds);
    /// Waits for the button, taps it and lets the screen come to rest. Throws if it does not come.
    void Tap(std::string_view button, double secondsAfter = 0.6);

    /// Fields a warrior whenever a card is lit, and collects the result. True for a win.
    bool FightBattle();
    /// Brings each side up to so many, of all three kinds in turn. Returns how many it has added.
    int FillSides(int unitsPerSide);
    /// Moves to the next era for nothing, and trains it. False in the last era.
    bool SkipEra();

private:
    void Press(Vec2 pixel);

    Harness _game;
    std::function<void()> _runFrame = [this] { _game.RunFrames(); };
    GameManagers* _managers = nullptr;
    BattlefieldController* _battlefield = nullptr;
    std::size_t _unitsFielded = 0;
};

} // namespace zembrolt
