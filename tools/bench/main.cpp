#include "Meters.h"
#include "Scenarios.h"
#include "Veteran.h"

#include "engine/base/Log.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace zembrolt {
namespace {

constexpr std::string_view RunOption = "--scenario";

struct Scenario {
    const char* Name;
    Figures (*Run)(const Launch&);
    int Runs;
};

constexpr Scenario AllScenarios[] = {
    {"BigBattle", BigBattle, 3}, {"Throng", Throng, 3},     {"OrdinaryBattle", OrdinaryBattle, 3},
    {"Idle", Idle, 1},           {"Start", Start, 5},       {"Popups", Popups, 3},
    {"Evolving", Evolving, 1},   {"TenHours", TenHours, 1}, {"Disk", Disk, 1},
};

/// Runs a program from this one's folder, and reads the figures that it prints. Throws if it fails.
Figures RunBeside(const std::string& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const TemporaryFolder folder;
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, folder.Write("figures", "").c_str(), O_WRONLY, 0);
    pid_t child = 0;
    int status = posix_spawn(&child, argv[0], &output, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(program + " did not run to its end");

    Figures figures;
    std::istringstream lines(folder.Read("figures"));
    for (std::string name; lines >> name;)
        lines >> figures[name];
    return figures;
}

void MeasureInNewProcess(benchmark::State& state, const char* name)
try {
    const TemporaryFolder folder;
    SaveVeteran(folder.Path());
    for (auto _ : state) {
        const std::string now = fmt::to_string(Stopwatch::Now(Stopwatch::Wall));
        for (const auto& [figure, value] : RunBeside("zembrolt-bench", {RunOption.data(), name, folder.Path(), now}))
            state.counters[figure] = value;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

int RunHere(std::string_view name, const Launch& launch)
try {
    const auto* const scenario = std::ranges::find(AllScenarios, name, &Scenario::Name);
    if (scenario == std::end(AllScenarios))
        throw std::invalid_argument("There is no such scenario");
    for (const auto& [figure, value] : scenario->Run(launch))
        fmt::print("{} {}\n", figure, value);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}: {}", name, error.what());
    return EXIT_FAILURE;
}

/// A line for each figure, with its median over the runs.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                HasFailed = true;
                fmt::print("{} failed: {}\n", run.run_name.function_name, run.error_message);
            } else if (run.repetitions == 1 || run.aggregate_name == "median") {
                fmt::print("{} (runs: {})\n", run.run_name.function_name, run.repetitions);
                for (const auto& [figure, counter] : run.counters)
                    fmt::print("    {:<36}{:>10.2f}\n", figure, counter.value);
            }
        }
        std::fflush(stdout);
    }

    bool HasFailed = false;
};

} // namespace

double EmptyWindowMegabytes()
{
    return RunBeside("zembrolt-empty-window", {}).at("resident_MB");
}

} // namespace zembrolt

int main(int argc, char** argv)
{
    using namespace zembrolt;
    // A side of more than 49 units runs out of posts, and warns of each.
    Log::SetLevel(LogLevel::Error);
    if (argc == 5 && argv[1] == RunOption)
        return RunHere(argv[2], {argv[3], std::atof(argv[4])});

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    for (const Scenario& scenario : AllScenarios) {
        benchmark::RegisterBenchmark(scenario.Name, MeasureInNewProcess, scenario.Name)
            ->Iterations(1)
            ->Repetitions(scenario.Runs);
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.HasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
