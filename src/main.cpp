/*
 * Starts the game in a window or, with --check-assets, only tests its content. The command line
 * parses the arguments and passes the engine options to a callback that picks one of the two, and
 * the result becomes the exit code.
 */
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/CommandLine.h"
#include "engine/host/ContentCheck.h"
#include "shell/startup/ZembroltGame.h"

namespace zembrolt {
namespace {

int CheckAssets(const GameDefinition& game, const std::filesystem::path& assetsFolder)
{
    // Not used by name, but it lives until the function returns and so spans the whole check.
    const Engine engine({.AssetsFolder = assetsFolder});
    const std::size_t faultCount = ContentCheck::Run(game).size();
    fmt::print("Faults in the assets: {}\n", faultCount);
    return faultCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const GameDefinition& game, const EngineOptions& options, std::optional<glm::ivec2> windowSize)
{
    // The application is both built and run inside the try, so a missing display is caught at
    // either point. Other exceptions pass through.
    try {
        return Application(game, options, windowSize).Run();
    } catch (const NoDisplayError& error) {
        Log::Error("There is no display to open the game's window on ({}). Start it from a desktop, or run "
                   "zembrolt-autoplay to see it play itself without one.",
                   error.what());
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace zembrolt

int main(int argc, char** argv)
{
    using namespace zembrolt;
    const GameDefinition game = ZembroltGame();
    // Captured by reference below, since it gets its final value only when Run reads the
    // arguments.
    bool onlyChecks = false;
    CommandLine commandLine(game, "Field your warriors, hold the castle and evolve through twelve eras.", {});
    commandLine.DefaultToUserDataFolder();
    commandLine.AddFlag("--check-assets", "Load all content without a window, and report what is wrong", onlyChecks);
    return commandLine.Run(argc, argv, [&](const EngineOptions& options) {
        return onlyChecks ? CheckAssets(game, options.AssetsFolder) : Play(game, options, commandLine.Size());
    });
}
