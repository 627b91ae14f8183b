#include "Driver.h"

#include "engine/host/CommandLine.h"
#include "engine/host/QuitSignal.h"
#include "shell/startup/ZembroltGame.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace zembrolt {
namespace {

/// The next line of standard input, or nothing at its end or after a signal. It reads a byte at a time because
/// whatever a buffer held would be hidden from poll, and it polls because the signal may go to another thread.
std::optional<std::string> ReadLine()
{
    constexpr int pollMilliseconds = 100;
    std::string line;
    while (!QuitSignal::WasReceived()) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        if (poll(&input, 1, pollMilliseconds) <= 0)
            continue;
        char next = 0;
        if (read(STDIN_FILENO, &next, 1) != 1)
            return line.empty() ? std::nullopt : std::optional(line);
        if (next == '\n')
            return line;
        line += next;
    }
    return std::nullopt;
}

int Drive(const GameDefinition& game, const EngineOptions& options)
{
    // A script that stops listening ends the run in order, as the end of its input would.
    std::signal(SIGPIPE, SIG_IGN);
    Driver driver(game, options);
    while (!driver.HasEnded() && std::cout) {
        const std::optional<std::string> line = ReadLine();
        if (!line)
            break;
        std::cout << driver.Execute(*line) << std::endl;
    }
    return driver.Quit();
}

} // namespace
} // namespace zembrolt

int main(int argc, char** argv)
{
    using namespace zembrolt;
    const GameDefinition game = ZembroltGame();
    CommandLine commandLine(game, "The game without a window, stepped by commands on standard input.",
                            Harness::DefaultOptions({}));
    commandLine.DefaultToUserDataFolder();
    commandLine.AddSimulationOptions();
    return commandLine.Run(argc, argv, [&](const EngineOptions& options) { return Drive(game, options); });
}
