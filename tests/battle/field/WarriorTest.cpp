#include "battle/economy/EconomyTest.h"
#include "battle/fields/Battlefield.h"
#include "battle/warriors/WarriorGeneratorManager.h"
#include "core/utils/StringExtensions.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Swordsmen, whose swing takes a second, with whatever figures a test gives them.
class WarriorTest : public EconomyTest {
protected:
    static constexpr PersonalAttributesData Dummy{.Health = 100, .AttackRange = 0.01f};

    WarriorTest()
    {
        _warriorVisuals = WarriorsVisualDataContainer::Load();
        _factory.Init();
        _field.Init(_realCultures, _game->Player, _game->Resources, [this](bool isWin) { _ends.push_back(isWin); });
        EXPECT_CALL(_boosters, GetBoostedData).WillRepeatedly([this](auto&, IWarriorElementData& base) {
            return _nextFigures.value_or(base);
        });
    }

    Warrior& Spawn(bool isAllie, PersonalAttributesData attributes, std::optional<Vec2> place = {}, float reward = 0)
    {
        _nextFigures = {attributes, {.KillRewardCost = reward}};
        _manager.GenerateUnit({.IsAllie = isAllie}, {Castles(), isAllie ? BattleType::Protection : BattleType::Invasion,
                                                     [this](IWarriorElementData& killer) {
                                                         _paid.push_back(killer.WarriorsMarketData.KillRewardCost);
                                                     },
                                                     [this](bool isWin) { _ends.push_back(isWin); }});
        Warrior& unit = *_generator.Side(isAllie).back();
        if (place)
            unit.GetNode().SetWorldPosition(*place);
        return unit;
    }

    CastleController& Castles() const { return _field.CastleController(); }

    const CultureUpgradeDataContainer _realCultures = CultureUpgradeDataContainer::Load();
    Battlefield& _field = Layout::Load("Battle/Fields/StoneAge").Instantiate<Battlefield>(Scene::Root());
    WarriorsFactory& _factory = Layout::Load("Battle/WarriorsFactory").Instantiate<WarriorsFactory>(Scene::Root());
    WarriorGenerator _generator{_factory, _sounds, _game->Enemy, _warriorVisuals};
    WarriorGeneratorManager _manager{_generator, _game->Resources, _warriors, _boosters};
    std::optional<WarriorElementData> _nextFigures;
    std::vector<float> _paid;
    std::vector<bool> _ends;
};

TEST_F(WarriorTest, DefenceGoesBeforeHealthAndTheBarsFollow)
{
    const Warrior& attacker = Spawn(false, Dummy);
    Warrior& unit = Spawn(true, {.Health = 20, .Defence = 5}, {}, 9);
    const Image& life = *unit.GetNode().Require<Image>("lifeVisual");
    const Image& defence = *unit.GetNode().Require<Image>("defenceVisual");

    unit.GetDamage(attacker, 3);
    EXPECT_EQ(unit.CurrentHealth(), 20);
    EXPECT_FALSE(life.IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(defence.FillAmount(), 0.4f);

    unit.GetDamage(attacker, 12);
    EXPECT_EQ(unit.CurrentHealth(), 10);
    EXPECT_TRUE(life.IsActiveAndEnabled());
    EXPECT_FALSE(defence.IsActiveAndEnabled());
    EXPECT_EQ(life.GetColor().G, 0.9f);
    unit.GetDamage(attacker, 1);
    EXPECT_EQ(life.GetColor().G, 0.5f);
    unit.GetDamage(attacker, 4);
    EXPECT_EQ(life.GetColor().G, 0.12f);

    unit.GetDamage(attacker, 5);
    EXPECT_THAT(_generator.AllieWarriors(), IsEmpty());
    EXPECT_THAT(_paid, IsEmpty());
}

TEST_F(WarriorTest, ABlowLandsAtTheEndOfItsSwingAndSplashesBySquaredDistance)
{
    const Warrior& target = Spawn(false, Dummy, Vec2(1, 0));
    const Warrior& near = Spawn(false, Dummy, Vec2(2.9f, 0));
    const Warrior& far = Spawn(false, Dummy, Vec2(1, 2.1f));
    Spawn(false, {.Health = 5, .AttackRange = 0.01f}, Vec2(2, -1), 1);
    Spawn(true, {.Health = 1, .AttackDamage = 10, .AttackRange = 2, .ImpactRadius = 4}, Vec2(0, 0), 7);

    Wait(0.95);
    EXPECT_EQ(target.CurrentHealth(), 100);
    Wait(0.15);
    EXPECT_EQ(target.CurrentHealth(), 85);
    EXPECT_EQ(near.CurrentHealth(), 95);
    EXPECT_EQ(far.CurrentHealth(), 100);
    EXPECT_THAT(_paid, ElementsAre(7));
}

TEST_F(WarriorTest, ASwingAtTheFallenDoesNotLandOnWhoeverThePoolSendsNext)
{
    Warrior& victim = Spawn(false, Dummy, Vec2(1, 0));
    const Warrior& swinger = Spawn(true, {.Health = 1, .AttackDamage = 10, .AttackRange = 2}, Vec2(0, 0));
    Wait(0.5);
    victim.GetDamage(swinger, 100);

    const Warrior& comrade = Spawn(true, Dummy, Vec2(1, 0));
    ASSERT_EQ(&comrade, &victim);
    Wait(2);
    EXPECT_EQ(comrade.CurrentHealth(), 100);
}

TEST_F(WarriorTest, TheWinWaitsForTheWholeWaveAndComesEvenWithEverybodyMidSwing)
{
    const PersonalAttributesData killer{.Health = 1, .AttackDamage = 100, .AttackRange = 2};
    _game->Enemy.SetWaveWarriorsMaxCount(2);
    Spawn(true, killer, Vec2(0, 0));
    Spawn(true, killer, Vec2(0, 1));

    for (const int stillToCome : {1, 0}) {
        EXPECT_THAT(_ends, IsEmpty());
        _game->Enemy.UpdateWaveWarriorsCount(stillToCome);
        Spawn(false, Dummy, Vec2(1, 0));
        Wait(1.2);
        EXPECT_THAT(_generator.EnemyWarriors(), IsEmpty());
    }
    EXPECT_THAT(_ends, testing::AllOf(testing::Not(IsEmpty()), testing::Each(true)));
}

TEST_F(WarriorTest, AProtectorKeepsToItsPostUntilAnEnemyComesWithinItsZone)
{
    Warrior& guard = Spawn(true, {.Health = 1, .Speed = 4, .AttackRange = 1});
    Wait(4);
    const Vec2 post = guard.Position();
    EXPECT_EQ(guard.State(), WarriorState::Idle);

    Node& enemy = Spawn(false, Dummy, post + Vec2(25, 0)).GetNode();
    Wait(1);
    EXPECT_EQ(guard.State(), WarriorState::Idle);

    enemy.SetWorldPosition(post + Vec2(10, 0));
    Wait(1);
    EXPECT_GT(guard.Position().x, post.x + 2);

    enemy.SetWorldPosition(post + Vec2(25, 0));
    Wait(3);
    EXPECT_EQ(guard.State(), WarriorState::Idle);
    EXPECT_LT(glm::distance(guard.Position(), post), 0.4f);
}

// Crowds spread over the depth of the field: a unit closing in keeps to the depth of its post as far as its reach
// allows, comes within reach of its target, and strikes about as soon as one level with it would.
TEST_F(WarriorTest, AUnitClosesInAtTheDepthOfItsPostAsFarAsItsReachAllows)
{
    constexpr float Reach = 1.6f;
    std::vector<int> framesToTheBlow;
    for (const float depthApart : {0.0f, 3.0f}) {
        Warrior& guard = Spawn(true, {.Health = 1, .AttackDamage = 10, .Speed = 4, .AttackRange = Reach});
        Wait(4);
        const Vec2 post = guard.Position();
        const Warrior& enemy = Spawn(false, Dummy, post + Vec2(6, -depthApart));
        int frames = 0;
        while (enemy.CurrentHealth() == 100 && frames < 600) {
            RunFrames();
            ++frames;
        }
        framesToTheBlow.push_back(frames);
        EXPECT_LE(glm::distance(guard.Position(), enemy.Position()), Reach) << depthApart;
        EXPECT_GT(guard.Position().y - enemy.Position().y, std::min(depthApart, 0.7f * Reach) - 0.15f) << depthApart;
        _manager.ReturnAllUnits();
    }
    // Its walk is a little longer than a level one, and a fifth of the time to the blow covers that.
    EXPECT_LE(framesToTheBlow[1], framesToTheBlow[0] + framesToTheBlow[0] / 5) << framesToTheBlow[0];
}

TEST_F(WarriorTest, EveryPostIsWithinTheZoneOfWhereTheEnemyAppears)
{
    const Vec2 entry = Spawn(false, Dummy).Position();
    for (int i = 0; i < 49; ++i)
        EXPECT_LT(glm::distance(Castles().GetOutPoutPosition(true), entry), 20);
    EXPECT_EQ(_log.TakeWarnings("There isn't any valid output"), 0);
}

TEST_F(WarriorTest, AnUnopposedEnemyBringsTheCastleDownOnce)
{
    Spawn(false, {.Health = 1, .AttackDamage = 4, .Speed = 8, .AttackRange = 1.5f});
    const Text& health = *Castles().AllieCastle().GetNode().Require<Text>("lifeAmount");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        if (shown.empty() || shown.back() != health.GetText())
            shown.push_back(health.GetText());
    }
    Castles().AllieCastle().TakeDamage(1);
    EXPECT_THAT(shown, ElementsAre("10", "6", "2", "0"));
    EXPECT_THAT(_ends, ElementsAre(false));
}

TEST_F(WarriorTest, AStandingCastleShowsSomeOfItsBarBesideTheHeartAndAFallenOneNone)
{
    Castle& castle = Castles().AllieCastle();
    const Image& fill = *castle.GetNode().Require<Image>("lifeVisual");
    const float heartEdge = castle.GetNode().Require("heart")->WorldRect().Max.x;
    const Rect bar = fill.GetNode().WorldRect();
    const auto shown = [&] { return bar.Min.x + bar.Size().x * fill.FillAmount() - std::max(bar.Min.x, heartEdge); };

    const float full = castle.CurrentHealth();
    float before = shown();
    for (const float share : {0.5f, 5.5f / 30, 2.0f / 30, 0.001f}) {
        castle.TakeDamage(castle.CurrentHealth() - share * full);
        EXPECT_GE(shown(), bar.Size().x * 0.05f) << "at " << castle.CurrentHealth();
        EXPECT_LE(shown(), before) << "at " << castle.CurrentHealth();
        before = shown();
    }
    castle.TakeDamage(1);
    EXPECT_LE(shown(), 0);
}

TEST_F(WarriorTest, AFallenCastleShowsNoHealthUntilTheNextBattleBegins)
{
    Castle& castle = Castles().AllieCastle();
    const Image& fill = *castle.GetNode().Require<Image>("lifeVisual");
    const Text& health = *castle.GetNode().Require<Text>("lifeAmount");
    const auto isEmpty = [&] { return health.GetText() == "0" && fill.FillAmount() == 0; };
    SetCoins(1000);
    const auto startBattle = [&] {
        _game->Player.ChangeBattleState(true);
        Castles().SetCastles(BattleType::Protection);
    };

    startBattle();
    castle.TakeDamage(castle.CurrentHealth());
    EXPECT_TRUE(isEmpty()) << "as it falls";
    _game->Player.ChangeBattleState(false);
    EXPECT_TRUE(isEmpty()) << "behind the result";
    castle.TakeDamage(1);
    Wait(1);
    EXPECT_TRUE(isEmpty()) << "under the blows that follow";
    _game->Resources.UpdateCastleHealth();
    EXPECT_TRUE(isEmpty()) << "after a purchase for it";
    const float coming = _game->Resources.DataManager().Data().CastleHealthData.Value;
    EXPECT_GT(coming, 10);

    startBattle();
    EXPECT_EQ(health.GetText(), ToCompactString(coming));
    EXPECT_EQ(fill.FillAmount(), 1);
    // One that the enemy brings down behind the result of a battle that was given up did not fall in it.
    _game->Player.ChangeBattleState(false);
    castle.TakeDamage(castle.CurrentHealth());
    EXPECT_EQ(health.GetText(), ToCompactString(coming));
    _game->Resources.UpdateCastleHealth();
    EXPECT_EQ(health.GetText(), ToCompactString(_game->Resources.DataManager().Data().CastleHealthData.Value));
    EXPECT_EQ(fill.FillAmount(), 1);
    EXPECT_THAT(_ends, ElementsAre(false, false));
}

TEST_F(WarriorTest, PostsComeFromTheCornerAndReturnWithTheirUnits)
{
    const Vec2 centre(-5, 0);
    Castles().GetNode().Require("alieOutputTransform")->SetWorldPosition(centre);
    Castles().CalculatePossibleOutputs();
    Spawn(true, Dummy);
    EXPECT_EQ(Castles().GetOutPoutPosition(true), centre + Vec2(3, 2));
    _manager.ReturnAllUnits();
    EXPECT_EQ(Castles().GetOutPoutPosition(true), centre + Vec2(3, 3));

    for (int i = 2; i < 49; ++i)
        Castles().GetOutPoutPosition(true);
    EXPECT_EQ(Castles().GetOutPoutPosition(true), centre);
    EXPECT_EQ(_log.TakeWarnings("There isn't any valid output for alie"), 1);
}

TEST_F(WarriorTest, TheEarlierOfTwoEquallyNearOpponentsIsChosen)
{
    const Warrior& unit = Spawn(true, Dummy, Vec2(0, 0));
    EXPECT_EQ(_manager.FindNearestOpponent(unit), nullptr);
    Spawn(false, Dummy, Vec2(3, 0));
    const Warrior& earlier = Spawn(false, Dummy, Vec2(0, 2));
    Spawn(false, Dummy, Vec2(2, 0));
    EXPECT_EQ(_manager.FindNearestOpponent(unit), &earlier);
}

TEST_F(WarriorTest, AnEnemyOfAnOwnedKindSharesThePlayersUpgrades)
{
    SetCoins(1000);
    _game->Resources.SetWarriorNextLevel(WarriorType::Swordsman, CultureType::StoneAge);
    EXPECT_EQ(_manager.GetBoostedWarriorData({.WarriorType = WarriorType::Swordsman}).AttributesData.Health, 20);
    EXPECT_EQ(_manager.GetBoostedWarriorData({.WarriorType = WarriorType::Archer}).AttributesData.Health, 16);
}

} // namespace
} // namespace zembrolt
