/*
 * Runs commands that wait for time, frames, tasks, tweens or somebody's action, and checks at
 * which moment they report completion. Tests start a command through the fixture, which keeps the
 * run alive and hands the command back, then move time with Wait or frames with RunFrames. What
 * happened is read from IsComplete, from a shared counter that callbacks raise, or from the log.
 * Several expected counts build on the ones before them, so steps within a test cannot be
 * reordered freely.
 */
#include "core/commands/AwaiterCommands.h"
#include "core/commands/Commands.h"
#include "core/commands/GameTimeScale.h"
#include "core/commands/SceneCommands.h"
#include "core/commands/WhileCommand.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Button.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <malloc.h>

namespace zembrolt {
namespace {

class WaitingCommandsTest : public EngineTest {
protected:
    // Keeps what Run returns in the fixture and gives back the same pointer, so the caller can
    // inspect or steer the command while it runs.
    template <class T>
    std::shared_ptr<T> Started(std::shared_ptr<T> command)
    {
        Keep(Run(command));
        return command;
    }

    template <class T, class... Arguments>
    std::shared_ptr<T> Start(Arguments&&... arguments)
    {
        return Started(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    static auto CountTopNodes(std::string_view name)
    {
        // The projection goes through std::invoke, which dereferences pointers, so Node::Name
        // works on the child pointers as it would on nodes.
        return std::ranges::count(Scene::Root().Children(), name, &Node::Name);
    }

    int _count = 0;
    const Action _increment = [this] { ++_count; };
};

Routine WaitTwoFrames()
{
    co_await NextFrame{};
    co_await NextFrame{};
}

TEST_F(WaitingCommandsTest, ADelayWaitsInGameTimeAndImposesTheGamesTimeScale)
{
    const CommandPtr instant = Started(Delay(0));
    // Even a delay of zero needs a frame to complete.
    EXPECT_FALSE(instant->IsComplete());
    RunFrames();
    EXPECT_TRUE(instant->IsComplete());

    GameTimeScale::Set(0);
    // The engine's scale is set to 1 behind the game's back. The delay must still follow the
    // game's scale of 0 and make no progress in the next two seconds.
    Time::SetScale(1);
    const CommandPtr second = Started(Delay(1));
    Wait(2);
    GameTimeScale::Set(2);
    // At double speed 0.45 s counts as 0.9 s of the delay, and the 0.05 s below brings it to 1.
    Wait(0.45);
    EXPECT_FALSE(second->IsComplete());
    Wait(0.05);
    EXPECT_TRUE(second->IsComplete());
}

TEST_F(WaitingCommandsTest, ATimerTicksAtOnceAndOnlyAPauseStopsIt)
{
    const auto timer = Started(Every(1, _increment));
    timer->Pause();
    timer->Resume();
    timer->CancelCommand();
    timer->TrySkip();
    // The first tick came at the start. Cancelling and skipping have no effect on this timer, and
    // a resume straight after the pause adds no tick.
    EXPECT_EQ(_count, 1);
    Wait(2.5);
    timer->Pause();
    Wait(3);
    // Ticks at 1 s and 2 s joined the first; the three paused seconds add none.
    EXPECT_EQ(_count, 3);
    timer->Resume();
    // After the long pause the tick comes within Resume itself, without a frame.
    EXPECT_EQ(_count, 4);
}

TEST_F(WaitingCommandsTest, ATimerThatTicksForHoursDoesNotGrowTheHeap)
{
    Keep(Run(Every(0.25f, _increment)));
    // A frame is as long as the interval, so it gives one tick, and 0.25 is exact in binary, so no
    // error builds up over the run.
    const auto heapAfter = [&](int ticks) {
        for (int i = 0; i < ticks; ++i)
            _engine.RunFrame(0.25);
        return mallinfo2().uordblks;
    };
    // The first 100 ticks let buffers reach their working size. The bound afterwards is about half
    // a byte for each of the 30,000 ticks, so leaking a single byte per tick would break it.
    const std::size_t settled = heapAfter(100);
    EXPECT_LE(heapAfter(30'000), settled + 16'384);
    // One tick at the start, then 100 and 30,000.
    EXPECT_EQ(_count, 30'101);
}

TEST_F(WaitingCommandsTest, ATaskCommandCompletesHoweverTheWaitEnds)
{
    // The timeout of the third command must run out even though game time stands still.
    GameTimeScale::Set(0);
    const Task good, bad;
    const CommandPtr succeeded = Started(Await(good));
    const CommandPtr failed = Started(Await(bad));
    const CommandPtr late = Started(Await(Task(), 0.5f));
    good.Complete();
    bad.Fail(std::make_exception_ptr(std::runtime_error("no service")));
    Wait(0.45);
    EXPECT_TRUE(succeeded->IsComplete() && failed->IsComplete());
    EXPECT_FALSE(late->IsComplete());
    Wait(0.1);
    EXPECT_TRUE(late->IsComplete());
    // A failed task is logged as an error and a timeout as a warning; both still complete their
    // commands, so a flow goes on after them.
    EXPECT_EQ(_log.TakeErrors("no service"), 1);
    EXPECT_EQ(_log.TakeWarnings("The operation has timed out."), 1);
}

TEST_F(WaitingCommandsTest, TheWaysInWhichATweenCommandEnds)
{
    // End is how the tween is ended halfway, IsComplete what the command must then report, and X
    // where the node must stay.
    struct Case {
        std::function<void(TweenCommand&, Tween&)> End;
        bool IsComplete;
        float X;
    };
    const Case cases[] = {{[&](auto&, auto&) { Wait(0.5); }, true, 10},
                          {[](auto& command, auto&) { command.TrySkip(); }, true, 10},
                          {[](auto& command, auto&) { command.Kill(); }, true, 5},
                          {[](auto&, auto& tween) { tween.Kill(); }, false, 5}};
    for (const Case& c : cases) {
        Node& node = Scene::Root().AddChild("box");
        Tween tween = TweenAnchoredX(node, 10, 1).SetEase(Ease::Linear);
        const auto command = Animate(tween, "Slide");
        // This time must not count: the tween is held until its command runs. After 0.5 s of
        // running x is therefore 5, where a tween that had started on its own would be at 7.
        Wait(0.2);
        Keep(Run(command));
        Wait(0.5);
        c.End(*command, tween);
        EXPECT_EQ(command->IsComplete(), c.IsComplete);
        // Leaves time for a tween that is still alive to move the node, which would show in X.
        Wait(1);
        EXPECT_NEAR(node.AnchoredPosition().x, c.X, 0.01);
        EXPECT_EQ(_log.Take(LogLevel::Info, "Started \nID: Slide => 1\nTarget: box\n WaitingCommandsTest.cpp:"), 1);
        // The end is logged once even when the tween is killed from outside, though the command
        // does not count as complete then.
        EXPECT_EQ(_log.Take(LogLevel::Info, "Completed \nID: Slide => 0\nTarget: box"), 1);
    }
}

TEST_F(WaitingCommandsTest, ATweensOwnCallbacksAllRunBeforeTheFlowGoesOn)
{
    // Both callbacks come first: (0 + 1 + 1) * 10 = 20. Had the next step run between them, the
    // result would be 1 * 10 + 1 = 11.
    Keep(Run(Sequence(Animate(Tween(0.1f, {}, {}).OnComplete(_increment).OnKill(_increment)),
                      Do(*this, [&] { _count *= 10; }))));
    Wait(0.1);
    EXPECT_EQ(_count, 20);
}

TEST_F(WaitingCommandsTest, WhenLoopsCheckTheirCondition)
{
    const Condition never = [] { return false; };
    const CommandFactory cycle = [&] { return Do(_increment); };
    EXPECT_TRUE(Start<WhileCommand>(never, cycle)->IsComplete());
    EXPECT_EQ(_count, 0);
    EXPECT_TRUE(Start<DoWhileCommand>(never, cycle)->IsComplete());
    EXPECT_EQ(_count, 1);

    // The command waits while its condition holds. _count starts at 1, so the first check gives 2
    // and waits on, and the second, at two seconds, gives 3 and ends the wait.
    const auto wait = Start<ConditionDelayCommand>([&] { return ++_count < 3; });
    Wait(1.9);
    EXPECT_FALSE(wait->IsComplete());
    Wait(0.1);
    EXPECT_TRUE(wait->IsComplete());

    // A loop that is given nothing to run ends, as if its condition had failed.
    const Condition always = [] { return true; };
    const CommandFactory nothing = [&] { return ++_count, CommandPtr(); };
    EXPECT_TRUE(Start<WhileCommand>(always, nothing)->IsComplete());
    EXPECT_TRUE(Start<DoWhileCommand>(always, nothing)->IsComplete());
    // The wait left 3, and each of the two loops asked its factory once.
    EXPECT_EQ(_count, 5);
}

TEST_F(WaitingCommandsTest, AwaitersCompleteWhenSomebodyElseActs)
{
    Button& button = Scene::Root().AddChild("button").Add<Button>();
    UpdatingValue<int> value;
    const CommandPtr other = Do();
    const auto starter = std::make_shared<ManualStarterCommand>(Do());
    const std::pair<CommandPtr, Action> cases[] = {
        {std::make_shared<ButtonTapAwaiterCommand>(button), [&] { button.InvokeClick(); }},
        {std::make_shared<UpdatingValueChangeAwaiterCommand<int>>(value, 2), [&] { value.SetValue(2); }},
        {std::make_shared<AutoStartCommandCompleteAwaiter>([&] { return other; }), [&] { other->StartCommand(); }},
        {starter, [&] { starter->StartWrappedCommand(); }}};
    // Completion must come within the act itself, since no frame runs between it and the check.
    for (const auto& [awaiter, act] : cases) {
        EXPECT_FALSE(Started(awaiter)->IsComplete());
        act();
        EXPECT_TRUE(awaiter->IsComplete());
    }
    // The value is already 2, so there is no change to wait for and the awaiter completes as it
    // starts.
    EXPECT_TRUE(Start<UpdatingValueChangeAwaiterCommand<int>>(value, 2)->IsComplete());
}

TEST_F(WaitingCommandsTest, RoutinesAndEndsOfFramesRunOnHostsThatAreMadeOnceAndAgainWhenMissing)
{
    // Takes six frames: two for each strand and one for each zero delay. The runs of 1 and 4
    // frames below therefore leave it one short.
    const CommandPtr strand = Started(Sequence(Strand(WaitTwoFrames), Strand(WaitTwoFrames), Delay(0), Delay(0)));
    Start<EndOfFrameWrappedCommand>(Do(_increment));
    Start<EndOfFrameWrappedCommand>(Do(_increment))->CancelCommand();
    EXPECT_EQ(_count, 0);
    RunFrames();
    EXPECT_EQ(_count, 1);
    RunFrames(4);
    EXPECT_FALSE(strand->IsComplete());
    RunFrames();
    EXPECT_TRUE(strand->IsComplete());
    EXPECT_EQ(CountTopNodes("StrandHandler"), 2);

    CommonInstantiateToolHandler::CheckInit().GetNode().Destroy();
    // The destroyed host leaves the scene with the frame. Only then does the next use have to make
    // another one.
    RunFrames();
    EXPECT_EQ(CountTopNodes("CommonInstantiateTool"), 0);
    CommonInstantiateToolHandler::InstantiateObject<Node>(Layout::FromText("{}", "empty"), Scene::Root());
    EXPECT_EQ(CountTopNodes("CommonInstantiateTool"), 1);
}

TEST_F(WaitingCommandsTest, ACopyStandsWhereItsTemplateDoesAndDestroyingItTwiceIsHarmless)
{
    Node& original = Scene::Root().AddChild("original");
    original.SetWorldPosition({3, 4});
    Node& shelf = Scene::Root().AddChild("shelf");
    shelf.SetWorldPosition({100, 0});
    Handle<Node> copy;
    Start<InstantiateCommand<Node>>(original, shelf, [&](Node& made) { copy = made; });
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), &shelf);
    // The world position is kept. Had the copy kept its local one, the shelf's offset would put it
    // at (103, 4).
    EXPECT_EQ(copy->WorldPosition(), Vec2(3, 4));

    // Built while the copy still exists but started after it is gone, when it must complete all
    // the same.
    const auto late = std::make_shared<DestroyCommand>(*copy);
    EXPECT_TRUE(Start<DestroyCommand>(*copy)->IsComplete());
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(Started(late)->IsComplete());
}

} // namespace

} // namespace zembrolt
