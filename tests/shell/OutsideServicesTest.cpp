/*
 * Checks the sign-in to the online services and the bridge that reports level events, mostly by
 * the lines they log and the results their tasks give. A cloud under the test's control keeps the
 * sign-in open, so the state in between can be checked before it fails.
 */
#include "engine/base/Errors.h"
#include "shell/online/BrevalloDrossellManager.h"
#include "shell/remote/CommonCorvaneServicesManager.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using OutsideServicesTest = EngineTest;

/// A platform whose sign-in ends when and how the test says.
struct SlowCloud final : ICloudServices {
    Task Initialize() override { return Task::Completed(); }
    // The manager receives a copy of the handle, and failing SignIn later reaches it, since copies
    // stand for the same operation.
    Task SignInAnonymously() override { return SignIn; }
    std::string PlayerId() const override { return {}; }

    Task SignIn;
};

TEST_F(OutsideServicesTest, SignsInOnceAndRunsWhatWaitedForIt)
{
    CommonCorvaneServicesManager manager;
    int calls = 0;
    Keep(manager.CallOnInit([&] { ++calls; }));
    EXPECT_EQ(calls, 0);

    // The result tells whether this call did the work: true for the first, false for a repeat,
    // which also leaves the waiting callback alone.
    EXPECT_TRUE(manager.Initialize().Result());
    EXPECT_FALSE(manager.Initialize().Result());
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(_log.Lines(LogLevel::Info), testing::ElementsAre("Sign in anonymously succeeded!",
                                                                 testing::MatchesRegex("PlayerID: [-0-9a-f]{36}")));

    // Once the sign-in is over there is nothing to wait for, so the callback runs within the call.
    Keep(manager.CallOnInit([&] { ++calls; }));
    EXPECT_EQ(calls, 2);
}

TEST_F(OutsideServicesTest, AFailedSignInIsLoggedAndStillEndsTheStart)
{
    // Pairs each kind of failure with its own log line: one quotes a message, the other an error
    // code.
    const std::pair<std::exception_ptr, const char*> failures[] = {
        {std::make_exception_ptr(AuthenticationError("denied")), "methods. Error: denied"},
        {std::make_exception_ptr(RequestFailedError("503")), "methods. Error code: 503"}};
    for (const auto& [error, line] : failures) {
        SlowCloud cloud;
        CommonCorvaneServicesManager manager(cloud);
        bool isCalled = false;
        const Tie call = manager.CallOnInit([&] { isCalled = true; });
        const TaskOf<bool> start = manager.Initialize();
        RunFrames();
        EXPECT_FALSE(start.IsDone());
        // A second call during a pending sign-in returns false at once and does not wait for the
        // first.
        EXPECT_FALSE(manager.Initialize().Result());

        cloud.SignIn.Fail(error);
        RunFrames();
        // The failure is logged but not passed on. The start still yields true and the waiting
        // callback runs, so a game without a sign-in is not held up.
        EXPECT_TRUE(start.Result());
        EXPECT_TRUE(isCalled && manager.IsInitialize() && !manager.IsOnInitializeProcess());
        EXPECT_EQ(_log.TakeErrors(line), 1);
    }
}

TEST_F(OutsideServicesTest, ThePublisherIsReadyAtOnceAndHearsOfEachLevelEvent)
{
    const BrevalloDrossellManager bridge;
    EXPECT_TRUE(bridge.IsBrevalloDrossellReady());

    bridge.OnLevelStateChanged(BDLevelStateType::Start, EBdLevelType::Tutorial, 0);
    bridge.OnLevelStateChanged(BDLevelStateType::Complete, EBdLevelType::Regular, 1);
    bridge.OnLevelStateChanged(BDLevelStateType::Failed, EBdLevelType::Regular, 2);
    // A value outside the known states is refused with an exception and adds no line, so the log
    // below holds three lines for four calls.
    EXPECT_THROW(bridge.OnLevelStateChanged(static_cast<BDLevelStateType>(3), EBdLevelType::Regular, 0),
                 ArgumentOutOfRange);
    EXPECT_THAT(
        _log.Lines(LogLevel::Info),
        testing::ElementsAre("Level started: Tutorial 0", "Level completed: Regular 1", "Level failed: Regular 2"));
}

} // namespace
} // namespace zembrolt
