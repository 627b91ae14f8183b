#include "engine/base/Log.h"
#include "engine/host/CommandLine.h"
#include "engine/host/QuitSignal.h"
#include "players/Player.h"
#include "shell/startup/ZembroltGame.h"

#include <atomic>
#include <iostream>

namespace zembrolt {
namespace {

/// Enough to show that it never wins.
constexpr int IdleBattles = 20;

struct Wishes {
    PlayerKind Kind = PlayerKind::Ordinary;
    std::optional<int> Battles;
    std::filesystem::path ShotsFolder;
};

/// Keeps a picture of the fullest fight of each era.
void TakeShots(Harness& game, Player& player, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    player.OnClash = [&game, &player, folder, fullest = std::map<std::size_t, int>()](UnitCounts units) mutable {
        const std::size_t era = player.Eras().size();
        if (units.Ally * units.Enemy <= fullest[era])
            return;
        fullest[era] = units.Ally * units.Enemy;
        game.Shot(folder / fmt::format("{:02}-{}.png", era, EnumName(player.Eras().back().Culture)));
    };
}

int Autoplay(const GameDefinition& definition, const EngineOptions& options, const Wishes& wishes)
{
    if (!options.DataFolder.empty() && exists(options.DataFolder) && !is_empty(options.DataFolder))
        throw std::runtime_error(
            fmt::format("{} is not empty; the player starts a new game", options.DataFolder.string()));

    // The last era of a universe warns at every look at an upgrade, which would bury the report.
    if (!Log::IsEnabled(LogLevel::Info))
        Log::SetLevel(LogLevel::Error);
    std::atomic<bool> hasErrors = false;
    const Tie listener = Log::Listen([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error)
            hasErrors = true;
    });
    Harness game(definition, options);
    Player player(game, wishes.Kind, options.Seed);
    if (!wishes.ShotsFolder.empty())
        TakeShots(game, player, wishes.ShotsFolder);

    const std::optional<int> limit =
        wishes.Kind == PlayerKind::Idle ? wishes.Battles.value_or(IdleBattles) : wishes.Battles;
    std::size_t printed = 0;
    while (!player.HasFinished() && player.Summary().Battles != limit && !QuitSignal::WasReceived()) {
        player.PlayRound();
        while (printed + 1 < player.Eras().size())
            std::cout << player.Eras()[printed++].Describe() << std::endl;
    }
    if (printed < player.Eras().size())
        std::cout << player.Eras().back().Describe() << '\n';
    std::cout << player.Summary().Describe() << std::endl;
    return game.Quit() == EXIT_SUCCESS && !hasErrors ? EXIT_SUCCESS : EXIT_FAILURE;
}

void AddOptions(CommandLine& commandLine, Wishes& wishes)
{
    commandLine.AddOption("--player", "NAME", "ordinary (the default), swordsmen, idle or shopper",
                          [&](std::string name) {
                              name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
                              const std::optional<PlayerKind> kind = EnumFromName<PlayerKind>(name);
                              wishes.Kind = kind.value_or(wishes.Kind);
                              return kind.has_value();
                          });
    commandLine.AddOption("--battles", "N", "Stop after so many battles", [&](const std::string& text) {
        const double count = ParseNumber(text).value_or(0);
        wishes.Battles = static_cast<int>(std::clamp<double>(count, 1, Player::MaxBattles));
        return count == wishes.Battles;
    });
    commandLine.AddOption("--shots", "DIR", "Save a picture of each era's fight there", [&](const std::string& folder) {
        wishes.ShotsFolder = folder;
        return !folder.empty();
    });
}

} // namespace
} // namespace zembrolt

int main(int argc, char** argv)
{
    using namespace zembrolt;
    const GameDefinition game = ZembroltGame();
    CommandLine commandLine(game, "Plays a new game to its end without a window, and prints a line for each era.",
                            Harness::DefaultOptions({}));
    commandLine.AddSimulationOptions();
    Wishes wishes;
    AddOptions(commandLine, wishes);
    return commandLine.Run(argc, argv, [&](const EngineOptions& options) { return Autoplay(game, options, wishes); });
}
