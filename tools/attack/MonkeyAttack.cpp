/*
 * Runs one trial of random play against the game and returns a summary. ChooseStart picks the
 * save, then a Monkey acts on a Session whose health is checked after each deed, and at intervals
 * a Pilot must still reach the battlefield and play. Monkey and Pilot share that session, so the
 * monkey lifts its held finger before the pilot takes over.
 */
#include "Attacks.h"
#include "MadeUpSaves.h"
#include "Monkey.h"
#include "Pilot.h"
#include "engine/services/Device.h"
#include "shell/startup/GameManagers.h"

namespace zembrolt {
namespace {

constexpr int DeedsBetweenDisturbances = 60;
constexpr int DeedsBetweenProofs = 1000;

/// With it the game offers to skip the lessons and shows the developer's tools.
std::string WriteQaConfiguration(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "remote.json";
    WriteFile(file, fmt::format(R"({{"AppDevVersion":"{}","EnemyWaveInterval_QA":2}})", Device::Version()));
    return "file://" + file.string();
}

std::pair<std::string_view, std::optional<Save>> ChooseStart(const Trial& trial, Dice& dice)
{
    if (trial.StartingSave)
        return {"the given save", trial.StartingSave};
    // Half of the seeds, those with remainder 0 or 2, start late in the game; 1 starts without a
    // save and 3 early.
    switch (trial.Seed() % 4) {
    case 1:
        return {"a new game", std::nullopt};
    case 3:
        return {"an early game", MakeEarlyGame(trial.Options, dice)};
    default:
        return {"a late game", MakeLateGame(trial.Options, dice)};
    }
}

} // namespace

std::string AttackWithMonkey(const Trial& trial)
{
    Dice dice(trial.Seed());
    const ScratchFolder folder;
    const auto [origin, save] = ChooseStart(trial, dice);
    if (save)
        WriteFile(folder.Path() / Save::FileName, save->Text());
    EngineOptions options = trial.Options;
    // Five shares no factor with the four remainders in ChooseStart, so the configuration meets
    // each kind of start: seed 5 is a new game, 10 a late one and 15 an early one.
    if (trial.Seed() % 5 == 0)
        options.RemoteConfigAddress = WriteQaConfiguration(folder.Path());

    Session session(options, folder.Path());
    Monkey monkey(session, trial.Seed());
    Pilot pilot(session);
    for (int step = 1; step <= trial.Steps; ++step) {
        monkey.Act();
        session.CheckHealth();
        if (step % DeedsBetweenProofs == 0 || step == trial.Steps) {
            monkey.LetGo();
            pilot.ReachBattlefield();
            pilot.PlayBattle(dice.OneIn(2) ? Pilot::ToTheEnd : Pilot::Briefly);
        } else if (dice.OneIn(DeedsBetweenDisturbances)) {
            monkey.DisturbTheWorld();
        }
    }

    // Read before the quit, while the session still runs.
    const CultureType era = session.Managers()->PlayerBattle.CurrentCulture();
    session.Quit();
    return fmt::format("{} deeds from {}, ending in {}; tapped {}", trial.Steps, origin, era,
                       fmt::join(std::views::keys(monkey.Taps()), " "));
}

} // namespace zembrolt
