/*
 * Turns one line of text into a call on the harness and one JSON object in reply. Execute opens
 * the object, Dispatch cuts the line into words, picks a branch and adds what the command has to
 * show, and Execute closes the object with the outcome and the errors logged since the last
 * answer. Failures travel up to Execute as exceptions, so a bad line costs an answer with "ok"
 * false and not the run. The log listener fills the error list and TakeErrors empties it, both
 * under one mutex.
 */
#include "Driver.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Records.h"
#include "engine/host/CommandLine.h"

#include <iterator>
#include <sstream>

namespace zembrolt {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double FarthestPixel = 1e6;

/// A command's line, cut into its name and its arguments.
class Words {
public:
    explicit Words(const std::string& line)
    {
        std::istringstream stream(line);
        stream >> Name;
        std::getline(stream >> std::ws, Rest);
        // For an empty Rest the search gives npos, and npos + 1 wraps to 0, so nothing is erased.
        // The carriage return counts as a blank because lines are split at the line feed alone.
        Rest.erase(Rest.find_last_not_of(Blanks) + 1);
        std::istringstream rest(Rest);
        _arguments.assign(std::istream_iterator<std::string>(rest), {});
    }

    // The exact count is what keeps the unchecked indexes of Number and Pixel in range, so a
    // branch must ask for as many arguments as it reads.
    bool Are(std::string_view name, std::size_t argumentCount) const
    {
        return Name == name && _arguments.size() == argumentCount;
    }

    double Number(std::size_t index) const
    {
        if (const std::optional<double> number = ParseNumber(_arguments[index]))
            return *number;
        throw std::runtime_error(fmt::format("'{}' is not a number", _arguments[index]));
    }

    // Reads two arguments, from `index` on. The clamp works on doubles, before the conversion to
    // Vec2: "5000000 20" becomes (1000000, 20).
    Vec2 Pixel(std::size_t index) const
    {
        return glm::clamp(glm::dvec2(Number(index), Number(index + 1)), -FarthestPixel, FarthestPixel);
    }

    std::string Name;
    /// All that follows the name, so that a file's name may hold spaces.
    std::string Rest;

private:
    std::vector<std::string> _arguments;
};

void Require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

template <class T>
void WriteMember(JsonWriter& writer, std::string_view key, const T& value)
{
    writer.Key(key);
    WriteJson(writer, value);
}

// Writes bare members, since Execute has already opened the object they belong to.
void WriteLook(JsonWriter& writer, const Look& look)
{
    WriteMember(writer, "popups", look.Popups);
    writer.Key("buttons");
    writer.BeginArray();
    for (const SeenButton& button : look.Buttons) {
        writer.BeginObject();
        WriteMember(writer, "name", button.Name);
        WriteMember(writer, "x", static_cast<int>(button.Pixel.x));
        WriteMember(writer, "y", static_cast<int>(button.Pixel.y));
        writer.EndObject();
    }
    writer.EndArray();
    WriteMember(writer, "texts", look.Texts);
    WriteMember(writer, "overflows", look.Overflows);
    writer.Key("units");
    writer.BeginObject();
    WriteMember(writer, "ally", look.Units.Ally);
    WriteMember(writer, "enemy", look.Units.Enemy);
    writer.EndObject();
    WriteMember(writer, "timeScale", static_cast<int>(std::lround(look.TimeScale)));
}

} // namespace

// The listener is tied before the harness is built, so errors logged while the game starts wait
// for the first answer. Members are destroyed in reverse, so the harness goes before the listener,
// the list and the mutex.
Driver::Driver(GameDefinition game, const EngineOptions& options)
    : _logListener(Log::Listen([this](LogLevel level, std::string_view line) {
          const std::scoped_lock lock(_errorsMutex);
          if (level == LogLevel::Error)
              _errors.emplace_back(line);
      })),
      _harness(std::move(game), options)
{
}

std::string Driver::Execute(const std::string& line)
{
    JsonWriter answer;
    answer.BeginObject();
    try {
        Dispatch(line, answer);
        // An empty status equals nothing, so a game that ended by itself is a failure here, while
        // a quit command that stored EXIT_SUCCESS is not.
        Require(!HasEnded() || _exitStatus == EXIT_SUCCESS, "the game has ended");
        WriteMember(answer, "ok", true);
    } catch (const std::exception& error) {
        // Looking and drawing load assets outside any frame. A damaged one ends the game all the same.
        if (dynamic_cast<const ContentError*>(&error))
            ReportUncaught(error);
        WriteMember(answer, "ok", false);
        WriteMember(answer, "error", std::string(error.what()));
    }
    // Taken after the catch, so that what was logged on the way to a failure is in the same
    // answer.
    WriteMember(answer, "errors", TakeErrors());
    answer.EndObject();
    return answer.Text();
}

int Driver::Quit()
{
    // The first call stores the status and later ones repeat it. After a quit command, the closing
    // call in main.cpp therefore does not quit the harness again.
    if (!_exitStatus)
        _exitStatus = _harness.Quit();
    return *_exitStatus;
}

void Driver::Dispatch(const std::string& line, JsonWriter& answer)
{
    const Words words(line);
    if (words.Are("wait", 1)) {
        Require(words.Number(0) >= 0, "time does not run backwards");
        _harness.Wait(words.Number(0));
    } else if (words.Are("tap", 2)) {
        _harness.Tap(words.Pixel(0));
    } else if (words.Are("tap", 1)) {
        // One argument is a button's name and two are a pixel, so a name with a space in it cannot
        // be tapped from here.
        Require(_harness.Tap(words.Rest), fmt::format("no button named '{}' can be tapped now", words.Rest));
    } else if (words.Are("drag", 4)) {
        _harness.Drag(words.Pixel(0), words.Pixel(2));
    } else if (words.Are("look", 0)) {
        WriteLook(answer, _harness.TakeLook());
    } else if (words.Name == "shot" && !words.Rest.empty()) {
        _harness.Shot(words.Rest);
    } else if (words.Are("clock", 1)) {
        _harness.MoveClock(words.Number(0));
    } else if (words.Name == "network" && (words.Rest == "on" || words.Rest == "off")) {
        // ParseSize runs for each line that gets this far, flush and quit included. Without a size
        // the chain simply goes on, so "resize big" ends in the list of commands below.
        _harness.SetNetwork(words.Rest == "on");
    } else if (const auto size = ParseSize(words.Rest); size && words.Name == "resize") {
        _harness.Resize(size->x, size->y);
    } else if (words.Are("flush", 0)) {
        Require(_harness.Flush(), "the preferences could not be written");
    } else if (words.Are("quit", 0)) {
        Quit();
    } else {
        // Known names with the wrong arguments land here too, such as "wait" without seconds or
        // "network maybe".
        throw std::runtime_error("expected one of: wait SECONDS, tap X Y, tap NAME, drag X1 Y1 X2 Y2, look, shot FILE, "
                                 "clock SECONDS, network on|off, resize WxH, flush, quit");
    }
}

std::vector<std::string> Driver::TakeErrors()
{
    const std::scoped_lock lock(_errorsMutex);
    // The exchange leaves an empty list behind, so an error is reported in one answer and not in
    // the next.
    return std::exchange(_errors, {});
}

} // namespace zembrolt
