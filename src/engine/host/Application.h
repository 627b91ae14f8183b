#pragma once

#include "engine/backend/Renderer.h"
#include "engine/backend/Window.h"
#include "engine/host/GameRun.h"

namespace zembrolt {

/// The game in a real window, with sound, the device's clock and locale, and new random numbers at each start. A
/// frame that looks like the one before is not drawn, and once the picture has stood still for a while the frames come
/// seldom, until it changes or the player stirs. So a game at rest costs next to nothing.
class Application {
public:
    /// Throws NoDisplayError before it has touched the data folder.
    Application(const GameDefinition& game, const EngineOptions& options, std::optional<glm::ivec2> windowSize);

    /// Plays until the window is closed, a signal comes, the display is lost or the game ends itself. Returns the exit
    /// status.
    int Run();
    /// Plays until the condition holds, which is asked before each frame. False if the game had to end first.
    bool RunUntil(const std::function<bool()>& condition);

    std::int64_t FramesDrawn() const { return _framesDrawn; }

private:
    void RunFrame(double realSeconds);
    void Draw();

    Window _window;
    GameRun _run;
    Renderer _renderer;
    DrawList _next;
    DrawList _shown;
    /// How many frames in a row have looked the same, with nothing happening in the window.
    std::int64_t _stillFrames = 0;
    std::int64_t _framesDrawn = 0;
};

} // namespace zembrolt
