/*
 * Checks what carries over between battles: wave difficulty, evolution and travel, the double
 * speed allowance and premium time. The tests drive the enemy, player and process managers of
 * _game directly, then read the result from live data, from the stored JSON records or from what
 * the test doubles noted. Several call Restart partway, which replaces the managers, so the values
 * read afterwards have come through the saved records.
 */
#include "battle/economy/EconomyTest.h"
#include "core/commands/GameTimeScale.h"

namespace zembrolt {
namespace {

using testing::HasSubstr;

class BattleStateTest : public EconomyTest {
protected:
    IBattleProcessDataManager& Privileges() { return _game->Process.DataManager(); }
    float Allowance() { return Privileges().Data().Game2xSpeedSec().Value(); }

    void SetDoubleSpeed(bool isOn)
    {
        GameTimeScale::Set(isOn ? 2 : 1);
        _game->Process.Change2XTimerState(isOn);
    }

    /// The difficulty after each result, W for a win and L for a loss.
    std::string Fight(std::string_view results)
    {
        std::string letters;
        for (const char result : results) {
            _game->Enemy.OnBattleComplete(result == 'W');
            letters += EnumName(_game->Enemy.EnemyBattleDataManager().Data().WaveDifficulty());
        }
        return letters;
    }
};

TEST_F(BattleStateTest, WinsRaiseTheDifficultyAndOnlyALongRunOfDefeatsLowersIt)
{
    // Three wins climb from A to D. The first three defeats leave it there, the fourth to sixth
    // each take one step down to A, and the seventh finds no lower step.
    EXPECT_EQ(Fight("WWWLLLLLLL"), "BCDDDDCBAA");
    EXPECT_EQ(_boosters.Told, std::tuple(false, 7, 0));
    Restart();
    EXPECT_EQ(Fight("WLLLWWWWWWW"), "BBBBCDEFGHH");
    EXPECT_EQ(_boosters.Told, std::tuple(true, 0, 7));
    // WaveIndex counts the wins of both runs, 3 before the restart and 8 after it, while
    // PlayerWinCount holds only the 7 since the last defeat.
    EXPECT_EQ(Stored("EnemyBattleDataManager"),
              R"({"WaveIndex":11,"WaveDifficulty":7,"PlayerDefeatsCount":0,"PlayerWinCount":7})");
}

TEST_F(BattleStateTest, EvenAnEmptyWaveIsGeneratedOnlyOnceItsCountIsReported)
{
    _game->Enemy.SetWaveWarriorsMaxCount(0);
    EXPECT_FALSE(_game->Enemy.IsAllWaveGenerated().Value());
    _game->Enemy.UpdateWaveWarriorsCount(0);
    EXPECT_TRUE(_game->Enemy.IsAllWaveGenerated().Value());
}

TEST_F(BattleStateTest, EvolutionResetsTheDifficultyAndTravelKeepsIt)
{
    PlayerBattleManager& player = _game->Player;
    std::string events;
    Keep(player.OnEvolved().Subscribe([&] { events += 'E'; }));
    Keep(player.OnUniverseChanged().Subscribe([&] { events += 'U'; }));
    Fight("WW");
    for (int i = 0; i < 6; ++i)
        player.EvolveCulture();
    // Five of the six calls evolve; the sixth logs an error and raises no event, hence five E's
    // below.
    EXPECT_EQ(_log.TakeErrors("SpaceAge is the last culture type of this universe"), 1);
    // Two wins had reached C, so without the reset this one would give D.
    EXPECT_EQ(Fight("W"), "B");

    player.TravelToNextUniverse();
    player.TravelToNextUniverse();
    EXPECT_EQ(_log.TakeErrors("UniverseN2 is the last universe"), 1);
    EXPECT_EQ(events, "EEEEEU");
    EXPECT_EQ(Stored("PlayerBattleDataManager"), R"({"UniverseType":1,"CultureType":6})");
    EXPECT_THAT(Stored("EnemyBattleDataManager"), HasSubstr(R"("WaveIndex":3,"WaveDifficulty":1)"));
}

TEST_F(BattleStateTest, EverySetOfTheBattleStateIsAnnouncedAndChecksTheMusic)
{
    int notices = 0;
    Keep(_game->Player.IsBattleOngoing().Subscribe([&] { ++notices; }));
    _game->Player.ChangeBattleState(true);
    _game->Player.ChangeBattleState(true);
    // Setting the same value twice gives two notices, so equal values are not filtered out, and
    // subscribing does not itself call the handler.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(_sounds.MusicChecks, 2);
}

TEST_F(BattleStateTest, DoubleSpeedCostsRealSecondsAndIsSavedWhenItIsSwitched)
{
    EXPECT_EQ(_game->Process.GameSpeed2xText().Value(), "2m 00s");
    Wait(5);
    EXPECT_EQ(Allowance(), 120);
    SetDoubleSpeed(true);
    Wait(10);
    // Ten seconds have drained, yet the record still reads 120, because the allowance is written
    // when the speed is switched.
    EXPECT_THAT(Stored("BattleProcessDataManager"), HasSubstr(R"("Game2XXSpeedSec":120)"));
    SetDoubleSpeed(false);
    Wait(5);
    Restart();
    EXPECT_NEAR(Allowance(), 110, 0.5);

    Privileges().IncreaseGame2xSpeed(300 - Allowance());
    EXPECT_EQ(_game->Process.GameSpeed2xText().Value(), "5m 00s");
}

TEST_F(BattleStateTest, AnAllowanceThatRunsOutStillReadsAtTheNextStart)
{
    SetDoubleSpeed(true);
    Wait(130);
    for (const bool isOn : {false, true, false})
        SetDoubleSpeed(isOn);
    Restart();
    EXPECT_NEAR(Allowance(), 0, 0.5);
}

TEST_F(BattleStateTest, WhenPremiumEndsTheAllowanceDrainsOnlyAtDoubleSpeed)
{
    // The pass at normal speed must come first: it leaves the allowance at 120, which the second
    // pass expects to find.
    for (const bool isDoubleSpeed : {false, true}) {
        Privileges().IncreasePremiumMinutes(0.25);
        Privileges().IncreasePremiumMinutes(0.25);
        Restart();
        SetDoubleSpeed(isDoubleSpeed);
        // Two purchases of 0.25 minutes add up to 30 seconds, so premium still holds at 29. At 40
        // seconds it has been over for about 10, which double speed takes from the allowance.
        Wait(29);
        EXPECT_TRUE(_game->Process.IsPremiumActive());
        EXPECT_EQ(Allowance(), 120);
        Wait(11);
        EXPECT_THAT(Stored("BattleProcessDataManager"), HasSubstr(R"("IsPremiumActive":false)"));
        EXPECT_NEAR(Allowance(), isDoubleSpeed ? 110 : 120, 1);
    }
}

TEST_F(BattleStateTest, PremiumThatEndedWhileAwayGoesAtTheStartUnlessMoreIsBought)
{
    for (const bool buysMore : {false, true}) {
        Privileges().IncreasePremiumMinutes(60);
        SimulateWallClock(DateTime::Now() + std::chrono::hours(2));
        Restart();
        // The purchase comes before any frame has run since the restart, so the expiry of the old
        // premium must not take the new one with it.
        if (buysMore)
            Privileges().IncreasePremiumMinutes(60);
        RunFrames(3);
        EXPECT_EQ(_game->Process.IsPremiumActive(), buysMore);
    }
}

} // namespace

} // namespace zembrolt
