#pragma once

#include "engine/host/GameRun.h"
#include "engine/host/Sight.h"

#include <memory>

namespace zembrolt {

class Renderer;
struct Bitmap;

/// What a player would see at one moment.
struct Look {
    std::vector<std::string> Popups;
    std::vector<SeenButton> Buttons;
    std::vector<std::string> Texts;
    /// The texts that do not fit their box, or that lack a glyph or a translation.
    std::vector<std::string> Overflows;
    UnitCounts Units;
    float TimeScale = 1;
};

/// The real game without a window or sound, for tests, the driver and the autoplayer. Time moves only in the calls
/// that say so, at 60 frames a second and as fast as the machine can go. It has no way in that a player lacks: taps
/// go through the real hit test. Pixels have their origin at the top left.
class Harness {
public:
    static constexpr double FrameSeconds = GameRun::FrameSeconds;

    /// Seed 1, a clock that starts at noon on 1 January 2026, an American device that is online, and no data folder.
    static EngineOptions DefaultOptions(std::filesystem::path assetsFolder);

    Harness(GameDefinition game, const EngineOptions& options);
    /// Without a Quit before it, whatever is under way is cut off; what has been stored is still written.
    ~Harness();

    // These move time, unless the game has asked to end.

    void RunFrames(std::int64_t count = 1);
    void Wait(double realSeconds);
    /// Runs frames until the condition holds, which is asked before each. False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Presses for one frame and releases for one.
    void Tap(Vec2 pixel);
    /// Taps the first button of that name. If there is none it is false, and no time passes.
    bool Tap(std::string_view buttonName);
    /// Presses, moves over 0.3 s and releases.
    void Drag(Vec2 from, Vec2 to);

    // These only look.

    /// Where a tap would trigger the first button of that name. Cheap enough for every frame.
    std::optional<Vec2> FindButton(std::string_view name) const;
    /// In the order of the scene tree; all of them, or those of one name.
    std::vector<SeenButton> Buttons(std::string_view name = {}) const;
    std::vector<std::string> Popups() const;
    bool IsPopupShowing(std::string_view className) const;
    UnitCounts Units() const;
    Look TakeLook() const;
    /// Draws the present frame, or throws.
    Bitmap Capture();
    /// The same into a PNG file.
    void Shot(const std::filesystem::path& file);

    // The world around the game.

    void MoveClock(double seconds);
    /// Reachable at first: the machine's own network is never asked.
    void SetNetwork(bool isReachable);
    void Resize(int width, int height);
    /// Returns once the preferences have reached the disk, or false if they could not.
    bool Flush();

    /// Whether the game has asked to end, as it does when an asset is damaged.
    bool HasEnded() const { return _run.HasEnded(); }
    /// The orderly quit. Returns the exit status.
    int Quit() { return _run.Quit().ExitStatus; }

private:
    GameRun _run;
    /// Made by the first shot, so that a run without one needs no OpenGL.
    std::unique_ptr<Renderer> _renderer;
};

} // namespace zembrolt
