/*
 * Checks the upgrades of warriors, energy rate and castle health: their prices, their effects, how
 * they are stored, and how damaged records are mended at the next start. A test changes the
 * running game through its managers, restarts it, often with a record replaced, and then compares
 * the live data, the stored JSON, the coins or the log. Most cases of damage go through
 * ExpectMends, which starts from a sound record and puts it back afterwards, so the cases of one
 * list do not build on each other.
 */
#include "battle/economy/EconomyTest.h"
#include "core/save/CommonHoldmark.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Device.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum WarriorType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;

const std::string Record = "BattleResourcesDataManager";
const std::string Player = "PlayerBattleDataManager";

/// The text with the first `from` in it changed to `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    // Needs `from` to occur in the text: otherwise find gives npos and replace throws
    // std::out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

class BattleResourcesTest : public EconomyTest {
protected:
    // The prices in the tests are counted from this sum, so three steps at 4 leave 988.
    BattleResourcesTest() { SetCoins(1000); }

    BattleResourcesManager& Resources() { return _game->Resources; }
    // Goes through _game at each call, so a test can use it again after a restart without holding
    // on to an earlier reference.
    IBattleResourcesData& Data() { return Resources().DataManager().Data(); }

    /// -1 for a locked warrior.
    int StageOf(WarriorType warrior, CultureType culture)
    {
        IWarriorResourceData* const record = Data().GetWarriorData(warrior, culture);
        return record ? record->UpgradingStageData.UpgradingStage : -1;
    }

    void Buy(int steps, WarriorType warrior, CultureType culture)
    {
        // Does not tell whether a step was refused. Tests learn that from the coins, the stage or
        // the log.
        for (int i = 0; i < steps; ++i)
            Resources().SetWarriorNextLevel(warrior, culture);
    }

    // The live data of a record, written through its save format so that it can be compared with
    // the stored text character by character. A name that matches none of the branches gives the
    // battle resources.
    std::string Current(const std::string& record)
    {
        if (record == Player)
            return ToJson(PlayerDataSaveFormat(_game->Player.PlayerBattleDataManager().Data()));
        if (record == "EnemyBattleDataManager")
            return ToJson(EnemyBattleDataSaveFormat(_game->Enemy.EnemyBattleDataManager().Data()));
        if (record == "BattleProcessDataManager")
            return ToJson(BattleProcessDataSaveFormat(_game->Process.DataManager().Data()));
        if (record == "UserUserProgressDataManager")
            return ToJson(UserProgressDataSaveFormat(_game->Progress.DataManager().Data()));
        return ToJson(BattleResourcesDataSaveFormat(Data()));
    }

    /// A stored record with `From` changed to `To`, and the same with `Mended` in its place.
    struct Damage {
        // Hides the constant of the same name inside this struct. The lists in the tests still
        // pass the constant.
        std::string Record;
        std::string From;
        std::string To;
        // Empty where the mend drops the whole piece, as for an entry that is thrown out of the
        // squad.
        std::string Mended;
        /// What the one warning says, or empty for a record that reads as it is.
        std::string Change;
    };

    /// Each damage keeps the rest of the record, names its mend in one warning and saves it once, so that the next
    /// start finds nothing to mend. The damaged text is kept aside.
    void ExpectMends(const std::vector<Damage>& damages)
    {
        for (const auto& [record, from, to, mended, change] : damages) {
            // Cut to 200 characters because some cases replace the whole record, one of them with
            // lists of more than a thousand entries.
            SCOPED_TRACE(to.substr(0, 200));
            const std::string sound = Stored(record);
            // Leaves the function when the piece is absent, since Replaced would throw on it. This
            // also catches a case whose `From` no longer fits what the game writes.
            ASSERT_THAT(sound, HasSubstr(from));
            // Starts from the sound text each time, so the damaged and the mended versions differ
            // from it in the first occurrence of `from` and nowhere else.
            const auto with = [&](const std::string& text) { return Replaced(sound, from, text); };
            // Removes the copy kept for the previous case, so that the check further down can be
            // met by this damage alone.
            Prefs::DeleteKey(record + "Damaged");
            RestartWith(record, with(to));
            EXPECT_EQ(Current(record), with(mended));
            if (change.empty()) {
                // The stored text is not compared here, because a record that reads as it is may
                // keep its own spelling, such as 7.0 for 7.
                EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
            } else {
                // Exactly one line, however many mends it names, and shorter than 2000 characters
                // even when 999 entries are dropped from each of two lists.
                EXPECT_THAT(_log.Lines(LogLevel::Warning), ElementsAre(AllOf(HasSubstr(change), SizeIs(Lt(2000)))));
                // Takes away the warning just checked, for the check after the restart below
                // expects none.
                _log.TakeWarnings("");
                EXPECT_EQ(Stored(record), with(mended));
                // The kept copy is limited in length, so the expected text is cut at the same
                // place. A shorter text passes through substr whole.
                EXPECT_EQ(Prefs::GetString(record + "Damaged"), with(to).substr(0, CommonHoldmark::LongestKeptText));
            }
            // A second start from what the first one saved. A mend that was not stored, or that is
            // itself judged to be damage, would show up here as a new warning.
            Restart();
            EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
            EXPECT_EQ(Current(record), with(mended));
            // Puts the sound record back, for the next case reads it again through Stored.
            RestartWith(record, sound);
        }
    }
};

TEST_F(BattleResourcesTest, ANewPlayerHasOneSwordsmanStoredInTheLastingForm)
{
    // Compares the whole text, so a renamed, moved or added member fails here, which matters
    // because players' existing records must still be readable. The energy and castle pairs are
    // stored as strings, unlike the other numbers.
    EXPECT_EQ(Stored(Record), R"({"EnergyLimitation":8,"WarriorResourcesData":[{"BattlefieldWarriorData":)" +
                                  ToJson(_warriors.Universes[0].WarriorsData[0]) +
                                  R"(,"UpgradingStageData":{"UpgradingStageCost":)" + ToJson(4.0f) +
                                  R"(,"UpgradingStage":0}}],"SelectedWarriors":[{"UniverseType":0,"WarriorUnitType":0,)"
                                  R"("CultureType":0,"IsAllie":true}],"EnergyPerSecondData":{"Key":"0.2","Value":"6"},)"
                                  R"("CastleHealthData":{"Key":"10","Value":"6"}})");
}

TEST_F(BattleResourcesTest, ThreeStepsStrengthenAndUnlockAndTheFourthLevelsUp)
{
    std::vector<WarriorType> unlocked;
    Keep(Resources().DataManager().OnNewWarriorUnlocked().Subscribe(
        [&](WarriorUnitData unit) { unlocked.push_back(unit.WarriorType); }));
    Buy(3, Swordsman, StoneAge);
    // Three steps at 4 each: 1000 - 12 = 988.
    EXPECT_EQ(Coins(), 988);
    // Health 28, defence 19 and damage 14 at stage 3. The mending test below relies on the same
    // figures in the stored record.
    EXPECT_EQ(Data().GetWarriorData(Swordsman, StoneAge)->BattlefieldWarriorData.WarriorElementData.AttributesData,
              (PersonalAttributesData{28, 19, 14, 1, 1, 0}));
    // Possible because the Swordsman's steps have unlocked the Archer, whose own steps unlock the
    // Guardian in turn.
    Buy(3, Archer, StoneAge);
    // The Guardian is unlocked by now but has had no steps, so two warriors at stage 3 are not
    // enough.
    EXPECT_FALSE(Resources().IsAllWarriorsUpgraded());
    Buy(3, Guardian, StoneAge);
    EXPECT_TRUE(Resources().IsAllWarriorsUpgraded());
    EXPECT_EQ(Resources().UpgradedWarriorsRatio(StoneAge), 1);

    // The fourth step unlocks the Swordsman of the next culture. He is the third entry in
    // `unlocked`, and the purchases in the FarmAge below depend on him.
    Buy(1, Swordsman, StoneAge);
    EXPECT_THAT(unlocked, ElementsAre(Archer, Guardian, Swordsman));
    EXPECT_EQ(TimesPlayed(SfxText::UnitLevelUp), 1);
    Buy(3, Swordsman, FarmAge);
    Restart();
    EXPECT_EQ(StageOf(Swordsman, StoneAge), 4);
    EXPECT_EQ(StageOf(Swordsman, FarmAge), 3);
    // Three steps of the FarmAge Swordsman leave the FarmAge Archer locked, unlike in the
    // StoneAge, where they opened the way to the Archer.
    EXPECT_EQ(StageOf(Archer, FarmAge), -1);
    // Unlocking a warrior does not put him into the squad, which still holds the first Swordsman
    // alone.
    EXPECT_EQ(Data().SelectedWarriors.size(), 1u);
}

TEST_F(BattleResourcesTest, ARefusedOrImpossibleStepChangesNothing)
{
    const std::string before = Stored(Record);
    // A new player has no Archer yet, so this step is impossible rather than too dear: it logs an
    // error and takes no coins.
    Buy(1, Archer, StoneAge);
    EXPECT_EQ(_log.TakeErrors("SetWarriorNextLevel StoneAge Archer data in WarriorResourcesData doesn't exist"), 1);
    EXPECT_EQ(Coins(), 1000);
    // One coin short of a warrior's step at 4, and short of the energy and castle steps at 6, so
    // the three calls below are refused for want of money.
    SetCoins(3);
    Buy(1, Swordsman, StoneAge);
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateCastleHealth();
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Stored(Record), before);
}

TEST_F(BattleResourcesTest, TheLastCulturesTopStageIsSavedAndTakesNoPayment)
{
    // The player is ahead of the warriors, which must still be able to catch up.
    RestartWith("PlayerBattleDataManager", R"({"UniverseType":0,"CultureType":5})");
    // The order matters: the fourth step in one culture unlocks the Swordsman that the next round
    // upgrades.
    for (const CultureType culture : {StoneAge, FarmAge, SpartanAge, Renaissance, ModernAge})
        Buy(4, Swordsman, culture);
    // Taken after the loop, so that the prices in the earlier cultures do not enter the sum at the
    // end.
    const Currency coins = Coins();
    // Three steps bring him to stage 4 here, not 3, as there is no further culture in this
    // universe for a fourth step to unlock.
    Buy(3, Swordsman, SpaceAge);
    Restart();
    EXPECT_EQ(StageOf(Swordsman, SpaceAge), 4);
    Buy(1, Swordsman, SpaceAge);
    Buy(1, Swordsman, StoneAge);
    // Three steps at 6 make 18. The two later purchases are for warriors at stage 4 already and
    // cost nothing.
    EXPECT_EQ(Coins(), coins - 3 * 6);
}

TEST_F(BattleResourcesTest, EnergyAndCastleStepsGrowDearerAndANewCultureReplacesThem)
{
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateCastleHealth();
    // Two steps of 0.03 take the rate from 0.2 to 0.26, with the next one priced at 10. The castle
    // went from 10 to 12.5 in one step.
    EXPECT_EQ(Data().EnergyPerSecondData, (UpgradableValue{0.26f, 10}));
    EXPECT_EQ(Data().CastleHealthData, (UpgradableValue{12.5f, 8}));
    // The energy steps cost 6 and 8 and the castle step 6, which is 20 of the 1000.
    EXPECT_EQ(Coins(), 980);

    _game->Player.EvolveCulture();
    // The new culture brings its own starting rate of 0.3 a second in place of the 0.26 that was
    // bought, so one unit takes about 3.33 seconds.
    EXPECT_FLOAT_EQ(Resources().GeneratingTimer(), 1 / 0.3f);
    EXPECT_EQ(Data().CastleHealthData, (UpgradableValue{101, 7}));
    EXPECT_EQ(Data().EnergyLimitation, 10);

    _game->Player.TravelToNextUniverse();
    Resources().UpdateEnergyPerSecond();
    // Prices in the second universe have fractions, so they are compared as floats.
    EXPECT_FLOAT_EQ(Data().EnergyPerSecondData.NextCost, 8.06f);
    Resources().UpdateEnergyPerSecond();
    EXPECT_FLOAT_EQ(Data().EnergyPerSecondData.NextCost, 10.08f);

    // Puts the rate just under 1. Another step of 0.03, as in the first culture, would make it
    // 1.02, but the rate must stop at exactly 1.
    RestartWith(Record, StoredWith(Record, R"("0.36")", R"("0.99")"));
    Resources().UpdateEnergyPerSecond();
    EXPECT_EQ(Data().EnergyPerSecondData.Value, 1);
}

TEST_F(BattleResourcesTest, TheSquadHasNoDoublesAndIsNeverEmpty)
{
    // Unlocks the Archer, who is to join the squad.
    Buy(3, Swordsman, StoneAge);
    IBattleResourcesDataManager& squad = Resources().DataManager();
    squad.AddSelectedType(UniverseType::UniverseN1, StoneAge, Archer);
    squad.AddSelectedType(UniverseType::UniverseN1, StoneAge, Archer);
    // With the Swordsman gone the Archer is the last one left, so the next removal must be
    // refused. In the other order the Swordsman would be the one to stay.
    squad.RemoveSelectedType(StoneAge, Swordsman);
    squad.RemoveSelectedType(StoneAge, Archer);
    Restart();
    EXPECT_THAT(Data().SelectedWarriors,
                ElementsAre(WarriorUnitData{UniverseType::UniverseN1, StoneAge, Archer, true}));

    // The player's record lost, his swordsman shows that he is in the second universe.
    const auto isInSecondUniverse = [&] {
        EXPECT_THAT(Data().SelectedWarriors,
                    ElementsAre(WarriorUnitData{UniverseType::UniverseN2, NeolithicAge, Swordsman, true}));
        EXPECT_EQ(StageOf(Swordsman, StoneAge), 3);
    };
    // The journey replaces the squad with the second universe's Swordsman, whose record lies
    // outside the player's own. That is what lets the place be found once the player's record is
    // emptied.
    _game->Player.TravelToNextUniverse();
    RestartWith(Player, "");
    EXPECT_EQ(
        _log.TakeWarnings("The record PlayerBattleDataManager is not stored, and the last good copy does not hold "
                          "it readable, so it starts again from a new player's, but the universe and the culture "
                          "became UniverseN2 NeolithicAge"),
        1);
    EXPECT_EQ(_game->Player.CurrentCulture(), NeolithicAge);
    isInSecondUniverse();
    // Put back at the end of the first, he travels again and finds his swordsman unlocked already.
    RestartWith(Player, R"({"UniverseType":0,"CultureType":5})");
    // The second arrival must give the same squad of one, without a double of the Swordsman who is
    // unlocked already.
    _game->Player.TravelToNextUniverse();
    isInSecondUniverse();
}

TEST_F(BattleResourcesTest, PairsAreWrittenWithAPointAndReadWithEitherSeparator)
{
    // Russian writes decimals with a comma, so numbers formatted by the device's language would
    // show up in the stored text.
    Device::Start("ru_RU", true);
    RestartWith(Record, StoredWith(Record, R"({"Key":"0.2","Value":"6"})", R"({"Key":"0,35","Value":"8,06"})"));
    // A purchase makes the game save, which rewrites the pairs: the energy pair read with commas
    // comes out with points, and the castle's 10 becomes 12.5.
    Resources().UpdateCastleHealth();
    EXPECT_THAT(Stored(Record), HasSubstr(R"({"Key":"0.35","Value":"8.06"},"CastleHealthData":{"Key":"12.5")"));
    Restart();
    EXPECT_EQ(Data().EnergyPerSecondData, (UpgradableValue{0.35f, 8.06f}));
}

TEST_F(BattleResourcesTest, EnergyIsSpentOnlyWhenThereIsEnough)
{
    // Spending nothing from an empty store is refused too, although 0 is enough to cover 0.
    EXPECT_FALSE(Resources().TryDecreaseEnergy(0));
    // Nine is more than the new player's limit of 8, and the later spending of all nine shows that
    // IncreaseEnergy does not cut the amount to that limit.
    Resources().IncreaseEnergy(9);
    EXPECT_FALSE(Resources().TryDecreaseEnergy(10));
    EXPECT_TRUE(Resources().TryDecreaseEnergy(9));
    EXPECT_EQ(Resources().EnergyCount().Value(), 0);
}

TEST_F(BattleResourcesTest, ThePopupsOpenUpWithWinsOrTheirTutorialSteps)
{
    // A lost battle opens neither popup's way; the first check below shows it for the resources
    // popup.
    _game->Enemy.OnBattleComplete(false);
    EXPECT_FALSE(Resources().IsResourcesPopupAvailable());
    // The values are for three wins in turn: the resources popup is available from the first, the
    // universe popup from the third.
    for (const bool isAvailable : {false, false, true}) {
        _game->Enemy.OnBattleComplete(true);
        EXPECT_TRUE(Resources().IsResourcesPopupAvailable());
        EXPECT_EQ(Resources().IsUniverseInfoPopupAvailable(), isAvailable);
    }
    // Wipes out the wins, so that what is available afterwards comes from the tutorial step alone.
    // It opens the universe popup and not the other.
    RestartWith("EnemyBattleDataManager", "");
    _game->TutorialData.AddCompletedTutorialStep(TutorialsStepName::OpenUniverseInfoPopup);
    EXPECT_TRUE(Resources().IsUniverseInfoPopupAvailable());
    EXPECT_FALSE(Resources().IsResourcesPopupAvailable());
}

TEST_F(BattleResourcesTest, ARecordThatIsNoObjectGivesWayToANewPlayers)
{
    // The other names are string literals, so Record is passed as a C string too, or the list
    // would have no single element type.
    for (const std::string record : {"PlayerBattleDataManager", "EnemyBattleDataManager", "BattleProcessDataManager",
                                     "UserUserProgressDataManager", Record.c_str()}) {
        SCOPED_TRACE(record);
        const std::string sound = Stored(record);
        // A list where the record should be, and cut short at that.
        const std::string cut = "[" + sound.substr(0, sound.size() / 2);
        // The kept copy checked below must come from this round.
        Prefs::DeleteKey(record + "Damaged");
        RestartWith(record, cut);
        EXPECT_EQ(_log.TakeWarnings("so it starts again from a new player's"), 1);
        EXPECT_EQ(Prefs::GetString(record + "Damaged"), cut);
        // The records that were not damaged are a new player's as well, so these checks hold
        // whichever record was lost. The timer of 5 seconds is 1 / 0.2.
        EXPECT_EQ(_game->Player.CurrentCulture(), StoneAge);
        EXPECT_EQ(Data().SelectedWarriors.size(), 1u);
        EXPECT_FLOAT_EQ(Resources().GeneratingTimer(), 5);
        // The new player's record is saved, so the warning comes once.
        EXPECT_EQ(Stored(record), Current(record));
        Restart();
        EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
        RestartWith(record, sound);
    }
}

TEST_F(BattleResourcesTest, OneBadValueCostsOnlyItself)
{
    // The win sets the wave index and the wins in a row to 1, the values that the cases below look
    // for in the stored text.
    _game->Enemy.OnBattleComplete(true);
    // Built from the running game, since the finish date has no fixed value that could be written
    // out here.
    const std::string finish = R"("PremiumFeatureFinishDate":)" +
                               ToJson(_game->Process.DataManager().Data().PremiumFeatureFinishDate().Ticks());
    // Negative values go up to 0, while a count that is too large comes down to its limit and
    // keeps as much as is allowed. The expected finish date is the current time in ticks, and it
    // is compared exactly, so the test needs a clock that stands still between here and the
    // restart.
    ExpectMends({
        {"EnemyBattleDataManager", R"("WaveIndex":1)", R"("WaveIndex":-1)", R"("WaveIndex":0)",
         "the wave index -1 became 0"},
        {"EnemyBattleDataManager", R"("PlayerWinCount":1)", R"("PlayerWinCount":2147483647)",
         R"("PlayerWinCount":1000000000)", "the wins in a row 2147483647 became 1000000000"},
        {"BattleProcessDataManager", R"("Game2XXSpeedSec":120)", R"("Game2XXSpeedSec":-120)", R"("Game2XXSpeedSec":0)",
         "the double-speed allowance -120 s became 0"},
        {"BattleProcessDataManager", finish, R"("PremiumFeatureFinishDate":-1)",
         R"("PremiumFeatureFinishDate":)" + ToJson(DateTime::Now().Ticks()),
         "the premium finish date, -1 ticks, became now"},
        {"UserUserProgressDataManager", R"("Level":0)", R"("Level":-1)", R"("Level":0)", "the level -1 became 0"},
        {"UserUserProgressDataManager", R"("ArchiveProgress":0)", R"("ArchiveProgress":-5)", R"("ArchiveProgress":0)",
         "the pending experience -5 became 0"},
    });

    // A count mended to its most stays there through the battles that follow, so that the mend holds.
    RestartWith("EnemyBattleDataManager",
                StoredWith("EnemyBattleDataManager", R"("PlayerWinCount":1)", R"("PlayerWinCount":2147483647)"));
    _log.TakeWarnings("the wins in a row 2147483647 became 1000000000");
    // One more win must leave the count at 1,000,000,000. At 1,000,000,001 the next start would
    // find it too large and mend it again.
    _game->Enemy.OnBattleComplete(true);
    Restart();
    EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
    EXPECT_EQ(_game->Enemy.EnemyBattleDataManager().Data().PlayerWinCount(), 1'000'000'000);
}

// Levelling up into a culture needs the player to have evolved into it, so the warriors show how far he has come.
TEST_F(BattleResourcesTest, APlaceThatDoesNotReadIsFoundFromTheWarriors)
{
    Buy(4, Swordsman, StoneAge);
    _game->Player.EvolveCulture();
    // A universe that the culture does not lead to, and that no warrior shows, is not where the player is.
    ExpectMends({{Player, R"("UniverseType":0)", R"("UniverseType":1)", R"("UniverseType":0)",
                  "the universe UniverseN2, which FarmAge does not lead to, became UniverseN1"}});
    _game->Player.TravelToNextUniverse();
    // A Swordsman at the top stage unlocks the one of the BronzeAge. He is then the latest of the
    // warriors, and the expected culture in the cases below comes from him.
    Buy(4, Swordsman, NeolithicAge);
    _game->Player.EvolveCulture();
    const std::string place = R"({"UniverseType":1,"CultureType":7})";
    const std::string found = "became BronzeAge, the latest of the player's warriors";
    // The two members are mended from different sources: a bad culture is taken from the latest
    // warrior, and a bad universe from the culture, if that is sound. With both unreadable, the
    // warriors give both. The last case has 7.0, which reads as 7 and so brings no warning.
    ExpectMends({
        {Player, R"("CultureType":7)", R"("CultureType":99)", R"("CultureType":7)",
         "CultureType 99 became its default; the culture " + found},
        {Player, R"("CultureType":7)", R"("CultureType":"Klingon")", R"("CultureType":7)", "the culture " + found},
        {Player, R"(,"CultureType":7)", "", R"(,"CultureType":7)", "the culture " + found},
        {Player, R"("CultureType":7)", R"("CultureType":0)", R"("CultureType":7)",
         "the culture StoneAge, which is not of UniverseN2, " + found},
        {Player, place, R"({"UniverseType":[1],"CultureType":{}})", place,
         "the universe and the culture became UniverseN2 BronzeAge, the latest of the player's warriors"},
        {Player, R"("UniverseType":1)", R"("UniverseType":true)", R"("UniverseType":1)",
         "the universe became UniverseN2, that of BronzeAge"},
        {Player, R"("UniverseType":1)", R"("UniverseType":0)", R"("UniverseType":1)",
         "the universe UniverseN1, behind the player's warriors, became UniverseN2 of BronzeAge"},
        {Player, R"("UniverseType":1)", R"("UniverseType":2)", R"("UniverseType":1)",
         "the universe UniverseN3, which has no cultures, became UniverseN2 of BronzeAge"},
        {Player, R"("CultureType":7)", R"("CultureType":7.0)", R"("CultureType":7)", ""},
    });
    EXPECT_EQ(_game->Player.CurrentCulture(), BronzeAge);

    // A record lost whole starts again where the warriors are, and that holds.
    Prefs::DeleteKey(Player + "Damaged");
    // Valid JSON, but a number and not an object, so no member of the record can be saved.
    RestartWith(Player, "7");
    EXPECT_EQ(_log.TakeWarnings("but the universe and the culture became UniverseN2 BronzeAge, the latest of the "
                                "player's warriors"),
              1);
    EXPECT_EQ(Stored(Player), place);
    Restart();
    EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
    EXPECT_EQ(_game->Player.CurrentCulture(), BronzeAge);
}

TEST_F(BattleResourcesTest, WhatCannotBeIsMendedAloneAndTheArmyStaysTrueToItself)
{
    // Sets up the army that the cases damage: the Swordsman at stage 3, the Archer unlocked and in
    // the squad, and one step bought of both the energy rate (0.23 at 8) and the castle health
    // (12.5 at 8).
    Buy(3, Swordsman, StoneAge);
    Resources().DataManager().AddSelectedType(UniverseType::UniverseN1, StoneAge, Archer);
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateCastleHealth();
    const std::string sound = Stored(Record);
    // Parses the sound text anew at each call, so every variant below is a separate copy.
    const auto army = [&] { return JsonValue::Parse(sound, Record).As<BattleResourcesDataSaveFormat>(); };
    // Begins with the comma, so that the entry can be taken out and the list is still valid JSON.
    const std::string archer = R"(,{"UniverseType":0,"WarriorUnitType":1,"CultureType":0,"IsAllie":true})";
    const WarriorResourceData archerRecord = army().WarriorResourcesData[1];

    BattleResourcesDataSaveFormat twice = army();
    // The poorer copy, at stage 1, stands in front of the real record at stage 3. A mend that kept
    // whichever comes first would lose two stages.
    twice.WarriorResourcesData.insert(
        twice.WarriorResourcesData.begin(),
        {{StoneAge, Swordsman, _warriors.Universes[0].WarriorsData[0].WarriorElementData}, {4, 1}});
    twice.WarriorResourcesData.push_back(archerRecord);
    // `crowded` and `six` get the same six new warriors and differ in the squad. Two members are
    // there already, so `crowded` ends with eight, while `six` stops after the three of the
    // FarmAge and the SpartanAge Swordsman. The SpartanAge Archer and Guardian are therefore the
    // two to be dropped.
    BattleResourcesDataSaveFormat crowded = army();
    BattleResourcesDataSaveFormat six = army();
    for (const CultureType culture : {FarmAge, SpartanAge}) {
        for (const WarriorType warrior : {Swordsman, Archer, Guardian}) {
            const WarriorResourceData record{
                {culture, warrior, _warriors.GetWarriorElementData(UniverseType::UniverseN1, culture, warrior)},
                {4, 0}};
            crowded.WarriorResourcesData.push_back(record);
            six.WarriorResourcesData.push_back(record);
            crowded.SelectedWarriors.push_back({UniverseType::UniverseN1, culture, warrior, true});
            if (six.SelectedWarriors.size() < BattleResourcesData::SquadCapacity)
                six.SelectedWarriors.push_back({UniverseType::UniverseN1, culture, warrior, true});
        }
    }
    BattleResourcesDataSaveFormat huge = army();
    // One entry more than the forgiven length. The first two entries of each list differ and the
    // rest repeat one of them, so 999 repeats mean 1001 entries in all.
    huge.WarriorResourcesData.resize(ForgivenListLength + 1, archerRecord);
    huge.SelectedWarriors.resize(ForgivenListLength + 1, huge.SelectedWarriors[0]);
    BattleResourcesDataSaveFormat few = army();
    // What is left when the squad does not read at all: the Swordsman alone.
    few.SelectedWarriors.resize(1);
    BattleResourcesDataSaveFormat beyondTop = army();
    // One above the top stage, 4.
    beyondTop.WarriorResourcesData[0].UpgradingStageData.UpgradingStage = 5;
    BattleResourcesDataSaveFormat levelledUp = army();
    // Coming down from 5 to 4 is not the whole mend. Stage 4 implies that the FarmAge Swordsman
    // was unlocked, so the expected army has him too, at stage 0.
    levelledUp.WarriorResourcesData[0].UpgradingStageData.UpgradingStage = 4;
    levelledUp.WarriorResourcesData.push_back(
        {{FarmAge, Swordsman, _warriors.GetWarriorElementData(UniverseType::UniverseN1, FarmAge, Swordsman)}, {4, 0}});

    // The figures follow from the stage, so one bad figure can be worked out again from the
    // warrior's sound stage.
    const std::string rebuilt = "the figures of the StoneAge Swordsman, which cannot be, became those of its stage 3";
    // A damage strikes the first match in the text, which decides whose value it is:
    // "UpgradingStage":3 is the Swordsman's, "UpgradingStage":0 the Archer's, and
    // "UpgradingStageCost":4 the Swordsman's again. In a pair the sound half finds the step, so a
    // price of 8 brings back the rate 0.23. With neither half readable, the pair returns to the
    // start, 0.2 at 6.
    ExpectMends({
        // A member that does not read and one that cannot be are alike.
        {Record, R"("UpgradingStage":3)", R"("UpgradingStage":3.0)", R"("UpgradingStage":3)", ""},
        {Record, R"("Health":28)", R"("Health":"NaN")", R"("Health":28)", rebuilt},
        {Record, R"("Damage":14)", R"("Damage":null)", R"("Damage":14)", rebuilt},
        {Record, R"("Defence":19)", R"("Defence":1e30)", R"("Defence":19)", rebuilt},
        {Record, R"("Speed":1)", R"("Speed":-1)", R"("Speed":1)", rebuilt},
        {Record, R"("KillRewardCost":1)", R"("KillRewardCost":1e10)", R"("KillRewardCost":1)", rebuilt},
        {Record, R"("UpgradingStage":3)", R"("UpgradingStage":"3")", R"("UpgradingStage":3)",
         "the stage of the StoneAge Swordsman 0 became 3, as its figures and unlocks show"},
        {Record, sound, ToJson(beyondTop), ToJson(levelledUp),
         "the stage of the StoneAge Swordsman 5 became 4; unlocked the FarmAge Swordsman again, which the StoneAge "
         "Swordsman had unlocked"},
        {Record, R"("UpgradingStage":0)", R"("UpgradingStage":-1)", R"("UpgradingStage":0)",
         "the stage of the StoneAge Archer -1 became 0"},
        {Record, R"("UpgradingStageCost":4)", R"("UpgradingStageCost":-4)", R"("UpgradingStageCost":4)",
         "the price of a step of the StoneAge Swordsman, -4, became 4"},
        {Record, R"("UpgradingStageCost":4)", R"("UpgradingStageCost":"4")", R"("UpgradingStageCost":4)",
         "the price of a step of the StoneAge Swordsman, 0, became 4"},
        {Record, R"("UpgradingStageCost":4)", R"("UpgradingStageCost":1e30)", R"("UpgradingStageCost":4)",
         "the price of a step of the StoneAge Swordsman, 1e+30, became 4"},
        // What a step unlocked stays unlocked when its record is lost.
        {Record, R"("CultureType":0,"WarriorType":1)", R"("CultureType":40,"WarriorType":1)",
         R"("CultureType":0,"WarriorType":1)",
         "unlocked the StoneAge Archer again, which the StoneAge Swordsman had unlocked"},
        {Record, sound, ToJson(twice), sound,
         "dropped a copy of the StoneAge Swordsman, at stage 1; dropped a copy of the StoneAge Archer, at stage 0"},
        {Record, sound, ToJson(huge), sound,
         "dropped the 999 entries of WarriorResourcesData that repeat earlier ones; dropped the 999 entries of "
         "SelectedWarriors that repeat earlier ones"},
        // The squad.
        {Record, archer, R"(,{"UniverseType":0,"WarriorUnitType":7,"CultureType":0,"IsAllie":true})", "",
         "dropped SelectedWarriors[1]"},
        {Record, archer, R"(,{"UniverseType":0,"WarriorUnitType":2,"CultureType":0,"IsAllie":true})", "",
         "dropped the squad's StoneAge Guardian, which the player has not unlocked"},
        {Record, archer, archer + archer + archer, archer,
         "dropped 2 repeats of the squad's StoneAge Archer, who is in it already"},
        {Record, sound, ToJson(crowded), ToJson(six),
         "dropped the squad's SpartanAge Archer, beyond the 6 that it holds; dropped the squad's SpartanAge Guardian"},
        {Record, archer, R"(,{"UniverseType":0,"WarriorUnitType":1,"CultureType":0,"IsAllie":false})", archer,
         "the squad's StoneAge Archer, an enemy, became the player's own"},
        {Record, archer, R"(,{"UniverseType":1,"WarriorUnitType":1,"CultureType":0,"IsAllie":true})", archer,
         "the squad's StoneAge Archer, of UniverseN2, became of UniverseN1"},
        {Record, sound, Replaced(sound, "\"SelectedWarriors\":[", "\"SelectedWarriors\":7,\"Unread\":["), ToJson(few),
         "SelectedWarriors 7 became its default"},
        // A pair mends as one step of its table: the step that its sound part shows.
        {Record, R"({"Key":"0.23")", R"({"Key":"1e30")", R"({"Key":"0.23")",
         R"(the energy rate "1e30" at the price "8" became 0.23 at 8)"},
        {Record, R"({"Key":"0.23")", R"({"Key":"nan")", R"({"Key":"0.23")",
         R"(the energy rate "nan" at the price "8" became 0.23 at 8)"},
        {Record, R"("0.23","Value":"8")", R"("0.23","Value":"-8")", R"("0.23","Value":"8")",
         R"(the energy rate "0.23" at the price "-8" became 0.23 at 8)"},
        {Record, R"({"Key":"0.23","Value":"8"})", R"({"Key":"","Value":1e30})", R"({"Key":"0.2","Value":"6"})",
         R"(EnergyPerSecondData.Value 1e+30 became ""; the energy rate "" at the price "" became 0.2 at 6)"},
        {Record, R"({"Key":"12.5")", R"({"Key":"1e30")", R"({"Key":"12.5")",
         R"(the castle health "1e30" at the price "8" became 12.5 at 8)"},
        {Record, R"("12.5","Value":"8")", R"("12.5","Value":"1e30")", R"("12.5","Value":"8")",
         R"(the castle health "12.5" at the price "1e30" became 12.5 at 8)"},
        // Parts of steps near each other are kept, as after a retuning; far apart, the value's step holds.
        {Record, R"("12.5","Value":"8")", R"("12.5","Value":"40")", R"("12.5","Value":"40")", ""},
        {Record, R"("12.5","Value":"8")", R"("12.5","Value":"1000")", R"("12.5","Value":"8")",
         R"(the castle health "12.5" at the price "1000" became 12.5 at 8)"},
        {Record, R"("EnergyLimitation":8)", R"("EnergyLimitation":2147483647)", R"("EnergyLimitation":8)",
         "the energy limit 2147483647 became 8"},
        {Record, R"("EnergyLimitation":8)", R"("EnergyLimitation":0)", R"("EnergyLimitation":8)",
         "the energy limit 0 became 8"},
    });
}

// Where his record alone is lost, the first swordsman is unlocked again, and a squad that is full stays as it is.
TEST_F(BattleResourcesTest, TheFirstSwordsmanLostFromAFullSquadComesBackBesideIt)
{
    auto army = JsonValue::Parse(Stored(Record), Record).As<BattleResourcesDataSaveFormat>();
    // Leaves no warrior of the StoneAge, neither unlocked nor in the squad, before six of the
    // later cultures fill both lists.
    army.WarriorResourcesData.clear();
    army.SelectedWarriors.clear();
    for (const CultureType culture : {FarmAge, SpartanAge}) {
        for (const WarriorType warrior : {Swordsman, Archer, Guardian}) {
            army.WarriorResourcesData.push_back(
                {{culture, warrior, _warriors.GetWarriorElementData(UniverseType::UniverseN1, culture, warrior)},
                 {4, 0}});
            army.SelectedWarriors.push_back({UniverseType::UniverseN1, culture, warrior, true});
        }
    }
    RestartWith(Record, ToJson(army));
    // He is back as a new player has him, at stage 0. The squad was full with six, so he is
    // unlocked without being selected.
    EXPECT_EQ(StageOf(Swordsman, StoneAge), 0);
    EXPECT_EQ(Data().SelectedWarriors.size(), BattleResourcesData::SquadCapacity);
}

// Where the player's culture is what the damage took, the energy rate and the castle bought in the true one stay.
TEST_F(BattleResourcesTest, StepsBoughtInACultureOutliveTheLossOfTheCulture)
{
    // Three cultures on from the StoneAge, so that the steps bought below have values that a
    // StoneAge player could not have been given at the start.
    for (int culture = 0; culture < 3; ++culture)
        _game->Player.EvolveCulture();
    SetCoins(100'000);
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateCastleHealth();
    const std::string army = Stored(Record);
    // Culture 0 reads well, so nothing in this record itself points to damage. The energy rate and
    // castle health do not fit the StoneAge, yet the army must come through unchanged and without
    // a warning.
    RestartWith(Player, R"({"UniverseType":0,"CultureType":0})");
    EXPECT_EQ(Stored(Record), army);
    EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(BattleResourcesTest, TheGamesOwnTablesLoad)
{
    // Loads the game's own tables instead of values written in a test, so a broken table or a
    // wrong path in it shows here.
    EXPECT_EQ(CultureUpgradeDataContainer::Load().GetAssetsData(RobotAge).View.Path(), "castles/robot_age");
    EXPECT_GT(UserProgressServerData::Load().MaxLevel(), 2);
}

} // namespace

} // namespace zembrolt
