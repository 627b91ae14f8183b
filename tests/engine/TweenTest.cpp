/*
 * Plays tweens on one node, lets simulated time pass with Wait or RunFrames, and then reads the
 * node's position and scale back. Each test gets a new fixture and so a new node. MoveTo is
 * linear, so an expected position follows from the elapsed share of its duration, and what Play
 * returns is handed to Keep.
 */
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween MoveTo(float x, float seconds) { return TweenAnchoredX(_node, x, seconds).SetEase(Ease::Linear); }
    float X() const { return _node.AnchoredPosition().x; }

    Node& _node = Scene::Root().AddChild("node");
};

TEST_F(TweenTest, ASequenceStartsEachTweenFromWhereTheLastOneEnded)
{
    // The moves fill seconds 0 to 1 and 2 to 3. Join starts the scale with the second move, at 2,
    // so it ends at 4. At 2.5 the node is halfway from 10 to 30, and at 3 the scale is 1 + (1 -
    // 0.5 * 0.5) = 1.75.
    Keep(Tween::Sequence()
             .Append(MoveTo(10, 1))
             .AppendInterval(1)
             .Append(MoveTo(30, 1))
             .Join(TweenScale(_node, 2, 2))
             .Play());
    Wait(1.5);
    EXPECT_FLOAT_EQ(X(), 10);
    Wait(1);
    EXPECT_NEAR(X(), 20, 1e-3);
    Wait(0.5);
    EXPECT_NEAR(_node.Scale().x, 1.75f, 1e-3) << "half way in time, out-quad";
}

TEST_F(TweenTest, ALoopRestartsAndRunsItsCallbackOnceEachTimeAlsoInALongFrame)
{
    int laps = 0;
    Keep(Tween::Sequence().Append(MoveTo(10, 0.1f)).AppendCallback([&] { ++laps; }).SetLoops(Tween::Forever).Play());
    // One frame of 0.25 s holds two laps of 0.1 s and half of a third, hence two callbacks and x =
    // 5.
    _engine.RunFrame(0.25);
    EXPECT_EQ(laps, 2);
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(TweenTest, CompletingKillingAndCuttingDifferInWhatTheyRun)
{
    std::string calls;
    const auto traced = [&] { return MoveTo(10, 1).OnComplete([&] { calls += "c"; }).OnKill([&] { calls += "k"; }); };

    // Resetting what Play returned drops this tween without running either callback, so the first
    // "k" comes from KillAll alone.
    traced().Play().Reset();
    Keep(traced().Play());
    Tween::KillAll();
    Wait(2);
    EXPECT_EQ(calls, "k");
    EXPECT_EQ(X(), 0);

    const Tween tween = traced();
    Keep(tween.Play());
    tween.Pause();
    Wait(2);
    EXPECT_EQ(X(), 0);
    tween.Complete();
    // Completing runs "c" and then "k"; the second call adds nothing.
    tween.Complete();
    EXPECT_EQ(calls, "kck");
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, ASequenceGoesOnWhenAPartOfItKillsItself)
{
    const Tween part = Tween::Sequence();
    part.AppendCallback([&part] { part.Kill(); }).AppendInterval(0.5f);
    Keep(Tween::Sequence().Append(part).Append(MoveTo(10, 0.5f)).Play());
    Wait(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, OneWhoseTargetIsGoneStillCompletes)
{
    bool isComplete = false;
    Keep(MoveTo(10, 1).OnComplete([&] { isComplete = true; }).Play());
    _node.Destroy();
    Wait(1);
    EXPECT_TRUE(isComplete);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan)
{
    Keep(TweenShake(_node, 1, 6, 30, 90).Play());
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        farthest = std::max(farthest, glm::length(_node.AnchoredPosition()));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(3), testing::Le(6.001)));
    EXPECT_EQ(_node.AnchoredPosition(), Vec2(0));
}

} // namespace
} // namespace zembrolt
