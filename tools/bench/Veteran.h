#pragma once

#include "engine/host/Harness.h"

namespace zembrolt {

class BattlefieldController;
struct GameManagers;

constexpr glm::ivec2 BenchScreen{540, 960};

/// The harness's defaults, with the assets beside the program and that data folder.
EngineOptions BenchOptions(const std::filesystem::path& dataFolder);

/// Saves a returning player in the first era: past every lesson, rich, and with every warrior fully upgraded.
void SaveVeteran(const std::filesystem::path& dataFolder);

/// The real game, on the battlefield of such a player and saving to a real folder. It is played by taps, except that
/// units can be had for nothing and an era can be skipped.
class Veteran {
public:
    explicit Veteran(const std::filesystem::path& dataFolder);

    Harness& Game() { return _game; }

    /// For what a scenario does around each frame. The function must run one.
    void SetFrame(std::function<void()> runFrame) { _runFrame = std::move(runFrame); }
    void RunFrame() { _runFrame(); }
    void Wait(double seconds);
    /// Waits for the button, taps it and lets the screen come to rest. Throws if it does not come.
    void Tap(std::string_view button, double secondsAfter = 0.6);

    /// Fields a warrior whenever a card is lit, and collects the result.
    void FightBattle();
    /// Brings each side up to so many, of all three kinds in turn. Returns how many it has added.
    int FillSides(int unitsPerSide);
    /// False in the last era.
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
