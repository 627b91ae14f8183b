#include "battle/economy/EconomyTest.h"
#include "battle/energy/EnergyGeneratorController.h"
#include "battle/waves/EnemyAttackManager.h"
#include "core/commands/GameTimeScale.h"
#include "engine/base/Errors.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "shell/remote/RemoteConfigData.h"

namespace zembrolt {
namespace {

class WavesTest : public EconomyTest {
protected:
    WavesTest()
    {
        SetInterval("10");
        _waves.Init(_game->Player, _game->Enemy, *_remote, [this](const WarriorUnitData& enemy) {
            _spawned.push_back(enemy);
            return true;
        });
        _game->Player.ChangeBattleState(true);
    }

    void SetInterval(std::string_view text)
    {
        _remote.emplace().MergeDefaults({{RemoteConfigDataCustomKey::EnemyWaveInterval, DataType::IntDataType, text}});
    }

    EnemyAttackManager& _waves =
        Layout::FromText(R"({"EnemyAttackManager": {}})", "waves").Instantiate<EnemyAttackManager>(Scene::Root());
    std::optional<RemoteConfigData> _remote;
    std::vector<WarriorUnitData> _spawned;
};

TEST_F(WavesTest, EachSetComesAfterAPauseOfGameTimeAndIsCountedOff)
{
    _game->Enemy.EnemyBattleDataManager().SetWaveDifficulty(WaveDifficulty::H);
    const auto table = EnemyWaveDataContainer::Load();
    GameTimeScale::Set(2);
    _waves.StartAttack();
    Wait(0.1);

    std::vector<WarriorUnitData> expected;
    for (const EnemyWaveDataSet& set : table.GetData(CultureType::StoneAge, WaveDifficulty::H)->WaveDataSet) {
        Wait(4.7);
        EXPECT_EQ(_spawned, expected);
        EXPECT_FALSE(_game->Enemy.IsAllWaveGenerated().Value());
        Wait(0.32);
        for (const auto& [culture, warrior, count] : set.WaveAmountData)
            expected.insert(expected.end(), count, {UniverseType::UniverseN1, culture, warrior, false});
        EXPECT_EQ(_spawned, expected);
        EXPECT_EQ(_game->Enemy.CurrentWaveEnemiesCount().Value(), _game->Enemy.WaveMaxWarriors() - expected.size());
    }
    EXPECT_TRUE(_game->Enemy.IsAllWaveGenerated().Value());
}

TEST_F(WavesTest, NobodyComesOnceTheBattleIsOver)
{
    _waves.StartAttack();
    _game->Player.ChangeBattleState(false);
    Wait(11);
    EXPECT_THAT(_spawned, testing::IsEmpty());
}

TEST_F(WavesTest, AnIntervalThatIsNoWholeNumberOfSecondsGivesAWarningAndTen)
{
    for (const std::string_view text : {"", "soon", "-1", "2.5", "3s", "99999999999"}) {
        SetInterval(text);
        EXPECT_EQ(_waves.WaveInterval(), 10) << text;
        EXPECT_EQ(_log.TakeWarnings("EnemyWaveInterval"), 1) << text;
    }
    SetInterval("0");
    EXPECT_EQ(_waves.WaveInterval(), 0);
}

TEST_F(WavesTest, AWaveThatCouldNotBeFoughtDoesNotLoad)
{
    for (const auto& [wave, fault] : {std::pair("[{}]", "at least one enemy in wave A of StoneAge"),
                                      std::pair(R"([{"Swordsman": 0}])", "more than 0"),
                                      std::pair(R"([{"Knight": 1}])", "Swordsman, Archer, Guardian"),
                                      std::pair(R"([{"RobotAge Archer": 1}])", "the same universe")}) {
        const std::string text = fmt::format(R"({{"StoneAge": {{"A": {}}}}})", wave);
        EXPECT_THAT([&] { EnemyWaveDataContainer::Read(JsonValue::Parse(text, "waves", JsonOrigin::Content)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

using EnergyClockTest = EconomyTest;

TEST_F(EnergyClockTest, RunsInBattleUpToTheLimitAndStartsAfreshWhenEnergyIsSpent)
{
    auto& clock = Layout::FromText(R"({"EnergyGeneratorController": {}, "children": [{"name": "energyController",
        "children": [{"name": "timerImage", "Image": {}}, {"name": "energyCount", "Text": {}}]}]})",
                                   "gauge")
                      .Instantiate<EnergyGeneratorController>(_canvas);
    const Image& timer = *_canvas.Require<Image>("timerImage");
    clock.Init(_game->Resources, _game->Player.IsBattleOngoing());
    Wait(6);
    EXPECT_EQ(TextOf("energyCount"), "0/8");
    EXPECT_FALSE(IsShown("energyController"));

    _game->Player.ChangeBattleState(true);
    clock.OnBattleStart();
    Wait(12.5);
    EXPECT_EQ(TextOf("energyCount"), "2/8");
    EXPECT_NEAR(timer.FillAmount(), 0.5, 0.01);
    Wait(40);
    EXPECT_EQ(TextOf("energyCount"), "8/8");
    EXPECT_EQ(timer.FillAmount(), 1);
    EXPECT_TRUE(IsShown("energyController"));

    _game->Resources.TryDecreaseEnergy(3);
    Wait(4.9);
    EXPECT_EQ(TextOf("energyCount"), "5/8");
    Wait(0.2);
    EXPECT_EQ(TextOf("energyCount"), "6/8");

    _game->Player.ChangeBattleState(false);
    Wait(20);
    EXPECT_EQ(TextOf("energyCount"), "6/8");
}

} // namespace
} // namespace zembrolt
