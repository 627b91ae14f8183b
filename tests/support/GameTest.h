#pragma once

#include "engine/base/Records.h"
#include "engine/host/Harness.h"
#include "engine/prefs/PrefsAssembly.h"
#include "shell/startup/ZembroltGame.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {

/// A whole game on the harness, with an empty data folder of its own. Seed what the test needs, then Start:
///
///     SeedRecord("ExampleData", R"({"WaveIndex":3})");
///     Start();
///     Tap("startBattleButton");
///     WaitForPopup("ExamplePopup", 120);
///     Restart();
///     EXPECT_EQ(StoredRecord("ExampleData").Get<int>("WaveIndex"), 4);
///
/// Limits are simulated real seconds. A wait that runs out ends the test, saying what was on the screen instead.
class GameTest : public testing::Test {
protected:
    static constexpr double DefaultLimit = 15;

    explicit GameTest(GameDefinition game = ZembroltGame());

    void Start();
    /// The orderly quit, which must succeed. The clock goes on from here at the next Start.
    void Quit();
    /// Ends the run without letting anything land, as if the game had been killed after its last write.
    void Kill();
    void Restart();
    Harness& Game();

    void Wait(double seconds) { Game().Wait(seconds); }
    /// `awaited` says what for, in the failure's message.
    void WaitUntil(std::string_view awaited, const std::function<bool()>& condition, double limit = DefaultLimit);
    /// Until it can be tapped and has stopped moving. Returns where it is.
    Vec2 WaitForButton(std::string_view name, double limit = DefaultLimit);
    void WaitForPopup(std::string_view className, double limit = DefaultLimit);
    void WaitForNoPopup(double limit = DefaultLimit);
    /// Waits for the button, taps it, and pauses as a finger would, since the game ignores taps that come too fast.
    void Tap(std::string_view name, double limit = DefaultLimit);
    bool CanTap(std::string_view name) { return Game().FindButton(name).has_value(); }
    /// Whether any text showing contains this one.
    bool Shows(std::string_view text);
    /// What is on the screen, for a failure's message.
    std::string DescribeScreen();

    // What is on the disk. A running game is flushed first; seeding needs one that is not running. A record is one of
    // the JSON texts inside the preference "UserData".

    std::optional<std::string> StoredPref(std::string_view key);
    bool HasRecord(std::string_view key);
    JsonValue StoredRecord(std::string_view key);
    void SeedPref(std::string_view key, std::string value);
    void SeedRecord(std::string_view key, std::string json);

    LogRecorder _log;
    TemporaryFolder _folder;
    /// For the next Start.
    GameDefinition _definition;
    EngineOptions _options;

private:
    PrefsValues StoredRecords();

    std::optional<Harness> _harness;
};

} // namespace zembrolt
