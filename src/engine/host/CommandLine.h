#pragma once

#include "engine/base/Math.h"
#include "engine/host/Engine.h"
#include "engine/host/GameDefinition.h"

#include <memory>

namespace CLI {
class App;
}

namespace zembrolt {

/// The options of a program that runs the game. Every such program has --help, --version, --data-dir, --assets,
/// --remote-config, --size and --verbose, and adds its own.
class CommandLine {
public:
    /// `defaults` hold where no option says otherwise. Unless they name one, the assets are looked for beside the
    /// program and where it is installed.
    CommandLine(const GameDefinition& game, const std::string& description, EngineOptions defaults);
    ~CommandLine();

    /// Without --data-dir, the game is kept under the user's data folder and not just in memory.
    void DefaultToUserDataFolder() { _usesUserDataFolder = true; }

    void AddFlag(const std::string& name, const std::string& help, bool& isGiven);
    /// `take` returns false for a value that is not of the form `valueName`.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   std::function<bool(const std::string&)> take);
    /// --seed, --clock and --locale.
    void AddSimulationOptions();

    /// The whole of a main function: reads the arguments and runs `program`, or prints the help, the version or the
    /// usage instead. An exception that leaves `program` is logged. Returns the exit status.
    int Run(int argc, const char* const* argv, const std::function<int(const EngineOptions&)>& program);

    /// What --size gave, if anything.
    std::optional<glm::ivec2> Size() const { return _size; }

private:
    void ApplyDefaults();

    std::string _folderName;
    EngineOptions _options;
    std::optional<glm::ivec2> _size;
    bool _usesUserDataFolder = false;
    bool _isVerbose = false;
    std::unique_ptr<CLI::App> _parser;
};

/// The number that is the whole of the text, if it is one and finite.
std::optional<double> ParseNumber(std::string_view text);
/// A size in pixels such as 540x960, within what can be drawn.
std::optional<glm::ivec2> ParseSize(std::string_view text);

} // namespace zembrolt
