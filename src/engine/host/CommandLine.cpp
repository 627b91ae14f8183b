/*
 * Turns the arguments of a program into EngineOptions and hands them to the function that does the
 * work. The constructor and the Add methods register callbacks that write straight into this
 * object or the caller's variables, so options have to be added before Run, which parses, fills
 * the gaps through ApplyDefaults and only then starts the program. Run also turns exceptions into
 * exit statuses. The parsing helpers reject a value by returning nothing, which makes the option's
 * callback return false.
 */
#include "engine/host/CommandLine.h"

#include "engine/base/Log.h"
#include "engine/host/Folders.h"
#include "engine/host/QuitSignal.h"
#include "engine/services/Device.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>
#include <csignal>

namespace zembrolt {
namespace {

constexpr int UsageStatus = 2;
constexpr int LongestSide = 8192;

// Accepts the text only if the number uses up all of it: "12" passes, while "12px", an empty text
// and a number too large for the type give nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    Number number{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// Takes any text but an empty one.
template <class Value>
auto StoreIn(Value& value)
{
    return [&value](const std::string& text) {
        value = text;
        return !text.empty();
    };
}

} // namespace

CommandLine::CommandLine(const GameDefinition& game, const std::string& description, EngineOptions defaults)
    : _folderName(game.FolderName), _options(std::move(defaults)), _parser(std::make_unique<CLI::App>(description))
{
    _parser->failure_message(CLI::FailureMessage::help);
    _parser->set_version_flag("--version", fmt::format("{} {}", game.Title, Device::Version()));
    AddOption("--data-dir", "DIR", "Where the game is saved", StoreIn(_options.DataFolder));
    AddOption("--assets", "DIR", "Where the pictures, sounds and tables are", StoreIn(_options.AssetsFolder));
    // Unlike the folders, an empty address is accepted, since it means no remote configuration at
    // all.
    AddOption("--remote-config", "URL", "The address of the remote configuration", [this](const std::string& address) {
        _options.RemoteConfigAddress = address;
        return true;
    });
    AddOption("--size", "WxH", "The size of the screen, such as 540x960",
              [this](const std::string& text) { return (_size = ParseSize(text)).has_value(); });
    AddFlag("--verbose", "Log information as well as warnings and errors", _isVerbose);
}

CommandLine::~CommandLine() = default;

// The parser keeps a reference to `isGiven` and writes to it during Run, so the variable must live
// until then.
void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& isGiven)
{
    _parser->add_flag(name, isGiven, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::function<bool(const std::string&)> take)
{
    const CLI::callback_t callback = [take = std::move(take)](const CLI::results_t& values) {
        return take(values.back());
    };
    // An option given twice is not an error: the last value counts.
    _parser->add_option(name, callback, help)->type_name(valueName)->take_last();
}

void CommandLine::AddSimulationOptions()
{
    AddOption("--seed", "N", "The seed of the random numbers (1)", [this](const std::string& text) {
        const std::optional<std::uint64_t> seed = Parse<std::uint64_t>(text);
        // A value that does not parse leaves the seed as it was, and the false below makes the
        // parse fail.
        _options.Seed = seed.value_or(_options.Seed);
        return seed.has_value();
    });
    AddOption("--clock", "TIME", "The local time at the start (2026-01-01T12:00:00)",
              [this](const std::string& text) { return (_options.Clock = DateTime::Parse(text)).has_value(); });
    AddOption("--locale", "NAME", "The device's language and decimal separator (en_US)", StoreIn(_options.Locale));
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int(const EngineOptions&)>& program)
{
    try {
        _parser->parse(argc, argv);
        // The level comes first, so that it already holds for whatever is logged from here on.
        Log::SetLevel(_isVerbose ? LogLevel::Info : LogLevel::Warning);
        ApplyDefaults();
        QuitSignal::Install();
        // A limit on the size of files is then a failed write like any other, and not the end of the program.
        std::signal(SIGXFSZ, SIG_IGN);
        return program(_options);
    } catch (const CLI::ParseError& error) {
        // The parser also throws for --help and --version, and its exit prints what is due and
        // returns 0 for them. Other parse errors all become the one usage status, apart from the
        // EXIT_FAILURE of a program that failed.
        return _parser->exit(error) == 0 ? EXIT_SUCCESS : UsageStatus;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

void CommandLine::ApplyDefaults()
{
    if (_size) {
        _options.Width = _size->x;
        _options.Height = _size->y;
    }
    // A folder from the command line or from the defaults wins over the search. Either way it must
    // exist, or the throw ends Run before the program starts.
    if (_options.AssetsFolder.empty())
        _options.AssetsFolder = FindAssetsFolder(_folderName);
    if (!std::filesystem::is_directory(_options.AssetsFolder))
        throw std::runtime_error(fmt::format("The assets folder {} is missing", _options.AssetsFolder.string()));
    // If the data folder stays empty here, the engine keeps the preferences in memory only.
    if (_options.DataFolder.empty() && _usesUserDataFolder)
        _options.DataFolder = UserDataFolder(_folderName);
}

std::optional<double> ParseNumber(std::string_view text)
{
    // std::from_chars takes no leading plus, so one is skipped: "+1.5" is read as "1.5". It does
    // take "inf" and "nan", which the next line turns away.
    const std::optional<double> number = Parse<double>(text.substr(text.starts_with('+')));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<glm::ivec2> ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    // A side that does not parse becomes 0, which is below the smallest allowed, so the range
    // check rejects it too: "540x" gives (540, 0), which clamps to (540, 1) and no longer matches.
    const glm::ivec2 size(Parse<int>(text.substr(0, cross)).value_or(0),
                          Parse<int>(text.substr(cross + 1)).value_or(0));
    return size == glm::clamp(size, 1, LongestSide) ? std::optional(size) : std::nullopt;
}

} // namespace zembrolt
