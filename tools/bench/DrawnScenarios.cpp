/*
 * Measures the game as it is drawn in a real window, while a Veteran plays it on the harness.
 * BigBattle times whole frames against BareLoop, which sets a floor for drawing on the same
 * machine. Popups and Evolving use LongestFrame to find the slowest frame that follows a tap, and
 * TenHours follows memory through a long campaign. All of them draw through BenchWindow, whose
 * building, submitting and presenting are separate steps so that a scenario can read its clocks in
 * between. Each returns its results as named figures.
 */
#include "Meters.h"
#include "Scenarios.h"
#include "Veteran.h"

#include "engine/backend/OpenAlOutput.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/SdlPointer.h"
#include "engine/backend/Window.h"
#include "engine/base/Time.h"

#include <fmt/core.h>

#include <utility>

namespace zembrolt {
namespace {

/// A window and sound like the game's own, for a game on the harness.
class BenchWindow {
public:
    BenchWindow() : _window("Benchmark", BenchScreen), _renderer(&_window.Native())
    {
        _window.Show();
        Audio::SetOutput(OpenAlOutput::OpenDevice());
    }

    void BuildList() { _list.Build(); }
    /// Rasterises what is new and hands the list over to SDL.
    void Submit() { _renderer.Draw(_list); }
    // Returns whether there is anything new to present.
    bool DrawIfChanged()
    {
        // The swap keeps the last list for comparison without copying it, and gives Build the
        // older one to refill. An unchanged list is still drawn while the renderer lags behind.
        std::swap(_list, _previous);
        _list.Build();
        if (_list == _previous && !_renderer.IsLagging())
            return false;
        _renderer.Draw(_list);
        return true;
    }
    void Present() { _renderer.Present(); }
    void Show()
    {
        BuildList();
        Submit();
        Present();
    }

    SDL_Renderer* Sdl() const { return SDL_GetRenderer(&_window.Native()); }
    const DrawList& List() const { return _list; }
    int DrawCalls() const { return _renderer.DrawCalls(); }

private:
    // Declared before the renderer, which is made from this window and has to be destroyed before
    // it.
    Window _window;
    Renderer _renderer;
    DrawList _list;
    DrawList _previous;
};

/// The floor for drawing: quads in the same places, blended from one small texture in one call.
class BareLoop {
public:
    explicit BareLoop(SDL_Renderer* sdl)
        : _sdl(sdl), _texture(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Side, Side))
    {
        // An alpha of 200 out of 255 leaves the texture translucent, so the blending has real work
        // to do.
        const Bitmap pixels(Side, Side, {200, 120, 40, 200});
        SDL_UpdateTexture(_texture.get(), nullptr, pixels.Pixels.data(), Side * sizeof(Pixel));
        SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
    }

    // Kept apart from Show, so that a caller can leave the conversion out of its timing. SDL draws
    // triangles, so each quad becomes the two with corners 0, 1, 2 and 0, 2, 3, and 100 quads make
    // 600 vertices.
    void Place(const DrawList& list)
    {
        _vertices.clear();
        for (const Quad& quad : list.Quads) {
            for (const int i : {0, 1, 2, 0, 2, 3})
                _vertices.push_back({{quad.Corners[i].x, quad.Corners[i].y}, White, {quad.Uvs[i].x, quad.Uvs[i].y}});
        }
    }

    void Show() const
    {
        // The SDL renderer is shared with the game's drawing, which may have left a clip rectangle
        // that would cut these quads off.
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_RenderClear(_sdl);
        SDL_RenderGeometry(_sdl, _texture.get(), _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
        SDL_RenderPresent(_sdl);
    }

private:
    static constexpr int Side = 128;
    static constexpr SDL_Color White{255, 255, 255, 255};

    // Borrowed from the window, which therefore has to outlive this object.
    SDL_Renderer* _sdl;
    SdlPointer<SDL_Texture> _texture;
    std::vector<SDL_Vertex> _vertices;
};

/// Draws each of the player's frames, and keeps the longest that our own work took. The wall clock includes waiting for
/// other threads, but also for other programs.
class LongestFrame {
public:
    struct Times {
        double Wall = 0;
        double MainThread = 0;
    };

    // The callback holds on to this object and the window, so both must stay in place for as long
    // as the player runs frames. One frame is shown beforehand, which keeps the cost of the very
    // first drawing out of the results.
    LongestFrame(Veteran& player, BenchWindow& window)
    {
        window.Show();
        player.SetFrame([this, &player, &window] {
            // The second stopwatch takes the default clock, which counts the calling thread alone.
            const Stopwatch wall(Stopwatch::Wall), thread;
            player.Game().RunFrames();
            const bool isDrawn = window.DrawIfChanged();
            // Read before presenting, so waiting for the display is not counted. The two maxima
            // are kept separately and may come from different frames.
            _longest = {std::max(_longest.Wall, wall.Elapsed()), std::max(_longest.MainThread, thread.Elapsed())};
            if (isDrawn)
                window.Present();
        });
    }

    /// Since the last call.
    Times Take() { return std::exchange(_longest, {}); }

private:
    Times _longest;
};

} // namespace

Figures BigBattle(const Launch& launch)
{
    // A side has 49 posts. Its fiftieth unit warns that there is none left and goes to the middle of the grid.
    const ExpectedLogLines noPostLeft("There isn't any valid output");
    Veteran player(launch.DataFolder);
    BenchWindow window;
    BareLoop bare(window.Sdl());
    player.Tap("startBattleButton");
    // Lets the battle fill up before anything is measured: 8 seconds at 60 frames make 480 frames,
    // or 60 in the short form. Nothing is drawn meanwhile.
    for (int frame = 0; frame < launch.Span(8, 1) * 60; ++frame) {
        player.FillSides(50);
        player.RunFrame();
    }
    // Draws the full battle once, so that rasterising what is already on the screen falls outside
    // the samples.
    window.Show();

    Samples own, submitted, wall, cpu, bareWall, bareCpu, calls, quads, units;
    double spawns = 0;
    for (int frame = 0; frame < launch.Span(10, 1) * 60; ++frame) {
        // The last of these runs on the main thread's clock. It is read twice below without a
        // restart, so the submitted times contain the own work as well.
        const Stopwatch frameWall(Stopwatch::Wall), frameCpu(Stopwatch::AllThreads), ownCpu;
        spawns += player.FillSides(50);
        player.RunFrame();
        window.BuildList();
        own.Add(ownCpu.Elapsed());
        window.Submit();
        submitted.Add(ownCpu.Elapsed());
        window.Present();
        wall.Add(frameWall.Elapsed());
        cpu.Add(frameCpu.Elapsed());
        calls.Add(window.DrawCalls());
        quads.Add(window.List().Quads.size());
        units.Add(player.Game().Units().Ally + player.Game().Units().Enemy);

        // Every third frame is enough for the floor: 600 frames give 200 samples. It comes after
        // the frame's own clocks have been read, and the vertices are placed before the floor's
        // clocks start.
        if (frame % 3 == 0) {
            bare.Place(window.List());
            const Stopwatch floorWall(Stopwatch::Wall), floorCpu(Stopwatch::AllThreads);
            bare.Show();
            bareWall.Add(floorWall.Elapsed());
            bareCpu.Add(floorCpu.Elapsed());
        }
    }
    // The ratios divide medians, so 6 ms drawn against 4 ms bare gives 1.5. The processor times
    // behind the second ratio cover all threads of the process.
    return {{"own_work_median_ms", own.Median()},
            {"own_work_p99_ms", own.Percentile(99)},
            {"with_submitting_median_ms", submitted.Median()},
            {"with_submitting_p99_ms", submitted.Percentile(99)},
            {"drawn_frame_ms", wall.Median()},
            {"bare_loop_frame_ms", bareWall.Median()},
            {"drawn_to_bare_by_wall_times", wall.Median() / bareWall.Median()},
            {"drawn_to_bare_by_cpu_times", cpu.Median() / bareCpu.Median()},
            {"most_draw_calls", calls.Worst()},
            {"quads", quads.Median()},
            {"units", units.Median()},
            {"units_killed_and_replaced", spawns}};
}

Figures Popups(const Launch& launch)
{
    Veteran player(launch.DataFolder);
    BenchWindow window;
    LongestFrame longest(player, window);
    Figures figures;
    // Records the slowest frame in the seconds that follow the tap. The Take before it throws away
    // the frames since the last measurement, such as those of a closing popup.
    const auto open = [&](const std::string& name, std::string_view button, double seconds = 0.6) {
        longest.Take();
        player.Tap(button, seconds);
        const LongestFrame::Times times = longest.Take();
        figures["wall_" + name + "_ms"] = times.Wall;
        figures["main_thread_" + name + "_ms"] = times.MainThread;
    };
    const auto visit = [&](const std::string& name, std::string_view button) {
        open(name, button);
        player.Tap("closeButton");
    };

    visit("army", "resourcesButton");
    visit("eras", "universeInfoButton");
    visit("settings", "settingsButton");
    visit("chests", "chestsButton");
    // The shop is opened without visit, because it has to stay open for the purchase that follows.
    open("shop", "shopButton");
    open("claim", "buyButton", 1.5);
    player.Tap("claimButton", 2);
    player.Tap("closeButton");
    visit("boosters", "playerBoostButton");
    open("battle", "startBattleButton");
    open("pause", "pauseButton");
    open("result", "quitBattleButton", 2);
    // Taken last, so it includes whatever the popups and the battle have left in memory.
    figures["above_empty_window_MB"] = ResidentMegabytes() - EmptyWindowMegabytes();
    return figures;
}

/// Five evolutions and a journey, each tapped in the eras' popup. Between them the new era's warriors are trained, as
/// the army would do it.
Figures Evolving(const Launch& launch)
{
    constexpr int Evolutions = 5;
    Veteran player(launch.DataFolder);
    BenchWindow window;
    LongestFrame longest(player, window);
    Samples wall, mainThread;
    const auto change = [&](std::string_view button, double seconds) {
        longest.Take();
        player.Tap(button, seconds);
        const LongestFrame::Times times = longest.Take();
        wall.Add(times.Wall);
        mainThread.Add(times.MainThread);
        // Trained after the times have been taken, and the next change discards what came before
        // it, so training does not count towards any of them.
        TrainEra(player.Managers());
    };
    const int firstEra = EraNumber(player.Managers());
    player.Tap("universeInfoButton");
    for (int era = 0; era < Evolutions; ++era)
        change("upgradeButton", 3);
    change("travelButton", 1);
    const int lastEra = EraNumber(player.Managers());
    // A tap that changed nothing would give flattering times, so the count of eras is checked.
    // Five evolutions and one journey from era 2 must end in era 8.
    if (lastEra != firstEra + Evolutions + 1)
        throw std::runtime_error(fmt::format("It went from era {} to {}", firstEra, lastEra));
    return {{"wall_median_ms", wall.Median()},
            {"wall_worst_ms", wall.Worst()},
            {"main_thread_median_ms", mainThread.Median()},
            {"main_thread_worst_ms", mainThread.Worst()},
            {"ends_in_era", lastEra}};
}

/// Battles and a round of the popups, over and over, through all twelve eras in the first six hours. A frame is drawn
/// in each popup and every half minute besides. The short form has a minute in each era.
Figures TenHours(const Launch& launch)
{
    constexpr double Hour = 3600;
    constexpr int FramesBetweenDraws = 30 * 60;
    constexpr int Eras = 12;
    // Twenty spans of half an hour make the ten hours. The short form has twelve spans of 60
    // seconds.
    const auto spans = static_cast<int>(launch.Span(20, Eras));
    const double span = launch.Span(Hour / 2, 60);
    const double floor = EmptyWindowMegabytes();
    Veteran player(launch.DataFolder);
    BenchWindow window;
    player.SetFrame([&] {
        player.Game().RunFrames();
        // At 60 frames a second, 1800 frames are half a minute.
        if (Time::Frame() % FramesBetweenDraws == 0)
            window.Show();
    });

    Figures figures{{"empty_window_MB", floor}};
    const int firstEra = EraNumber(player.Managers());
    int crossed = 0, battles = 0, won = 0;
    for (int spanIndex = 1; spanIndex <= spans; ++spanIndex) {
        for (const char* const button : {"resourcesButton", "universeInfoButton", "shopButton", "chestsButton"}) {
            player.Tap(button);
            window.Show();
            player.Tap("closeButton");
        }
        // The end of each span is counted from zero and not from the end of the last one. A battle
        // that runs over shortens the next span, so the delays don't add up: with spans of 1800
        // seconds the third ends at 5400.
        while (Time::RealNow() < spanIndex * span) {
            won += player.FightBattle() ? 1 : 0;
            ++battles;
        }
        // One era is tried per span. From era 1, eleven crossings reach the twelfth, and the spans
        // left over are played there.
        crossed += player.SkipEra() ? 1 : 0;
        // Four half hours make two hours, so the figures are for hours 02, 04 and so on up to 10.
        if (!launch.IsShort && spanIndex % 4 == 0)
            figures[fmt::format("hour_{:02}_above_empty_window_MB", spanIndex / 2)] = ResidentMegabytes() - floor;
    }
    // Memory figures from a campaign that stopped short would not cover every era, so such a run
    // fails.
    if (firstEra + crossed != Eras)
        throw std::runtime_error(
            fmt::format("It crossed {} eras from era {}, and did not reach the last", crossed, firstEra));
    figures["peak_above_empty_window_MB"] = PeakResidentMegabytes() - floor;
    figures["eras_crossed"] = crossed;
    figures["battles_fought"] = battles;
    figures["battles_won"] = won;
    return figures;
}

} // namespace zembrolt
