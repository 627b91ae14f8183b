#include "Meters.h"
#include "Scenarios.h"
#include "Veteran.h"

#include "engine/base/Log.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <sstream>

namespace zembrolt {
namespace {

constexpr std::string_view RunOption = "--scenario";
constexpr std::string_view ShortOption = "--short";
constexpr std::string_view SaveOption = "--save-veteran";
/// What a run that fails prints before its reason, in place of its figures.
constexpr std::string_view FailureMark = "failed:";
constexpr std::size_t LinesQuoted = 5;

/// The warnings that the game logs in ordinary play, which every run expects. Where the game stops logging one, it
/// should go from here.
constexpr std::string_view WarningsOfPlay[] = {
    // The third step of a universe's first guardian, which would unlock the next type if there were one.
    "Guardian is the last warriorType!",
    // In a universe's last era: the army's popup, a level-up into that era and each step there, once for each warrior.
    "is the last culture type of this universe",
};

/// The game's warnings and errors, from whichever thread logs them. Nothing else is formatted, and none reaches the
/// console: a run fails on any error, and on any warning that it does not expect, and quotes them.
class LogWatch {
public:
    LogWatch() : _expected(std::begin(WarningsOfPlay), std::end(WarningsOfPlay))
    {
        Log::SetLevel(LogLevel::Warning);
        Log::SetConsoleEnabled(false);
        _listener = Log::Listen([this](LogLevel level, std::string_view line) {
            const std::scoped_lock lock(_mutex);
            const bool isExpected = level == LogLevel::Warning && std::ranges::any_of(_expected, [&](auto& text) {
                                        return line.find(text) != std::string_view::npos;
                                    });
            if (!isExpected)
                _unexpected.push_back(fmt::format("{} {}", level == LogLevel::Error ? "error" : "warning", line));
        });
    }

    void Expect(std::string text)
    {
        const std::scoped_lock lock(_mutex);
        _expected.push_back(std::move(text));
    }

    void StopExpecting(const std::string& text)
    {
        const std::scoped_lock lock(_mutex);
        _expected.erase(std::ranges::find(_expected, text));
    }

    /// Throws if any line has come that was not expected, and forgets them.
    void Check(std::string_view during)
    {
        if (std::string lines = Take(); !lines.empty())
            throw std::runtime_error(fmt::format("the game logged {} {}", lines, during));
    }

    /// Those lines, counted and quoted, or nothing.
    std::string Take()
    {
        const std::scoped_lock lock(_mutex);
        const std::vector<std::string> lines = std::exchange(_unexpected, {});
        if (lines.empty())
            return {};
        const std::vector quoted(lines.begin(), lines.begin() + std::min(lines.size(), LinesQuoted));
        return fmt::format("{} ({}{})",
                           lines.size() == 1 ? "a warning or an error"
                                             : fmt::format("{} warnings or errors", lines.size()),
                           fmt::join(quoted, "; "), lines.size() > LinesQuoted ? "; ..." : "");
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _expected;
    std::vector<std::string> _unexpected;
    Tie _listener;
};

LogWatch& Watch()
{
    static LogWatch watch;
    return watch;
}

struct Scenario {
    const char* Name;
    Figures (*Run)(const Launch&);
    /// In the short form, each runs once.
    int Runs;
};

constexpr Scenario AllScenarios[] = {
    {"BigBattle", BigBattle, 3}, {"Throng", Throng, 3},     {"OrdinaryBattle", OrdinaryBattle, 3},
    {"Idle", Idle, 1},           {"Start", Start, 5},       {"Popups", Popups, 3},
    {"Evolving", Evolving, 1},   {"TenHours", TenHours, 1}, {"Disk", Disk, 1},
};

/// Runs a program from this one's folder, and reads the figures that it prints. Throws if it fails, with the reason
/// that it gives.
Figures RunBeside(const std::string& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const TemporaryFolder folder;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, folder.Write("figures", "").c_str(), O_WRONLY, 0);
    pid_t child = 0;
    int status = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0 || waitpid(child, &status, 0) != child)
        throw std::runtime_error(program + " did not start");
    const std::string output = folder.Read("figures");
    if (status != 0) {
        const std::size_t mark = output.find(FailureMark);
        const std::string reason = mark == std::string::npos ? "" : output.substr(mark + FailureMark.size());
        throw std::runtime_error(fmt::format("{} did not run to its end ({}){}", program,
                                             WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status))
                                                               : fmt::format("signal {}", WTERMSIG(status)),
                                             reason.empty() ? "" : ":" + reason.substr(0, reason.find('\n'))));
    }

    Figures figures;
    std::istringstream lines(output);
    for (std::string name; lines >> name;)
        lines >> figures[name];
    return figures;
}

Launch ParseLaunch(std::span<char* const> arguments)
{
    return {arguments[0], std::atof(arguments[1]), arguments.size() > 2 && arguments[2] == ShortOption};
}

/// Each run starts from the same save, whatever the last one made of its own copy.
void MeasureInNewProcess(benchmark::State& state, const char* name, bool isShort)
try {
    const TemporaryFolder made;
    SaveVeteran(made.Path());
    Watch().Check("while it made the veteran's save");
    for (auto _ : state) {
        const TemporaryFolder folder;
        std::filesystem::copy(made.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        std::vector<std::string> arguments{RunOption.data(), name, folder.Path(),
                                           fmt::to_string(Stopwatch::Now(Stopwatch::Wall))};
        if (isShort)
            arguments.emplace_back(ShortOption);
        for (const auto& [figure, value] : RunBeside("zembrolt-bench", arguments))
            state.counters[figure] = value;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// Prints the figures, or the reason why there are none.
int RunHere(std::string_view name, const Launch& launch)
try {
    const auto* const scenario = std::ranges::find(AllScenarios, name, &Scenario::Name);
    if (scenario == std::end(AllScenarios))
        throw std::invalid_argument("There is no such scenario");
    const Figures figures = scenario->Run(launch);
    Watch().Check("while it measured");
    for (const auto& [figure, value] : figures)
        fmt::print("{} {}\n", figure, value);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    const std::string lines = Watch().Take();
    fmt::print("{} {}{}\n", FailureMark, error.what(), lines.empty() ? "" : ", after the game logged " + lines);
    return EXIT_FAILURE;
}

/// For a look at the save, or for playing it.
int SaveHere(const std::filesystem::path& dataFolder)
try {
    SaveVeteran(dataFolder);
    Watch().Check("while it made the veteran's save");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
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

ExpectedLogLines::ExpectedLogLines(std::string text) : _text(std::move(text))
{
    Watch().Expect(_text);
}

ExpectedLogLines::~ExpectedLogLines()
{
    Watch().StopExpecting(_text);
}

double EmptyWindowMegabytes()
{
    return RunBeside("zembrolt-empty-window", {}).at("resident_MB");
}

} // namespace zembrolt

int main(int argc, char** argv)
{
    using namespace zembrolt;
    Watch();
    if (argc >= 5 && argv[1] == RunOption)
        return RunHere(argv[2], ParseLaunch({argv + 3, argv + argc}));
    if (argc == 3 && argv[1] == SaveOption)
        return SaveHere(argv[2]);

    std::vector<char*> arguments(argv, argv + argc);
    const bool isShort = std::erase_if(arguments, [](const char* argument) { return argument == ShortOption; }) > 0;
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;
    for (const Scenario& scenario : AllScenarios) {
        benchmark::RegisterBenchmark(scenario.Name, MeasureInNewProcess, scenario.Name, isShort)
            ->Iterations(1)
            ->Repetitions(isShort ? 1 : scenario.Runs);
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.HasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
