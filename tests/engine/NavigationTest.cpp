/*
 * Simulates crowds of walkers and checks that they spread, arrive, come to rest and stay within
 * their bounds. Most tests fill a Meadow, which steps a Crowd at the fixed time step, checks every
 * stride and stops walkers that are within range; the tests then look at the final positions. The
 * last two drive a NavigationAgent through whole engine frames instead, where game time and
 * drawing come in.
 */
#include "support/EngineTest.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"

#include <deque>

namespace zembrolt {
namespace {

constexpr float MeleeRange = 1.6f;
constexpr float PostRange = 0.2f;
constexpr float FieldEdge = 3.5f;

/// Walkers that stop within range of their destinations, as units do.
class Meadow {
public:
    Walker& Add(Vec2 from, Vec2 to, float range, float speed = 2)
    {
        Walker& walker = _walkers.emplace_back(Walker{.Position = from, .Destination = to, .Speed = speed});
        walker.Bounds = {{-30, -FieldEdge}, {30, FieldEdge}};
        _pointers.push_back(&walker);
        _ranges.push_back(range);
        return walker;
    }

    // It stands on its own destination from the start, so it is an obstacle that never walks.
    void AddStopped(Vec2 position) { Add(position, position, 0).IsStopped = true; }

    void Run(float seconds)
    {
        for (int step = 0; step < seconds / Time::FixedDelta; ++step) {
            const std::vector<Vec2> before = Positions();
            _crowd.Step(_pointers, Time::FixedDelta);
            for (std::size_t i = 0; i < _walkers.size(); ++i) {
                Walker& walker = _walkers[i];
                // A stopped walker may not move at all, and the others no further than their speed
                // allows, with one percent to spare for rounding.
                const float longestStride = walker.IsStopped ? 0 : walker.Speed * Time::FixedDelta * 1.01f;
                // A failed assertion leaves only Run, and the test itself goes on.
                ASSERT_LE(glm::distance(walker.Position, before[i]), longestStride);
                ASSERT_LE(std::abs(walker.Position.y), FieldEdge + 0.001f);
                // Stopping is done here, after the step, and lasts: a walker once within range is
                // never set walking again by this line. The destination is read without a check,
                // so each walker of a Meadow needs one.
                walker.IsStopped |= glm::distance(walker.Position, *walker.Destination) <= _ranges[i];
            }
        }
    }

    std::vector<Vec2> Positions() const
    {
        std::vector<Vec2> positions;
        for (const Walker& walker : _walkers)
            positions.push_back(walker.Position);
        return positions;
    }

    auto StoppedCount() const { return std::ranges::count_if(_walkers, &Walker::IsStopped); }

    float ClosestPair() const
    {
        // Larger than any distance in a field of 60 by 7, and also the result for fewer than two
        // walkers.
        float closest = 100;
        for (std::size_t i = 0; i < _walkers.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                closest = std::min(closest, glm::distance(_walkers[i].Position, _walkers[j].Position));
        }
        return closest;
    }

private:
    Crowd _crowd;
    // A deque leaves its elements in place as it grows at the end, so the references that Add
    // returns and the pointers handed to the crowd stay valid. A vector would break both.
    std::deque<Walker> _walkers;
    std::vector<Walker*> _pointers;
    std::vector<float> _ranges;
};

class NavigationTest : public EngineTest {
protected:
    /// In a parent that is moved and scaled, since an agent's figures are in the world.
    NavigationAgent& MakeAgent(Vec2 position)
    {
        // Both scales would distort the speed and the bounds if the agent took them as local
        // figures.
        const Layout layout = Layout::FromText(R"({"position": [3, 1], "scale": 0.5, "children": [
            {"name": "unit", "scale": 0.1, "NavigationAgent": {"speed": 2, "bounds": [-9, -3.5, 9, 3.5]}}]})",
                                               "field");
        NavigationAgent& agent = *layout.Instantiate(Scene::Root()).Require<NavigationAgent>("unit");
        agent.Warp(position);
        return agent;
    }

    Meadow _field;
};

TEST_F(NavigationTest, WalkersSpawnedOnOnePointSpreadOutTheSameWayEveryTime)
{
    Meadow again;
    for (Meadow* const field : {&_field, &again}) {
        for (int i = 0; i < 30; ++i)
            field->Add({-7, 0}, {20, 0}, 0);
        field->Run(5);
    }
    EXPECT_GT(_field.ClosestPair(), 0.7f);
    // Walkers on one point have no direction in which to part, yet the choice must come out the
    // same, so the two fields are compared exactly.
    EXPECT_EQ(_field.Positions(), again.Positions());
}

TEST_F(NavigationTest, ALatecomerWalksRoundToTheGapOnTheFarSideOfARing)
{
    _field.AddStopped({0, 0});
    // Nine walkers stand 35 degrees apart, from 40 to 320, just within melee range. That leaves a
    // gap of 80 degrees around the positive x axis, while the latecomer comes from the negative
    // side.
    for (int degrees = 40; degrees <= 320; degrees += 35) {
        const Vec2 place = Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * 1.59f;
        _field.Add(place, {0, 0}, MeleeRange).IsStopped = true;
    }
    const Walker& latecomer = _field.Add({-7, 0}, {0, 0}, MeleeRange);
    _field.Run(10);
    EXPECT_TRUE(latecomer.IsStopped);
    // Being within range is not enough: this places it in the gap.
    EXPECT_GT(latecomer.Position.x, 1);
    EXPECT_GT(_field.ClosestPair(), 0.85f);
}

TEST_F(NavigationTest, AThrongFillsTheRingAndTheRestWaitWithoutJitter)
{
    _field.AddStopped({3, 0});
    // One sets out every 0.2 seconds at a speed of its own, so faster ones catch up with those
    // ahead.
    for (int i = 0; i < 40; ++i) {
        _field.Add({-7, 0}, {3, 0}, MeleeRange, Random::Range(1.0f, 3.0f));
        _field.Run(0.2f);
    }
    _field.Run(30);
    // The stopped walker in the middle counts too, so at least ten others must have arrived.
    EXPECT_GT(_field.StoppedCount(), 10);
    EXPECT_GT(_field.ClosestPair(), 0.4f);

    const std::vector<Vec2> settled = _field.Positions();
    _field.Run(1);
    // Those still waiting outside the ring are compared as well, and exactly, so the slightest
    // jitter fails.
    EXPECT_EQ(_field.Positions(), settled);
}

TEST_F(NavigationTest, AWallAcrossTheWholeFieldIsSlippedThrough)
{
    // Fifteen walkers stand half a unit apart from edge to edge, so there is no way round. Steps
    // of 0.5 are exact in a float, so the last one does stand on the upper edge.
    for (float y = -FieldEdge; y <= FieldEdge; y += 0.5f)
        _field.AddStopped({0, y});
    const Walker& walker = _field.Add({-3, 3}, {5, 0}, MeleeRange);
    _field.Run(7);
    EXPECT_TRUE(walker.IsStopped);
}

TEST_F(NavigationTest, EveryoneReachesAPostAmongThoseWhoAlreadyStand)
{
    for (const bool isFromOnePoint : {true, false}) {
        Meadow field;
        for (int i = 0; i < 49; ++i) {
            const Vec2 scattered(Random::Range(2.0f, 9.0f), Random::Range(-3.0f, 3.0f));
            // Integer division lays the posts out in a 7x7 grid one unit apart, from (1, 3) for
            // the first to (-5, -3) for the last. Coming from the left, later walkers have the
            // nearer posts, so the earlier ones must pass them.
            field.Add(isFromOnePoint ? Vec2(-6.3f, 0) : scattered, Vec2(1 - i / 7, 3 - i % 7), PostRange,
                      Random::Range(1.0f, 3.0f));
        }
        field.Run(25);
        EXPECT_EQ(field.StoppedCount(), 49);
    }
}

TEST_F(NavigationTest, WalkersInHasteComeInSideBySideEvenIfStoppedOutside)
{
    // Without a destination and stopped, a walker has only its haste to bring it in from x = 11 to
    // the edge at 7. Both start on the same point, so Temper alone tells them apart, and the one
    // with more of it ends up higher.
    Walker first{.Position = {11, 0}, .Bounds = {{-7, -3}, {7, 3}}, .IsStopped = true, .Temper = 0.1f, .Haste = 1};
    Walker second = first;
    second.Temper = 0.9f;
    Crowd crowd;
    for (int step = 0; step < 3 / Time::FixedDelta; ++step)
        crowd.Step(std::array{&first, &second}, Time::FixedDelta);
    EXPECT_NEAR(first.Position.x, 7, 0.1f);
    EXPECT_NEAR(second.Position.x, 7, 0.1f);
    EXPECT_GT(second.Position.y - first.Position.y, 2);
    EXPECT_EQ(first.Velocity, Vec2(0));
}

TEST_F(NavigationTest, AHeapOfStoppedWalkersLeansApartWithoutMovingAndComesToRest)
{
    std::vector<Walker*> heap;
    for (int i = 0; i < 12; ++i) {
        // The twelve walkers share six places 0.8 apart: number 7 stands at (1, 0) * 0.8, just
        // like number 1.
        heap.push_back(&_field.Add(Vec2(i % 2, i / 2 % 3) * 0.8f, {0, 0}, 0));
        heap.back()->IsStopped = true;
        heap.back()->ElbowRoom = 1.5f;
    }
    const std::vector<Vec2> places = _field.Positions();
    _field.Run(15);
    // Leaning is an offset beside the position, which has to stay exactly as it was.
    EXPECT_EQ(_field.Positions(), places);
    for (std::size_t i = 0; i < heap.size(); ++i) {
        EXPECT_LT(glm::length(heap[i]->LeanVelocity), 0.1f);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(places[i] + heap[i]->Lean, places[j] + heap[j]->Lean), 0.7f);
    }
}

TEST_F(NavigationTest, AHeapAtTheEdgeOfTheGroundLeansNoFurtherThanItsBounds)
{
    // The lowest row of the heap stands right on the edge of this ground, so any lean downwards
    // would leave it.
    const Rect ground{{-1, 0}, {2, 3}};
    std::vector<Walker*> heap;
    for (int i = 0; i < 12; ++i) {
        heap.push_back(&_field.Add(Vec2(i % 2, i / 2 % 3) * 0.8f, {0, 0}, 0));
        heap.back()->IsStopped = true;
        heap.back()->ElbowRoom = 1.5f;
        heap.back()->Bounds = ground;
    }
    const std::vector<Vec2> places = _field.Positions();
    // Looking after every second also catches a lean that goes too far and comes back.
    for (int second = 0; second < 5; ++second) {
        _field.Run(1);
        for (std::size_t i = 0; i < heap.size(); ++i) {
            const Vec2 drawn = places[i] + heap[i]->Lean;
            // Clamping changes only a point outside the ground, so equality means that it lies
            // within.
            EXPECT_EQ(glm::clamp(drawn, ground.Min, ground.Max), drawn) << i;
        }
    }
    EXPECT_EQ(_field.Positions(), places);
    // Without this a heap that does not lean at all would pass.
    EXPECT_GT(std::ranges::max(heap, {}, [](const Walker* walker) { return walker->Lean.y; })->Lean.y, 0.3f);
}

TEST_F(NavigationTest, AnAgentFollowsGameTimeAndKeepsToItsBounds)
{
    NavigationAgent& agent = MakeAgent({12, 0});
    MakeAgent({10, 0}).SetActive(false);
    agent.SetDestination({0, 0});
    Time::SetScale(2);
    Wait(1);
    // At double game time a speed of 2 covers 4 units in a second, from 12 to 8.
    EXPECT_NEAR(agent.GetNode().WorldPosition().x, 8, 0.2f);
    EXPECT_NEAR(agent.GetNode().WorldPosition().y, 0, 0.001f) << "a hidden agent is in nobody's way";

    agent.SetDestination({20, 20});
    Wait(2);
    // The destination lies outside the bounds, so the agent ends in the corner nearest to it.
    EXPECT_LT(glm::distance(agent.GetNode().WorldPosition(), Vec2(9, FieldEdge)), 0.02f);

    agent.Warp({0, 0});
    Wait(1);
    // Warping also drops the destination, or the agent would have set off again.
    EXPECT_EQ(agent.GetNode().WorldPosition(), Vec2(0));
}

TEST_F(NavigationTest, AnAgentIsDrawnEvenlyBetweenItsStepsButNotAfterCodeMovesIt)
{
    NavigationAgent& agent = MakeAgent({-8, 0});
    // This gives the place where the agent is drawn, which Modify may shift away from where its
    // node stands.
    const auto drawnX = [&] {
        DrawState state{.ToPixels = agent.GetNode().LocalToWorld()};
        agent.Modify(state);
        return state.ToPixels.Origin.x;
    };
    agent.SetDestination({8, 0});
    Wait(1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawnX();
        RunFrames();
        // Steps and frames need not coincide, yet every frame must advance the drawing by the same
        // share of the speed.
        EXPECT_NEAR(drawnX() - before, agent.Speed() * FrameSeconds, 0.001f);
    }
    agent.GetNode().SetWorldPosition({5, 0});
    // A node moved by code is drawn at its new place at once, not on the way there from the old
    // one.
    EXPECT_FLOAT_EQ(drawnX(), 5);
}

} // namespace
} // namespace zembrolt
