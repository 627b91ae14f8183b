/*
 * Tests the booster popup from the outside: cards are granted through the boost manager, the popup
 * is shown, and the tests compare its grid and texts with the level table. Waits come between
 * these steps because the popup takes time to open and close. The expected levels, values and copy
 * counts are worked out from the loaded table, so new numbers there need no change here. One test
 * goes on to the saved record and checks how a level above the top is handled on load.
 */
#include "core/utils/StringExtensions.h"
#include "engine/toolkit/ScrollView.h"
#include "meta/RewardsFixture.h"
#include "meta/boosters/BoosterTexts.h"
#include "meta/boosters/PlayerBoosterCard.h"

namespace zembrolt {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using enum BoosterCardName;
using enum BoosterCardType;

class BoosterPopupTest : public RewardsFixture {
protected:
    // The order is that of the scene tree, which the tests take as the order of the grid.
    std::vector<PlayerBoosterCard*> Grid() const { return _canvas.GetAll<PlayerBoosterCard>(); }
    std::string Collected() const { return _canvas.Require<Text>("collectedText")->DisplayedText(); }

    void Select(BoosterCardType type)
    {
        // Goes by rarity alone. If several cards share it, each gets a click and the last one
        // stays selected, so this suits grids with one card of each rarity.
        for (const PlayerBoosterCard* const card : Grid()) {
            if (card->ItemData().BoosterCardType == type)
                card->GetNode().Require<Button>("innerButton")->InvokeClick();
        }
    }
};

TEST_F(BoosterPopupTest, TheGridPutsRareCardsFirstAndSelectsTheOldest)
{
    _boosts.ShowPlayerBoostPopup();
    Wait(1);
    // With no card owned there is nothing to upgrade.
    EXPECT_THAT(Buttons("upgradeButton"), IsEmpty());
    Tap("closeButton");

    // The grid puts both Epic cards before the Common one, and of the two Epic ones the card added
    // first. The selection follows age instead: HealthGuardian came first, so its texts show
    // although it is last in the grid.
    _boosts.AddBoosterCard(HealthGuardian, Common, 1);
    _boosts.AddBoosterCard(CoinPerKill, Epic, 1);
    _boosts.ShowPlayerBoostPopup();
    Tap("closeButton");
    _boosts.AddBoosterCard(SpeedArcher, Epic, 1);
    _boosts.ShowPlayerBoostPopup();
    Wait(1);

    std::vector<BoosterCardName> names;
    for (const PlayerBoosterCard* const card : Grid())
        names.push_back(card->ItemData().BoosterCardName);
    EXPECT_EQ(names, (std::vector{CoinPerKill, SpeedArcher, HealthGuardian}));
    EXPECT_THAT(Texts(), IsSupersetOf({"Common\nHardy Guardian", "Level 0", "Health"}));

    Tap("boosterCard", 0);
    EXPECT_THAT(Texts(), IsSupersetOf({"Epic\nSpoils of War", "Coins per kill"}));
    EXPECT_THAT(Texts(), Not(Contains("Health")));
}

TEST_F(BoosterPopupTest, CopiesBuyLevelsAndTheLastLevelShowsNoNextValue)
{
    const std::vector<BoosterLevelData>& levels = _levels.GetTypeLevelData(CoinPerKill, Gold).LevelData;
    // The first copy only unlocks the card, so it is added on top of what the levels cost.
    _boosts.AddBoosterCard(CoinPerKill, Gold, 1);
    for (const BoosterLevelData& level : levels)
        _boosts.AddBoosterCard(CoinPerKill, Gold, level.RequiredCardsCount);
    _boosts.ShowPlayerBoostPopup();
    Wait(1);

    for (const BoosterLevelData& level : levels) {
        // Below the last level two multipliers show, the current one and the next. After the last
        // upgrade one is left, and no copies remain.
        EXPECT_THAT(Texts(), Contains(StartsWith("x")).Times(2));
        Tap("upgradeButton");
        EXPECT_THAT(Texts(), IsSupersetOf({fmt::format("Level {}", level.Level),
                                           "x" + ToCompactString(level.BoosterAttributeData.at(0).BoosterMultiplier)}));
    }
    EXPECT_THAT(Texts(), Contains(StartsWith("x")).Times(1));
    EXPECT_EQ(Collected(), "0");
    EXPECT_THAT(Buttons("upgradeButton"), IsEmpty());
}

TEST_F(BoosterPopupTest, ACardAtItsLastLevelShowsItsTopAndKeepsItsCopies)
{
    constexpr int Spare = 4;
    for (const BoosterCardType type : EnumMembers<BoosterCardType>()) {
        // One copy to unlock, the price of every level, and four that must still be there at the
        // end.
        int copies = 1 + Spare;
        for (const BoosterLevelData& level : _levels.GetTypeLevelData(DefenceAll, type).LevelData)
            copies += level.RequiredCardsCount;
        _boosts.AddBoosterCard(DefenceAll, type, copies);
    }
    _boosts.ShowPlayerBoostPopup();
    Wait(1);
    for (const BoosterCardType type : EnumMembers<BoosterCardType>()) {
        SCOPED_TRACE(EnumName(type));
        Select(type);
        const int top = _levels.GetTypeLevelData(DefenceAll, type).MaxLevel();
        // One upgrade for each level from 0 up; the button has to be gone after the last.
        for (int level = 0; level < top; ++level)
            Tap("upgradeButton");
        EXPECT_THAT(Buttons("upgradeButton"), IsEmpty());
        EXPECT_THAT(Texts(), IsSupersetOf<std::vector<std::string>>({fmt::format("Level {}", top), "Max level"}));
        // No price follows the count here, just the spare copies.
        EXPECT_EQ(Collected(), std::to_string(Spare));
    }
    // The popup stays open, so its texts must change with the language at once.
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        EXPECT_THAT(Texts(), Contains(Localization::Translate("Popups/BattleResourcesPopup_MaxLevel")));
    }

    // A level-up past the top, as an earlier version made them, and what it left in a save.
    constexpr const char* Key = "PlayerBoostDataManager";
    const std::string atTop = _store.GetDataValue(Key);
    // A second manager on the same store, reading the record as after a restart. Its level-ups
    // must change neither its own data nor what is stored.
    PlayerBoostDataManager restarted(_store, _levels);
    for (const BoosterCardType type : EnumMembers<BoosterCardType>())
        restarted.LevelUp(DefenceAll, type);
    EXPECT_EQ(restarted.GetDataAsJson(), atTop);
    EXPECT_EQ(_store.GetDataValue(Key), atTop);

    std::string aboveTop = atTop;
    // Both texts are 9 characters long, and the replaced one no longer matches, so the search can
    // go on from the same place. It raises all four cards from 5 to 6.
    for (std::size_t at = 0; (at = aboveTop.find(R"("Level":5)", at)) != std::string::npos;)
        aboveTop.replace(at, 9, R"("Level":6)");
    _store.SetDataValue(Key, aboveTop, true);
    // Loading alone brings the levels back to the top and reports all four in a single warning.
    EXPECT_EQ(PlayerBoostDataManager(_store, _levels).GetDataAsJson(), atTop);
    EXPECT_EQ(_log.TakeWarnings("the level of Common DefenceAll 6 became 5; the level of Silver DefenceAll 6 became "
                                "5; the level of Gold DefenceAll 6 became 5; the level of Epic DefenceAll 6 became 5"),
              1);
    // The first load also stored the mended record, so this one finds nothing to change and stays
    // silent.
    EXPECT_EQ(PlayerBoostDataManager(_store, _levels).GetDataAsJson(), atTop);
    EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty()) << "the mend holds";
}

TEST_F(BoosterPopupTest, AllSixtyCardsCanBeReachedAndTheirTextsFitInEveryLanguage)
{
    for (const BoosterCardName name : EnumMembers<BoosterCardName>()) {
        for (const BoosterCardType type : EnumMembers<BoosterCardType>())
            _boosts.AddBoosterCard(name, type, 1);
    }
    _boosts.ShowPlayerBoostPopup();
    Wait(1);
    // Fifteen names in four rarities.
    ASSERT_THAT(Grid(), SizeIs(60));

    const Button& last = *Grid().back()->GetNode().Require<Button>("innerButton");
    EXPECT_FALSE(FindTapPixel(last));
    // Farther than the grid is long, so the view ends at its last row, where the card can be
    // tapped.
    _canvas.Require<ScrollView>("cardsView")->Scroll({0, -100});
    Wait(1);
    EXPECT_TRUE(FindTapPixel(last));

    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        // Selecting each card in each language makes Texts check every description for overflow.
        for (const PlayerBoosterCard* const card : Grid()) {
            card->GetNode().Require<Button>("innerButton")->InvokeClick();
            const std::string term =
                BoosterInfoTerm(card->ItemData().BoosterCardName, card->ItemData().BoosterCardType);
            EXPECT_THAT(Texts(), Contains(Localization::Translate(term)));
        }
    }
}

} // namespace
} // namespace zembrolt
