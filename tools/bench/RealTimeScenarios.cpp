/*
 * Measures the game in real time, run by its own Application with window, sound and pacing.
 * RealGame finds buttons by name in the scene and taps them through the input queue, letting the
 * application run whenever it waits. Start measures how long it takes until the first button can
 * be tapped, and Idle how much the game uses while nothing much happens.
 */
#include "Meters.h"
#include "Scenarios.h"
#include "Veteran.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/toolkit/Button.h"
#include "shell/startup/ZembroltGame.h"

#include <SDL.h>
#include <fmt/core.h>

namespace zembrolt {
namespace {

/// The game with its window, sound and pacing, just as its own main function runs it.
class RealGame {
public:
    explicit RealGame(const Launch& launch)
        : _application(ZembroltGame(), {.AssetsFolder = BenchOptions({}).AssetsFolder, .DataFolder = launch.DataFolder},
                       BenchScreen),
          _restSeconds(launch.Span(3, 0.5))
    {
        // The figures are the game's, on a machine with a network or without.
        Device::OverrideNetworkReachable(true);
    }

    Vec2 WaitFor(std::string_view name)
    {
        const Stopwatch waited(Stopwatch::Wall);
        std::optional<Vec2> pixel;
        // The search comes before the clock, so a button that turns up on the last look still
        // counts. The limit is ten seconds of real time, after which the wait ends in an
        // exception.
        _application.RunUntil([&] { return (pixel = Find(name)) || waited.Elapsed() > 10'000; });
        if (!pixel)
            throw std::runtime_error(fmt::format("There is no {} to tap", name));
        return *pixel;
    }

    void Wait(double seconds)
    {
        const Stopwatch waited(Stopwatch::Wall);
        _application.RunUntil([&] { return waited.Elapsed() >= seconds * 1000; });
    }

    void Tap(std::string_view name)
    {
        const Vec2 pixel = WaitFor(name);
        // The application runs for a moment between press and release, so that they do not arrive
        // together. The longer wait afterwards gives the game time to respond.
        for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
            Input::QueuePointer(action, Input::Mouse, pixel);
            Wait(0.05);
        }
        Wait(0.8);
    }

    /// After a second to settle.
    void MeasureRest(const std::string& name, Figures& figures)
    {
        Wait(1);
        const std::int64_t drawn = _application.FramesDrawn();
        const Stopwatch cpu(Stopwatch::AllThreads), wall(Stopwatch::Wall);
        Wait(_restSeconds);
        // Relative to one core but summed over all threads, so two threads busy throughout would
        // give 200.
        figures[name + "_core_percent"] = 100 * cpu.Elapsed() / wall.Elapsed();
        figures[name + "_frames_drawn"] = _application.FramesDrawn() - drawn;
    }

private:
    static std::optional<Vec2> Find(std::string_view name)
    {
        for (const Button* const button : Scene::Root().GetAll<Button>()) {
            // Several buttons may share a name, and the first that can be tapped at present is
            // chosen.
            if (const auto pixel = button->DriveName() == name ? FindTapPixel(*button) : std::nullopt)
                return pixel;
        }
        return std::nullopt;
    }

    Application _application;
    double _restSeconds;
};

} // namespace

Figures Start(const Launch& launch)
{
    RealGame game(launch);
    game.WaitFor("startBattleButton");
    // StartedAt has to be a reading of the same wall clock. The thread's clock is read directly
    // and not as a difference, so it covers all that the main thread has run since it began.
    return {{"launch_to_first_tap_ms", Stopwatch::Now(Stopwatch::Wall) - launch.StartedAt},
            {"main_thread_ms", Stopwatch::Now(Stopwatch::Thread)}};
}

Figures Idle(const Launch& launch)
{
    const double floor = EmptyWindowMegabytes();
    RealGame game(launch);
    Figures figures;
    game.WaitFor("startBattleButton");
    game.MeasureRest("between_battles", figures);

    // Without a window manager nothing can be minimised, and the game treats a hidden window in the same way.
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    SDL_HideWindow(window);
    game.MeasureRest("minimised", figures);
    // The window has to be back before the taps below, since the game treats a hidden one as
    // minimised.
    SDL_ShowWindow(window);

    game.Tap("startBattleButton");
    game.Tap("warriorCard");
    game.Tap("pauseButton");
    game.MeasureRest("paused", figures);
    figures["above_empty_window_MB"] = ResidentMegabytes() - floor;
    figures["peak_above_empty_window_MB"] = PeakResidentMegabytes() - floor;
    return figures;
}

} // namespace zembrolt
