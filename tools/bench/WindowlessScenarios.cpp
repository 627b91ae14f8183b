/*
 * Plays a veteran's save without a display and returns what it cost: processor and wall time over
 * whole battles, the time of a step and a frame in a crowd, and calls that write to disk. Each
 * scenario builds its own player, and what is set up before or after that decides what its figures
 * take in.
 */
#include "Meters.h"
#include "Scenarios.h"
#include "Veteran.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Scene.h"

namespace zembrolt {
namespace {

struct CrowdCost {
    Samples Step;
    Samples Frame;
};

/// Half a minute of fighting, after ten seconds, in which the fallen are replaced at once. Every tenth frame is
/// followed by one more fixed step, which is timed alone.
CrowdCost MeasureCrowd(Veteran& player, int units, const Launch& launch)
{
    CrowdCost cost;
    // Frames below zero are the warm-up. The ordinary form runs from -600 to 1799, which gives
    // 1800 frame samples and 180 step samples; the short one runs from -60 to 119, for 120 and 12.
    for (int frame = static_cast<int>(-launch.Span(10, 1) * 60); frame < launch.Span(30, 2) * 60; ++frame) {
        const Stopwatch whole;
        player.FillSides(units / 2);
        player.RunFrame();
        if (frame < 0)
            continue;
        cost.Frame.Add(whole.Elapsed());
        if (frame % 10 == 0) {
            const Stopwatch step;
            Scene::RunFixedUpdates();
            NavigationAgent::StepAll();
            cost.Step.Add(step.Elapsed());
        }
    }
    return cost;
}

} // namespace

Figures OrdinaryBattle(const Launch& launch)
{
    Veteran player(launch.DataFolder);
    const double start = Time::RealNow();
    const Stopwatch cpu(Stopwatch::AllThreads);
    const Stopwatch wall(Stopwatch::Wall);
    int won = 0;
    for (int battle = 0; battle < launch.Span(10, 2); ++battle)
        won += player.FightBattle() ? 1 : 0;
    // In milliseconds, to match the stopwatches: 60 seconds played in 3000 of them is a speed of
    // 20.
    const double played = (Time::RealNow() - start) * 1000;
    return {{"speed_by_cpu_times", played / cpu.Elapsed()},
            {"speed_by_wall_times", played / wall.Elapsed()},
            {"battles_won", won}};
}

Figures Throng(const Launch& launch)
{
    // A side has 49 posts, and each unit beyond them warns that there is none left.
    const ExpectedLogLines noPostLeft("There isn't any valid output");
    Veteran player(launch.DataFolder);
    player.Tap("startBattleButton");
    // The small crowd must come first: both share one battle, and FillSides adds units but never
    // takes them away.
    const CrowdCost small = MeasureCrowd(player, 100, launch);
    const CrowdCost large = MeasureCrowd(player, 400, launch);
    return {{"step_100_us", small.Step.Median() * 1000},
            {"step_400_us", large.Step.Median() * 1000},
            {"step_ratio_times", large.Step.Median() / small.Step.Median()},
            {"frame_100_mean_us", small.Frame.Mean() * 1000},
            {"frame_400_mean_us", large.Frame.Mean() * 1000},
            {"frame_400_p99_us", large.Frame.Percentile(99) * 1000}};
}

Figures Disk(const Launch& launch)
{
    const double hour = launch.Span(3600, 60);
    const double byThisThread = WriteCallsOfThread();
    Veteran player(launch.DataFolder);
    // The first flush keeps earlier changes out of the count, and the second brings the action's
    // own into it.
    const auto writesDuring = [&](const std::function<void()>& action) {
        player.Game().Flush();
        const double before = WriteCallsOfProcess();
        action();
        player.Game().Flush();
        return WriteCallsOfProcess() - before;
    };

    Figures figures;
    figures["battle_writes"] = writesDuring([&] { player.FightBattle(); });
    player.Wait(10);
    figures["idle_hour_writes"] = writesDuring([&] { player.Wait(hour); });
    player.Tap("startBattleButton");
    player.Tap("pauseButton");
    figures["paused_hour_writes"] = writesDuring([&] { player.Wait(hour); });
    player.Game().Quit();
    // Counted from before the player was made until after the quit, so starting and closing the
    // game are included.
    figures["main_thread_writes"] = WriteCallsOfThread() - byThisThread;
    return figures;
}

} // namespace zembrolt
