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

/// Half a minute of fighting, in which the fallen are replaced at once. Every tenth frame is followed by one more
/// fixed step, which is timed alone.
CrowdCost MeasureCrowd(Veteran& player, int units)
{
    CrowdCost cost;
    for (int frame = -10 * 60; frame < 30 * 60; ++frame) {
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
    for (int battle = 0; battle < 10; ++battle)
        player.FightBattle();
    const double played = (Time::RealNow() - start) * 1000;
    return {{"speed_by_cpu_times", played / cpu.Elapsed()}, {"speed_by_wall_times", played / wall.Elapsed()}};
}

Figures Throng(const Launch& launch)
{
    Veteran player(launch.DataFolder);
    player.Tap("startBattleButton");
    const CrowdCost small = MeasureCrowd(player, 100);
    const CrowdCost large = MeasureCrowd(player, 400);
    return {{"step_100_us", small.Step.Median() * 1000},
            {"step_400_us", large.Step.Median() * 1000},
            {"step_ratio_times", large.Step.Median() / small.Step.Median()},
            {"frame_100_mean_us", small.Frame.Mean() * 1000},
            {"frame_400_mean_us", large.Frame.Mean() * 1000},
            {"frame_400_p99_us", large.Frame.Percentile(99) * 1000}};
}

Figures Disk(const Launch& launch)
{
    const double byThisThread = WriteCallsOfThread();
    Veteran player(launch.DataFolder);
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
    figures["idle_hour_writes"] = writesDuring([&] { player.Wait(3600); });
    player.Tap("startBattleButton");
    player.Tap("pauseButton");
    figures["paused_hour_writes"] = writesDuring([&] { player.Wait(3600); });
    player.Game().Quit();
    figures["main_thread_writes"] = WriteCallsOfThread() - byThisThread;
    return figures;
}

} // namespace zembrolt
