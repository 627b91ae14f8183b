#include "Attacks.h"

#include "engine/base/Log.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Harness.h"
#include "engine/host/QuitSignal.h"
#include "shell/startup/ZembroltGame.h"

#include <unistd.h>

#include <algorithm>
#include <ranges>

namespace zembrolt {
namespace {

struct Attack {
    std::string_view Name;
    std::string (*Run)(const Trial&);
    int UsualSteps = 0;
};

constexpr Attack Attacks[] = {{"monkey", AttackWithMonkey, 10'000}, {"restart", AttackWithRestart},
                              {"quit", AttackWithQuit, 150},        {"kill", AttackWithKill},
                              {"save", AttackWithDamagedSave, 40},  {"disk", AttackWithFailingDisk, 100},
                              {"readers", AttackReaders, 100}};

/// A frame that never ends cannot be noticed from inside, so the system ends a run that takes this long.
constexpr int LongestRunSeconds = 3600;

struct Campaign {
    const Attack* Chosen = nullptr;
    std::optional<int> Runs;
    std::optional<int> Steps;
    Trial First;
};

auto CountInto(std::optional<int>& count)
{
    return [&count](const std::string& text) {
        const double number = ParseNumber(text).value_or(-1);
        if (number >= 0 && number <= std::numeric_limits<int>::max() && number == std::trunc(number))
            count = static_cast<int>(number);
        return count.has_value();
    };
}

void AddOptions(CommandLine& commandLine, Campaign& campaign)
{
    const std::string names = fmt::format("{}", fmt::join(std::views::transform(Attacks, &Attack::Name), ", "));
    commandLine.AddOption("--attack", "NAME", "One of " + names, [&](const std::string& name) {
        campaign.Chosen = std::ranges::find(Attacks, name, &Attack::Name);
        return campaign.Chosen != std::end(Attacks);
    });
    commandLine.AddOption("--runs", "N", "How many runs, each with the next seed (1)", CountInto(campaign.Runs));
    commandLine.AddOption("--steps", "N", "The taps or mutations in a run", CountInto(campaign.Steps));
    commandLine.AddOption("--save", "FILE", "A prefs.json to start from, which is only read",
                          [&](const std::string& file) {
                              campaign.First.StartingSave = Save::Parse(ReadFile(file));
                              return true;
                          });
    commandLine.AddOption("--small-disk", "DIR", "A file system of at most 64 MB, for the disk attack to fill",
                          [&](const std::string& folder) { return !(campaign.First.SmallDisk = folder).empty(); });
    commandLine.AddSimulationOptions();
}

int Wage(const Campaign& campaign, const EngineOptions& options)
{
    if (!campaign.Chosen)
        throw std::runtime_error("Choose an --attack; --help lists them");
    // The sessions judge the log themselves, and many of its lines are meant to be there.
    Log::SetConsoleEnabled(Log::IsEnabled(LogLevel::Info));

    Trial trial = campaign.First;
    trial.Options = options;
    trial.Steps = campaign.Steps.value_or(campaign.Chosen->UsualSteps);
    int runs = 0;
    int faults = 0;
    for (; runs < campaign.Runs.value_or(1) && !QuitSignal::WasReceived(); ++runs, ++trial.Options.Seed) {
        // The seed is out before the run begins, in case it crashes.
        fmt::print("seed {}: ", trial.Seed());
        std::fflush(stdout);
        alarm(LongestRunSeconds);
        try {
            fmt::print("{}\n", campaign.Chosen->Run(trial));
        } catch (const std::exception& error) {
            // A signal ends the game under the attack's feet.
            if (QuitSignal::WasReceived())
                break;
            fmt::print("FAULT: {}\n", error.what());
            ++faults;
        }
    }
    fmt::print("{}: {} faults in {} runs\n", campaign.Chosen->Name, faults, runs);
    return faults == 0 && !QuitSignal::WasReceived() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace zembrolt

int main(int argc, char** argv)
{
    using namespace zembrolt;
    Campaign campaign;
    CommandLine commandLine(ZembroltGame(), "Tries to break the game, in folders of its own. See docs/testing.md.",
                            Harness::DefaultOptions({}));
    AddOptions(commandLine, campaign);
    return commandLine.Run(argc, argv, [&](const EngineOptions& options) { return Wage(campaign, options); });
}
