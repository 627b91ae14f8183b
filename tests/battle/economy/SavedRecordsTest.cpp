#include "battle/economy/EconomyTest.h"
#include "engine/prefs/Prefs.h"

namespace zembrolt {
namespace {

using testing::IsEmpty;

/// A damaged save of the battle's small records keeps what it can, names each mend in one warning, and the mend holds.
class SavedRecordsTest : public EconomyTest {
protected:
    struct Damage {
        std::string Stored;
        /// The changes that the warning names; none for a text that is read as it is.
        std::string Changes;
        /// The record as the game then holds it.
        std::string Kept;
    };

    void ExpectMended(const std::string& record, std::span<const Damage> damages,
                      const std::function<std::string()>& kept)
    {
        for (const auto& [stored, changes, expected] : damages) {
            SCOPED_TRACE(stored);
            Prefs::DeleteKey(record + "Damaged");
            RestartWith(record, stored);
            EXPECT_EQ(kept(), expected);
            if (changes.empty()) {
                EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
                EXPECT_FALSE(Prefs::HasKey(record + "Damaged"));
                continue;
            }
            EXPECT_EQ(
                _log.TakeWarnings(fmt::format("{} keeps the rest of what it holds, but {}; its text", record, changes)),
                1);
            EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
            EXPECT_EQ(Prefs::GetString(record + "Damaged"), stored);
            Restart();
            EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
            EXPECT_EQ(kept(), expected);
        }
    }

    static std::string Enemy(int waveIndex, int difficulty, int defeats, int wins)
    {
        return fmt::format(R"({{"WaveIndex":{},"WaveDifficulty":{},"PlayerDefeatsCount":{},"PlayerWinCount":{}}})",
                           waveIndex, difficulty, defeats, wins);
    }

    static std::string Privileges(std::string_view allowance, std::string_view isPremium, const auto& finish)
    {
        return fmt::format(R"({{"Game2XXSpeedSec":{},"IsPremiumActive":{},"PremiumFeatureFinishDate":{}}})", allowance,
                           isPremium, finish);
    }

    static std::string Progress(std::string_view current, std::string_view max, std::string_view pending,
                                std::string_view level)
    {
        return fmt::format(R"({{"CurrentProgress":{},"MaxProgress":{},"ArchiveProgress":{},"Level":{}}})", current, max,
                           pending, level);
    }
};

TEST_F(SavedRecordsTest, TheEnemysRecordKeepsWhatReads)
{
    const Damage damages[] = {
        {Enemy(5, 9, 0, 2), "WaveDifficulty 9 became 0", Enemy(5, 0, 0, 2)},
        {R"({"WaveIndex":5,"WaveDifficulty":"Z","PlayerDefeatsCount":1,"PlayerWinCount":0})",
         R"(WaveDifficulty "Z" became 0)", Enemy(5, 0, 1, 0)},
        {R"({"WaveIndex":"5","WaveDifficulty":3,"PlayerDefeatsCount":true,"PlayerWinCount":2})",
         R"(WaveIndex "5" became 0; PlayerDefeatsCount true became 0)", Enemy(0, 3, 0, 2)},
        {Enemy(-1, 3, 0, 2147483647), "the wave index -1 became 0; the wins in a row 2147483647 became 1000000000",
         Enemy(0, 3, 0, 1'000'000'000)},
        {R"({"WaveIndex":5.0,"WaveDifficulty":"H","PlayerWinCount":3})",
         "PlayerDefeatsCount was left out, and keeps its default", Enemy(5, 7, 0, 3)},
    };
    ExpectMended("EnemyBattleDataManager", damages,
                 [this] { return ToJson(EnemyBattleDataSaveFormat(_game->Enemy.EnemyBattleDataManager().Data())); });
}

TEST_F(SavedRecordsTest, ThePrivilegesHoldNoMoreThanTheShopCanGrant)
{
    const DateTime now = DateTime::Now();
    const std::int64_t month = (now + std::chrono::days(30)).Ticks();
    const DateTime year = now + std::chrono::days(365);
    const std::int64_t beyond = DateTime::MaxTicks + 1;
    const Damage damages[] = {
        {Privileges("3e38", "true", month), "the double-speed allowance 3e+38 s became 8388608 s",
         Privileges("8388608", "true", month)},
        {Privileges(R"("NaN")", "0", month), R"(Game2XXSpeedSec "NaN" became 0; IsPremiumActive 0 became false)",
         Privileges("0", "false", month)},
        {Privileges("-120", "true", -1),
         "the double-speed allowance -120 s became 0; the premium finish date, -1 ticks, became now",
         Privileges("0", "true", now.Ticks())},
        // Premium runs at most a year ahead, and the clock may have stepped back since by up to a day.
        {Privileges("60", "true", (year + std::chrono::seconds(5)).Ticks()), "",
         Privileges("60", "true", (year + std::chrono::seconds(5)).Ticks())},
        {Privileges("60", "true", (year + std::chrono::days(1)).Ticks()), "",
         Privileges("60", "true", (year + std::chrono::days(1)).Ticks())},
        {Privileges("60", "true", (year + std::chrono::days(1) + std::chrono::seconds(1)).Ticks()),
         fmt::format("the premium finish date, {} ticks, became 365 days from now",
                     (year + std::chrono::days(1) + std::chrono::seconds(1)).Ticks()),
         Privileges("60", "true", year.Ticks())},
        {Privileges("60", "true", (now + std::chrono::days(9000)).Ticks()),
         fmt::format("the premium finish date, {} ticks, became 365 days from now",
                     (now + std::chrono::days(9000)).Ticks()),
         Privileges("60", "true", year.Ticks())},
        {Privileges("60", "true", beyond),
         fmt::format("the premium finish date, {} ticks, became 365 days from now", beyond),
         Privileges("60", "true", year.Ticks())},
        {Privileges("60", "true", 7), "the premium finish date, 7 ticks, became now",
         Privileges("60", "true", now.Ticks())},
        // A new player's record holds no date, which is long past.
        {Privileges("60", "false", 0), "", Privileges("60", "false", 0)},
        {Privileges("3600.5", "true", month), "", Privileges("3600.5", "true", month)},
    };
    ExpectMended("BattleProcessDataManager", damages,
                 [this] { return ToJson(BattleProcessDataSaveFormat(_game->Process.DataManager().Data())); });

    // What is bought at the most stays at the most, so that a mend to it holds.
    RestartWith("BattleProcessDataManager", Privileges("8388608", "true", year.Ticks()));
    _game->Process.DataManager().IncreaseGame2xSpeed(1800);
    _game->Process.DataManager().IncreasePremiumMinutes(60);
    Restart();
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    EXPECT_EQ(Stored("BattleProcessDataManager"), Privileges("8388608", "true", year.Ticks()));
}

// The levels of the fixture's table need 100, 200 and 300, and its top is level 3.
TEST_F(SavedRecordsTest, TheLevelAndItsExperienceStayWithinTheTable)
{
    const Damage damages[] = {
        {Progress("50", "200", "0", "2.0"), "", Progress("50", "300", "0", "2")},
        {Progress("50", "200", "0", "7"), "the level 7 became 3; the experience of the top level 200 became 300",
         Progress("50", "300", "0", "3")},
        {Progress("1e30", "300", "5000", "3"), "the experience in the bar 1e+30 became 300",
         Progress("300", "300", "5000", "3")},
        // As from a table whose first level is longer: the bar is full, and levels up at the next gain.
        {Progress("150", "150", "0", "0"), "the experience in the bar 150 became 100",
         Progress("100", "100", "0", "0")},
        {Progress("0", "100", "1e308", "0"), "the pending experience 1e+308 became 100",
         Progress("0", "100", "100", "0")},
        {Progress(R"("NaN")", "100", "-5", R"("1")"),
         R"(CurrentProgress "NaN" became 0; Level "1" became 0; the pending experience -5 became 0)",
         Progress("0", "100", "0", "0")},
        {R"({"Level":1})",
         "CurrentProgress was left out, and keeps its default; MaxProgress was left out, and keeps its default; "
         "ArchiveProgress was left out, and keeps its default",
         Progress("0", "200", "0", "1")},
    };
    ExpectMended("UserUserProgressDataManager", damages,
                 [this] { return ToJson(UserProgressDataSaveFormat(_game->Progress.DataManager().Data())); });

    // What a damaged save held waiting pays one level, not every level of the table.
    RestartWith("UserUserProgressDataManager", Progress("0", "100", "1e308", "0"));
    _log.TakeWarnings("UserUserProgressDataManager");
    Keep(Run(_game->Progress.IncrementProgress(0)));
    EXPECT_EQ(_game->Progress.DataManager().Data().Level().Value(), 1);
}

} // namespace
} // namespace zembrolt
