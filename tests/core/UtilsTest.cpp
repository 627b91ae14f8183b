/*
 * Checks small shared helpers: an object pool, number texts, display strings of enum members, grid
 * positions and random choice. The pool test is one sequence whose later steps rely on the names
 * and the order of return left by the earlier ones; the other tests mostly compare results with
 * fixed cases.
 */
#include "core/timers/TimerUtil.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/ObjectPool.h"
#include "core/utils/RandomValuesUtil.h"
#include "core/utils/StringExtensions.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;
using UtilsTest = EngineTest;

class PooledPebble : public Component {};
ZEMBROLT_COMPONENT(PooledPebble);

TEST_F(UtilsTest, APoolHandsOutTheLastFreeInstanceGrowsAndTakesAllBack)
{
    auto& pool = Scene::Root().AddChild("pool").Add<ObjectPool<PooledPebble>>();
    Node& container = Scene::Root().AddChild("container");
    // Two instances are made ahead, N1 and N2. They are handed out from the last one back, and the
    // third Get has to make N3.
    pool.SetTemplate(Layout::FromText(R"({"PooledPebble": {}})", "pebble"), 2);
    pool.Init(&container);

    PooledPebble& first = pool.Get();
    EXPECT_EQ(first.GetNode().Name(), "N2");
    EXPECT_EQ(pool.Get().GetNode().Name(), "N1");
    EXPECT_EQ(pool.Get().GetNode().Name(), "N3");
    EXPECT_TRUE(first.IsActiveSelf());
    // Moved to another parent and position, so that the return has something to undo.
    first.GetNode().SetParent(Scene::Root());
    first.GetNode().SetLocalPosition({5, 5});

    pool.ReturnAllObjects();
    // A second return of the same instance must change nothing. Were it listed as free again, the
    // next Get would give N2 instead of N3.
    pool.ReturnObject(first);
    ASSERT_EQ(container.Children().size(), 3u);
    for (const auto& child : container.Children())
        EXPECT_TRUE(!child->IsActiveSelf() && child->LocalPosition() == Vec2(0));
    EXPECT_EQ(pool.Get().GetNode().Name(), "N3");

    // The instances go with their container, so the pool must cope with lost ones and then place
    // new ones under its own node.
    container.Destroy();
    RunFrames();
    pool.ReturnAllObjects();
    EXPECT_EQ(pool.Get().GetNode().Parent(), &pool.GetNode());
}

TEST_F(UtilsTest, CompactNumbers)
{
    // Two decimals at most, with halves rounded away from zero and trailing zeros dropped. The
    // float nearest 1.005 lies slightly below it and still gives "1.01"; -0.001 loses its sign
    // along with its digits.
    const std::pair<float, std::string> cases[] = {{2, "2"},         {2.5f, "2.5"},     {2.456f, "2.46"},
                                                   {1.005f, "1.01"}, {0.125f, "0.13"},  {99.999f, "100"},
                                                   {-0.001f, "0"},   {-1.25f, "-1.25"}, {1e9f, "1000000000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToCompactString(value), text);
    EXPECT_EQ(ToCompactString(1234567.891), "1234567.89");
    Device::Start("es_ES.UTF-8", true);
    EXPECT_EQ(ToCompactString(2.5), "2,5");
}

TEST_F(UtilsTest, OnlyAMemberHasADisplayString)
{
    EXPECT_EQ(StringValueEnum::GetStringValue(TimerFormatTypes::One), "{0:0}");
    EXPECT_EQ(StringValueEnum::GetStringValue(static_cast<TimerFormatTypes>(7)), std::nullopt);
}

TEST_F(UtilsTest, GridPositions)
{
    // The order is fixed despite the name: x falls from 3 to 1, and for each x, y falls from 2 to
    // 1.
    EXPECT_THAT(RandomValuesUtil::GetRandomPositions(3, 1, 2, 1),
                ElementsAre(Vec2(3, 2), Vec2(3, 1), Vec2(2, 2), Vec2(2, 1), Vec2(1, 2), Vec2(1, 1)));
    // Coordinates are rounded to one decimal, with ties going to the even digit: 0.25 becomes 0.2
    // and 0.75 becomes 0.8.
    EXPECT_THAT(RandomValuesUtil::GetRandomPositions(0.25f, 0, 0.75f, 0), ElementsAre(Vec2(0.2f, 0.8f)));
    EXPECT_THROW(RandomValuesUtil::GetRandomPositions(1, 0, 1, 0, 0.01f), std::invalid_argument);
}

TEST_F(UtilsTest, ShufflesAndPicksReachEveryOutcome)
{
    const std::array items{1, 2, 3};
    std::set<std::vector<int>> orders;
    std::set<int> picks;
    // Three items have 3! = 6 orders. With fair shuffles, 100 rounds miss one of them about 7
    // times in 100 million runs.
    for (int i = 0; i < 100; ++i) {
        std::vector<int> copy = GetClone(&items);
        Shuffle(copy);
        orders.insert(copy);
        picks.insert(GetRandomItem(items));
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(picks, ElementsAre(1, 2, 3));
}

} // namespace

} // namespace zembrolt
