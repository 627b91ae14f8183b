/*
 * Runs a whole game that can be stopped and started again over the same data folder, so a test can
 * check what survives. The definition and options outlive each harness: Start builds one from
 * them, and Kill drops it after carrying the clock over. The waits all end in WaitUntil, which
 * throws with a description of the screen when time runs out. Records are JSON texts in an object
 * that is itself stored as the text of one preference, so reading one means parsing several
 * layers.
 */
#include "support/GameTest.h"

#include "engine/base/Time.h"
#include "engine/prefs/PrefsFile.h"

#include <fstream>
#include <sstream>

namespace zembrolt {
namespace {

constexpr std::string_view RecordsKey = "UserData";
constexpr double PauseAfterTap = 0.35;

// Serves both layers that have this shape, the preferences file and the object inside "UserData".
// Each member is read as a string, so a nested object has to be stored as text.
PrefsValues ReadTexts(std::string_view json, std::string source)
{
    PrefsValues::Members texts;
    for (const auto& [key, value] : JsonValue::Parse(json, std::move(source)).Members())
        texts.emplace_back(key, value.AsString());
    return PrefsValues::FromText(std::move(texts));
}

} // namespace

GameTest::GameTest(GameDefinition game) : _definition(std::move(game)), _options(Harness::DefaultOptions("assets"))
{
    _options.DataFolder = _folder.Path() / "data";
}

void GameTest::Start()
{
    _harness.emplace(_definition, _options);
}

void GameTest::Quit()
{
    // A failed expectation does not stop the test here, so the harness is still torn down by Kill.
    EXPECT_EQ(Game().Quit(), EXIT_SUCCESS);
    Kill();
}

void GameTest::Kill()
{
    // Read while the harness still exists, so the next Start resumes at the time this run had
    // reached.
    _options.Clock = DateTime::Now();
    ++_options.Seed; // Or the next run would hand out the same identifiers again.
    _harness.reset();
}

void GameTest::Restart()
{
    Quit();
    Start();
}

Harness& GameTest::Game()
{
    if (!_harness)
        throw std::logic_error("The game is not running: call Start");
    return *_harness;
}

void GameTest::WaitUntil(std::string_view awaited, const std::function<bool()>& condition, double limit)
{
    if (!Game().WaitUntil(condition, limit))
        throw std::runtime_error(fmt::format("Waited {} s in vain for {}.\n{}", limit, awaited, DescribeScreen()));
}

Vec2 GameTest::WaitForButton(std::string_view name, double limit)
{
    std::optional<Vec2> pixel;
    const auto isAtRest = [&] {
        // Each check swaps in the new position and compares it with the previous one, so at least
        // two checks must find the button. From x = 100 to 140 it is still moving; from 140 to
        // 140.5 it is at rest. A check that finds no button forgets the position, and the
        // comparison starts over.
        const std::optional<Vec2> before = std::exchange(pixel, Game().FindButton(name));
        return before && pixel && glm::distance(*before, *pixel) <= 1;
    };
    WaitUntil(fmt::format("the button {}", name), isAtRest, limit);
    // Holds a value here, since the condition demands one and WaitUntil throws if it is never met.
    return *pixel;
}

void GameTest::WaitForPopup(std::string_view className, double limit)
{
    const auto isShowing = [&] { return Game().IsPopupShowing(className); };
    WaitUntil(fmt::format("the popup {}", className), isShowing, limit);
}

void GameTest::WaitForNoPopup(double limit)
{
    const auto areGone = [&] { return Game().Popups().empty(); };
    WaitUntil("every popup to close", areGone, limit);
}

void GameTest::Tap(std::string_view name, double limit)
{
    Game().Tap(WaitForButton(name, limit));
    Wait(PauseAfterTap);
}

bool GameTest::Shows(std::string_view text)
{
    return std::ranges::any_of(Game().TakeLook().Texts,
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::string GameTest::DescribeScreen()
{
    const Look look = Game().TakeLook();
    std::vector<std::string> buttons;
    for (const SeenButton& button : look.Buttons)
        buttons.push_back(button.Name);
    return fmt::format(
        "At {:.2f} s{}, time scale {}, {} allies and {} enemies\n  popups: {}\n  buttons: {}\n  texts: {}",
        Time::RealNow(), Game().HasEnded() ? " (the game has ended)" : "", look.TimeScale, look.Units.Ally,
        look.Units.Enemy, fmt::join(look.Popups, ", "), fmt::join(buttons, ", "), fmt::join(look.Texts, " | "));
}

std::optional<std::string> GameTest::StoredPref(std::string_view key)
{
    // Without a harness, as after Kill, the file is read just as the last run left it.
    EXPECT_TRUE(!_harness || _harness->Flush());
    const std::ifstream file(_options.DataFolder / "prefs.json");
    // Before anything has been written there is no file, which reads the same as a missing key.
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    const PrefsValues values = ReadTexts(text.view(), "prefs.json");
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool GameTest::HasRecord(std::string_view key)
{
    return StoredRecords().contains(key);
}

JsonValue GameTest::StoredRecord(std::string_view key)
{
    const PrefsValues records = StoredRecords();
    if (const auto found = records.find(key); found != records.end())
        return JsonValue::Parse(found->second, std::string(key));
    std::string keys;
    // Lists the stored keys in the message, so that a misspelt one is easy to spot.
    for (const auto& record : records)
        keys += ' ' + record.first;
    throw std::runtime_error(fmt::format("No record {} is stored. These are:{}", key, keys));
}

void GameTest::SeedPref(std::string_view key, std::string value)
{
    PrefsFile file(_options.DataFolder);
    // Loads the whole set and writes it back, so values seeded earlier are kept and only this key
    // is replaced.
    PrefsValues values = file.Load().Values;
    values[std::string(key)] = std::move(value);
    file.Write(values);
}

void GameTest::SeedRecord(std::string_view key, std::string json)
{
    PrefsValues records = StoredRecords();
    records[std::string(key)] = std::move(json);
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [name, text] : records) {
        writer.Key(name);
        // Written as a string, not as a nested object: {"WaveIndex":3} goes in with its quotes
        // escaped, which is the form ReadTexts expects.
        writer.String(text);
    }
    writer.EndObject();
    SeedPref(RecordsKey, writer.Text());
}

PrefsValues GameTest::StoredRecords()
{
    // A missing preference counts as an empty object, so HasRecord answers false and SeedRecord
    // can add the first record.
    return ReadTexts(StoredPref(RecordsKey).value_or("{}"), std::string(RecordsKey));
}

} // namespace zembrolt
