/*
 * Starts a game at its first scene and ends it in order: frames run until the game has settled,
 * then the preferences are flushed.
 */
#include "engine/host/GameRun.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/host/QuitSignal.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"

namespace zembrolt {
namespace {

constexpr int LongestSettlingSeconds = 60;

int ExitStatus()
{
    return Process::RequestedExitStatus().value_or(EXIT_SUCCESS);
}

} // namespace

GameRun::GameRun(GameDefinition game, const EngineOptions& options) : _game(std::move(game)), _engine(options)
{
    Scene::LoadAsync(_game.FirstScene);
}

bool GameRun::HasEnded() const
{
    return _hasQuit || Process::RequestedExitStatus() || QuitSignal::WasReceived();
}

GameRun::Ending GameRun::Quit()
{
    // The exchange lets only the first Quit settle; a later one just flushes again.
    if (!std::exchange(_hasQuit, true) && _game.Settle)
        RunGuarded([this] { Settle(); });
    const bool isSaved = Prefs::Flush();
    if (!isSaved)
        Log::Error("The latest progress could not be saved");
    return {ExitStatus(), isSaved};
}

void GameRun::Settle()
{
    Input::QueueFocusLoss();
    // A non-zero status, set before or during the settling, stops it at once.
    for (int frame = 0; ExitStatus() == EXIT_SUCCESS && !_game.Settle(); ++frame) {
        // The limit counts game time: 60 s at 60 frames a second is about 3600 frames, however
        // fast they run.
        if (frame * FrameSeconds >= LongestSettlingSeconds) {
            Log::Error("The game quits with something still under way after {} s", LongestSettlingSeconds);
            return;
        }
        RunFrame(FrameSeconds);
    }
}

} // namespace zembrolt
