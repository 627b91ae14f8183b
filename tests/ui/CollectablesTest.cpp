/*
 * Tests the icons that fly to a target when something is collected, and the moment at which the
 * grant behind them is made. The fixture supplies card pictures, gives every kind the same target,
 * and replaces the pulse at the target with an entry in _pulses. Callbacks made by Note store the
 * number of pulses so far, so one list shows how often a callback ran and after how many landings.
 * PendingGrant is checked alongside, since it must not stay under way once the flights are over.
 */
#include "core/commands/Commands.h"
#include "core/rewards/IBoosterCardPictures.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "core/utils/PendingGrant.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"

namespace zembrolt {
namespace {

using enum CollectableItemType;
using testing::ElementsAre;

constexpr Vec2 Start{540, 900};
constexpr Vec2 Target{100, 1800};

class CollectablesTest : public EngineTest, public IBoosterCardPictures {
protected:
    CollectablesTest()
    {
        _factory.SetData(
            _visuals, *this,
            [](CollectableItemType) {
                return CollectableTarget{nullptr, Target};
            },
            [this](CollectableItemType kind, float) { return Do(*this, [this, kind] { _pulses.push_back(kind); }); });
    }

    Sprite GetCardSprite(BoosterCardName, BoosterCardType) const override { return Sprite::Load("icons/boosters"); }

    /// Notes how many icons had pulsed when it ran.
    Action Note(std::vector<std::size_t>& notes)
    {
        // Keeps a reference to the list, so the list must outlive every command that may still
        // call this.
        return [this, &notes] { notes.push_back(_pulses.size()); };
    }

    RewardElementsVisualDataContainer _visuals = RewardElementsVisualDataContainer::Load();
    CollectableAnimationUiFactory& _factory =
        Layout::Load("Ui/Collectables").Instantiate<CollectableAnimationUiFactory>(Scene::Root());
    std::vector<CollectableItemType> _pulses;
};

TEST_F(CollectablesTest, LargerAmountsFlyAsMoreIcons)
{
    // The upper bounds are inclusive: 20 still gives 5 icons and 21 gives 7. A negative amount
    // gets the smallest count.
    const std::pair<int, int> counts[] = {{-1, 5}, {20, 5}, {21, 7}, {50, 7}, {51, 10}, {100, 10}, {101, 15}};
    for (const auto& [amount, count] : counts)
        EXPECT_EQ(CollectableItemUtil::GetCollectableParticlesCount(amount), count) << amount;
}

TEST_F(CollectablesTest, ACurrencyIsGrantedWhenItsFirstIconLands)
{
    std::vector<std::size_t> first, last;
    Run(_factory, _factory.GetAnimationCommand(Coin, 101, Start, Note(first), Note(last)));
    const Node& icon = _factory.UsedObjects().front()->GetNode();
    Wait(1);
    // After one second the first icon is close to the target but has not landed, so nothing is
    // granted yet.
    EXPECT_LT(glm::distance(icon.WorldPosition(), Target), 20);
    EXPECT_TRUE(first.empty());
    Wait(0.06);
    // The 0 means that the grant ran before the first pulse was recorded.
    EXPECT_THAT(first, ElementsAre(0));
    // The grant has been made, but it counts as under way until the remaining icons are in.
    EXPECT_TRUE(PendingGrant::IsAnyUnderWay());
    Wait(0.7);
    EXPECT_THAT(first, ElementsAre(0));
    // An amount of 101 flies as 15 icons, and the last callback runs after all of them have
    // pulsed.
    EXPECT_THAT(last, ElementsAre(15));
    EXPECT_TRUE(_factory.UsedObjects().empty());
    EXPECT_FALSE(PendingGrant::IsAnyUnderWay());
}

TEST_F(CollectablesTest, ARewardFliesOneIconForEachEntryAndIsGrantedAfterTheLast)
{
    const RewardElementData elements{{{RewardElementType::GoldChest, 1, 5},
                                      {RewardElementType::None},
                                      {RewardElementType::InvasionTicket},
                                      {RewardElementType::Premium}}};
    std::vector<std::size_t> grants;
    for (const RewardBaseData& reward :
         std::vector<RewardBaseData>{RewardCurrencyData{}, elements, RewardCardData{{{}, {}}}}) {
        Run(_factory, _factory.GetElementCollectingCommand(reward, Start, Note(grants)));
        Wait(2);
    }
    // The numbers are running totals. The currency reward pulses nothing, the elements add 3
    // because None is skipped, and the two cards bring the total to 5.
    EXPECT_THAT(grants, ElementsAre(0, 3, 5));
    EXPECT_THAT(_pulses, ElementsAre(Chests, InvasionTicket, Premium, BoosterCard, BoosterCard));
}

TEST_F(CollectablesTest, WhatCannotFlyLandsOnceAllTheSame)
{
    std::vector<std::size_t> grants;
    Run(_factory, _factory.GetAnimationCommand(Chests, 1, Start, Note(grants), Note(grants)));
    // Takes the expected warning out of the log and checks that it was written exactly once.
    EXPECT_EQ(_log.TakeWarnings("CollectableAnimationUiFactory: animation data for Chests doesn't exist"), 1);
    // With nothing to fly, both callbacks run at once, before any pulse.
    EXPECT_THAT(grants, ElementsAre(0, 0));
    EXPECT_FALSE(PendingGrant::IsAnyUnderWay());

    // A change of location stops every tween, and with them the icons where they are.
    grants.clear();
    Run(_factory, _factory.GetAnimationCommand(Diamond, 1, Start, Note(grants), Note(grants)));
    const RewardElementData elements{{{RewardElementType::GoldChest, 1, 5}, {RewardElementType::InvasionTicket}}};
    Run(_factory, _factory.GetElementCollectingCommand(elements, Start, Note(grants)));
    Wait(0.5);
    EXPECT_TRUE(grants.empty());
    Tween::KillAll();
    // Each flight finishes on the spot, in the order it was started. The diamond's first callback
    // sees 0 pulses and its last sees 5, for its five icons; the reward's two icons then make 7.
    EXPECT_THAT(grants, ElementsAre(0, 5, 7));
    EXPECT_EQ(_pulses.size(), 7);
    EXPECT_TRUE(_factory.UsedObjects().empty());
    EXPECT_FALSE(PendingGrant::IsAnyUnderWay());
    Wait(2);
    // Time passing afterwards must not grant anything a second time.
    EXPECT_THAT(grants, ElementsAre(0, 5, 7));

    // Nor does a flight that has lost its factory keep a quit waiting.
    Run(_factory, _factory.GetAnimationCommand(Diamond, 1, Start, Note(grants), Note(grants)));
    // The flight was run on the factory's lifetime and ends with it. Nothing after this may use
    // _factory.
    _factory.GetNode().Destroy();
    Wait(2);
    EXPECT_FALSE(PendingGrant::IsAnyUnderWay());
}

} // namespace

} // namespace zembrolt
