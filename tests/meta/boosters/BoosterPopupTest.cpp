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
    std::vector<PlayerBoosterCard*> Grid() const { return _canvas.GetAll<PlayerBoosterCard>(); }
};

TEST_F(BoosterPopupTest, TheGridPutsRareCardsFirstAndSelectsTheOldest)
{
    _boosts.ShowPlayerBoostPopup();
    Wait(1);
    EXPECT_THAT(Buttons("upgradeButton"), IsEmpty());
    Tap("closeButton");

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
    _boosts.AddBoosterCard(CoinPerKill, Gold, 1);
    for (const BoosterLevelData& level : levels)
        _boosts.AddBoosterCard(CoinPerKill, Gold, level.RequiredCardsCount);
    _boosts.ShowPlayerBoostPopup();
    Wait(1);

    for (const BoosterLevelData& level : levels) {
        EXPECT_THAT(Texts(), Contains(StartsWith("x")).Times(2));
        Tap("upgradeButton");
        EXPECT_THAT(Texts(), IsSupersetOf({fmt::format("Level {}", level.Level),
                                           "x" + ToCompactString(level.BoosterAttributeData.at(0).BoosterMultiplier)}));
    }
    EXPECT_THAT(Texts(), Contains(StartsWith("x")).Times(1));
    EXPECT_THAT(Texts(), Contains(fmt::format("0/{}", levels.back().RequiredCardsCount)));
    EXPECT_THAT(Buttons("upgradeButton"), IsEmpty());
}

TEST_F(BoosterPopupTest, AllSixtyCardsCanBeReachedAndTheirTextsFitInEveryLanguage)
{
    for (const BoosterCardName name : EnumMembers<BoosterCardName>()) {
        for (const BoosterCardType type : EnumMembers<BoosterCardType>())
            _boosts.AddBoosterCard(name, type, 1);
    }
    _boosts.ShowPlayerBoostPopup();
    Wait(1);
    ASSERT_THAT(Grid(), SizeIs(60));

    const Button& last = *Grid().back()->GetNode().Require<Button>("innerButton");
    EXPECT_FALSE(FindTapPixel(last));
    _canvas.Require<ScrollView>("cardsView")->Scroll({0, -100});
    Wait(1);
    EXPECT_TRUE(FindTapPixel(last));

    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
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
