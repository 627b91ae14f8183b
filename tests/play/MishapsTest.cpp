/*
 * Plays whole sessions through a record that no longer reads, other locales, a jumping clock and
 * other time zones, and checks the screen against the store. Each test prepares `_options` and
 * seeded records before a start, then drives the game by its buttons' names. In the clock tests
 * each step depends on where the last one left the time.
 */
#include "battle/resources/BattleResourcesData.h"
#include "battle/runtime/BattleProcessDataManager.h"
#include "battle/runtime/PlayerBattleDataManager.h"
#include "meta/chests/RewardResourcesData.h"
#include "play/PlayTest.h"

namespace zembrolt {
namespace {

/// What the attacks of docs/testing.md have found, and the accidents of clocks and locales.
class MishapsTest : public VeteranTest {
protected:
    static constexpr double Hour = 3600;

    MishapsTest()
    {
        SeedLevel(2);
        // The coins, about 1.2e21, are past what 64 bits hold, so they are given as text. The 1500
        // diamonds show as 1.5K.
        SeedBalances(Currency("1234567890123456789012"), 1500);
    }

    void MoveClockAndWait(double seconds)
    {
        Game().MoveClock(seconds);
        Wait(1.1);
    }
};

TEST_F(MishapsTest, APlayerWhoseEraIsLostFindsItAgainAndTrainsHisSquadFromTheSecondUniverse)
{
    SeedRecord("PlayerBattleDataManager",
               ToJson(PlayerDataSaveFormat{UniverseType::UniverseN2, CultureType::NeolithicAge}));
    // This session leaves an army of the seeded era in the store. The era is later worked out from
    // those warriors, as the awaited warning says.
    Enter();
    Quit();
    // And not in the last good copy either.
    SeedRecord("PlayerBattleDataManager", R"([{"UniverseType":1,"Cult)");
    std::filesystem::remove(_folder.Path() / "prefs.last-good.json");
    Enter();
    EXPECT_EQ(
        _log.TakeWarnings("does not hold it readable, so it starts again from a new player's, but the universe and "
                          "the culture became UniverseN2 NeolithicAge, the latest of the player's warriors"),
        1);

    Tap("resourcesButton");
    Tap("squadCard");
    for (int stage = 0; stage < UpgradingStageData::MaxUpgradedStage; ++stage)
        Tap("warriorUpgradeButton");
    EXPECT_TRUE(StoredArmy().GetWarriorData(WarriorType::Archer, CultureType::NeolithicAge));
    Tap("warriorButton");
    EXPECT_TRUE(Shows("Neolithic Age\nSwordsman")) << DescribeScreen();
}

TEST_F(MishapsTest, AmountsAndRatesSurviveAChangeOfLocale)
{
    _options.Locale = "es_ES";
    Enter();
    EXPECT_TRUE(Shows("1,5K"));
    Tap("resourcesButton");
    Tap("energyUpgradeButton");
    const float rate = StoredArmy().EnergyPerSecondData.Value;
    Quit();

    const std::optional<std::string> store = StoredPref("UserData");
    for (const auto& [locale, separator] : {std::pair{"en_US", '.'}, {"ru_RU", ','}}) {
        _options.Locale = locale;
        Enter();
        Tap("resourcesButton");
        WaitForButton("energyUpgradeButton");
        // fmt::to_string ignores the locale and writes a point, so the expected text gets the
        // locale's separator here.
        std::string rateText = fmt::to_string(rate);
        std::ranges::replace(rateText, '.', separator);
        EXPECT_TRUE(Shows(rateText)) << DescribeScreen();
        EXPECT_TRUE(Shows(fmt::format("1{}5K", separator)));
        Quit();
        // A separator that leaked from the locale into the saved numbers would change this text.
        EXPECT_EQ(StoredPref("UserData"), store) << locale;
    }
}

TEST_F(MishapsTest, AMidnightThatComesTwiceRenewsTheDealsOnce)
{
    // The clock goes from 23:30 on the 24th to 00:30 on the 25th, back to 23:30, to 00:30 again
    // and at last to 00:30 on the 26th. Only the first and the last crossing reach a day not seen
    // before.
    _options.Clock = DateTime::FromCalendar(2026, 10, 24, 23, 30);
    Enter();
    Tap("shopButton");
    Tap("freeDeal");
    Tap("claimButton");
    MoveClockAndWait(Hour);
    Tap("freeDeal");
    Tap("claimButton");

    // Summer time ends, or the player flies west.
    MoveClockAndWait(-Hour);
    EXPECT_FALSE(CanTap("freeDeal"));
    MoveClockAndWait(Hour);
    EXPECT_FALSE(CanTap("freeDeal"));
    MoveClockAndWait(24 * Hour);
    EXPECT_TRUE(CanTap("freeDeal"));
}

TEST_F(MishapsTest, CountdownsFollowTheClockBothWaysAndWhatHasEndedStaysEnded)
{
    const std::int64_t end = (*_options.Clock + FromSeconds(Hour / 2)).Ticks();
    SeedRecord("BattleProcessDataManager", ToJson(BattleProcessDataSaveFormat{90, true, end}));
    SeedRecord("RewardResourcesDataManager",
               ToJson(RewardResourcesDataSaveFormat{.ChestUnlockFinishDate = end, .IsChestUnlockingInProcess = true}));
    const auto speedRecord = [&] { return StoredRecord("BattleProcessDataManager").As<BattleProcessDataSaveFormat>(); };
    Enter();
    Tap("chestsButton");

    MoveClockAndWait(-Hour);
    // The end was 30 minutes ahead, so an hour back makes it 1h 30m, less the wait of about a
    // second. Chest and speed each show it.
    EXPECT_EQ(std::ranges::count(Game().TakeLook().Texts, "1h 29m"), 2) << DescribeScreen();
    MoveClockAndWait(2 * Hour);
    // The clock has stood half an hour past the end. Going back before it must neither lock the
    // chest again nor revive the premium.
    MoveClockAndWait(-2 * Hour);
    EXPECT_TRUE(CanTap("openButton"));
    EXPECT_FALSE(speedRecord().IsPremiumActive);
    EXPECT_EQ(speedRecord().Game2XXSpeedSec, 90);
}

TEST_F(MishapsTest, TheClockFollowsAChangeOfTimeZone)
{
    _options.Clock.reset();
    Start();
    const auto readIn = [](const char* zone) {
        setenv("TZ", zone, true);
        return DateTime::Now();
    };
    const char* const ownZone = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv gave.
    const std::optional<std::string> restored = ownZone ? std::optional<std::string>(ownZone) : std::nullopt;
    const DateTime west = readIn("WEST+5");
    // POSIX zones count westward: WEST+5 is five hours behind UTC and EAST-9 nine ahead, so 14
    // apart. Rounding absorbs the moment between the readings.
    EXPECT_EQ(std::lround(TotalSeconds(readIn("EAST-9") - west) / Hour), 14);
    restored ? setenv("TZ", restored->c_str(), true) : unsetenv("TZ");
}

} // namespace
} // namespace zembrolt
