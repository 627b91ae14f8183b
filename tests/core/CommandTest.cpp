/*
 * Tests the command trees: sequences, parallel groups, conditions, loops, deferred steps, timers
 * and tweens. Most tests build a tree from steps that add a letter to a shared trace, run it, let
 * simulated time pass and compare the trace, so one string shows both what ran and in what order.
 * By convention '!' marks a step that must not run and '.' a completion. Run starts a tree and
 * gives back a tie; the tree goes on while the tie or its owner lasts, which is why the results
 * are handed to Keep or stored.
 */
#include "core/commands/CommandHolderCommand.h"
#include "core/commands/Commands.h"
#include "core/commands/DelayCommand.h"
#include "core/commands/TavrinCommand.h"
#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

/// Reports its flags as a popup does, so that it can be queued again.
class Window : public ComponentCommand {
public:
    // Is complete from the moment it opens, but its callbacks wait for Close.
    void StartCommand() override
    {
        SetRunning(true);
        SetComplete(true);
        ++Openings;
    }

    void Close()
    {
        // The flags must be cleared before the callbacks run. A callback may move a sequence on to
        // this same window, and a sequence passes over a command that is complete.
        SetRunning(false);
        SetComplete(false);
        RunCompleteCallbacks();
    }

    int Openings = 0;
};

// Does nothing when started, so it stays running until the test calls Complete.
class Chore : public TavrinCommand {
    void Started() override {}
};

Routine Done()
{
    co_return;
}

Routine AFrame()
{
    co_await NextFrame{};
}

// The letter is copied into the routine, but the trace is a reference and must outlive it. If the
// routine is dropped while it waits, nothing is added.
Routine NoteAfterAFrame(std::string& trace, char letter)
{
    co_await AFrame();
    trace += letter;
}

class CommandTest : public EngineTest {
protected:
    Action Note(char letter)
    {
        return [this, letter] { _trace += letter; };
    }
    CommandPtr Step(char letter) { return Do(Note(letter)); }

    /// Notes the letter when the command completes.
    template <class T>
    std::shared_ptr<T> Watched(std::shared_ptr<T> command, char letter = '.')
    {
        // The fixture is the callback's owner. The same command comes back, so nested calls add
        // several callbacks to it, the innermost first.
        command->SetCompleteCallback(*this, Note(letter));
        return command;
    }

    std::string _trace;
};

TEST_F(CommandTest, CallbacksRunOnceInOrderAndNotAfterACancelOrForAnOwnerThatIsGone)
{
    const auto command = Watched(Watched(std::make_shared<DummyCommand>(Note('s')), 'a'), 'b');
    // The temporary owner is gone at the end of this line, so its callback never runs.
    command->SetCompleteCallback(Lifetime(), Note('!'));
    command->SetCompleteCallback(*this, [&](ICommand& finished) { EXPECT_EQ(&finished, command.get()); });
    command->StartCommand();
    // Starting while running and completing twice have no effect: "sab" holds one start and one
    // round of callbacks.
    command->StartCommand();
    command->Complete();
    command->Complete();
    EXPECT_EQ(_trace, "sab");

    // This start adds a third 's'-side letter to the trace, but the cancel drops the new callback.
    // The later Complete still finishes the command and its task, and the last start adds one more
    // 's', giving "sabss".
    const Task task = Watched(command, '!')->StartCommandAsTask();
    command->CancelCommand();
    EXPECT_FALSE(task.IsDone());
    command->Complete();
    EXPECT_TRUE(command->IsComplete() && task.IsDone());
    command->StartCommand();
    command->Complete();
    EXPECT_EQ(_trace, "sabss");
}

TEST_F(CommandTest, ACallbackAddedDuringACompletionWaitsForTheNext)
{
    const auto command = std::make_shared<DummyCommand>();
    // The new callback is added while the completion is being reported. It must not join that
    // round, or '.' would appear one Complete too early.
    command->SetCompleteCallback(*this, [&] { Watched(command)->StartCommand(); });
    command->StartCommand();
    command->Complete();
    EXPECT_EQ(_trace, "");
    command->Complete();
    EXPECT_EQ(_trace, ".");
}

TEST_F(CommandTest, TheSkipTest)
{
    struct Case {
        int Level, Asked;
        bool IsForce, IsAccepted;
        int LevelAfter;
    };
    // A level of 2 refuses 1 and accepts 3. Force makes it accept 1 and lowers its level to 1. A
    // level of -1 refuses even a forced 100.
    for (const Case c :
         {Case{2, 1, false, false, 2}, {2, 3, false, true, 2}, {2, 1, true, true, 1}, {-1, 100, true, false, -1}}) {
        const auto group = SkippableSequence(c.Level);
        EXPECT_EQ(group->TrySkip(c.Asked, c.IsForce), c.IsAccepted);
        EXPECT_EQ(group->SkippedLevel(), c.IsAccepted ? c.Asked : 0);
        EXPECT_EQ(group->SkipLevel(), c.LevelAfter);
    }

    // A group of level 1 lifts a lower child to 1 and leaves a child of 2 as it is.
    const CommandPtr low = Do();
    const CommandPtr high = SkippableSequence(2);
    Keep(Run(SkippableSequence(1, low, high)));
    EXPECT_EQ(low->SkipLevel(), 1);
    EXPECT_EQ(high->SkipLevel(), 2);
    // Refused although forced and far above the level, as the step has already run to its end.
    EXPECT_FALSE(low->TrySkip(100, true));
}

TEST_F(CommandTest, ATreeRunsInTheOrderWrittenAndDecidesWhenItGetsThere)
{
    bool isSet = false;
    const auto readFlag = [&] { return isSet; };
    // The flag is false while the tree is built and is set by a step inside it. Conditions and
    // factories that looked too early would note '!' instead of 'e' or 'f'. The null step and the
    // empty groups are simply passed.
    Keep(Run(Watched(Sequence(Step('a'), nullptr, If(*this, readFlag, Step('!')), Do(*this, [&] { isSet = true; }),
                              Parallel(Delayed(Step('d'), 2), Delayed(Step('c'), 1), Step('b')),
                              If(
                                  *this, readFlag, [&] { return Step('e'); }, Step('!')),
                              Parallel(), Sequence(), Defer(*this, [&] { return Step(isSet ? 'f' : '!'); })))));
    EXPECT_EQ(_trace, "ab");
    // The parallel children start together: 'b' comes at once, 'c' after 1 second and 'd' after 2.
    // The group ends with its slowest child, and the rest follows in the same moment.
    Wait(1.9);
    EXPECT_EQ(_trace, "abc");
    Wait(0.1);
    EXPECT_EQ(_trace, "abcdef.");
}

TEST_F(CommandTest, AStepWhoseOwnerHasGoneDoesNothingAndTheFlowGoesOn)
{
    // Each builds a step that notes its letter; the owner lives for the first and has gone by the second.
    const std::function<CommandPtr(const Lifetime&, char)> builders[] = {
        [&](const Lifetime& owner, char name) { return Do(owner, Note(name)); },
        [&](const Lifetime& owner, char name) { return Defer(owner, [this, name] { return Step(name); }); },
        [&](const Lifetime& owner, char name) {
            // With the owner gone neither branch runs, so the missing answer does not count as
            // false.
            return If(
                owner, [] { return true; }, Step(name), Step('!'));
        },
        [&](const Lifetime& owner, char name) {
            return If(
                owner, [] { return false; }, Step('!'), Step(name));
        },
        [&](const Lifetime& owner, char name) {
            // The counter lets the condition hold once, so the loop makes a single cycle.
            return While(
                owner, [n = 0]() mutable { return n++ == 0; }, [this, name] { return Step(name); });
        },
        [&](const Lifetime& owner, char name) { return Strand(owner, [this, name] { return Note(name)(), Done(); }); },
    };
    for (const auto& build : builders) {
        _trace.clear();
        std::optional<Lifetime> owner(std::in_place);
        // Both steps are built while the owner lives; the step between them ends it. The second is
        // therefore skipped when its turn comes, while 'b' and '.' show that the sequence went on.
        Keep(Run(
            Watched(Sequence(build(*owner, 'a'), Do(*this, [&] { owner.reset(); }), build(*owner, '!'), Step('b')))));
        EXPECT_EQ(_trace, "ab.");
    }

    // A loop whose owner goes in a cycle ends after it, and a routine where it waits; a timer goes on, silently.
    _trace.clear();
    std::optional<Lifetime> owner(std::in_place);
    Keep(Run(Watched(Sequence(
        While(
            *owner, [] { return true; }, [&] { return Sequence(Step('a'), Do(*this, [&] { owner.reset(); })); }),
        Step('b')))));
    owner.emplace();
    Keep(Run(Watched(Sequence(Strand(*owner, [this] { return NoteAfterAFrame(_trace, '!'); }), Step('c')))));
    // The routine is still waiting for its frame here. It is dropped, so '!' never comes, and the
    // sequence moves on to 'c'.
    owner.reset();
    Wait(0.1);
    EXPECT_EQ(_trace, "ab.c.");
    owner.emplace();
    // Fires at once and then each second, which makes two letters in 1.5 seconds. Without its
    // owner it keeps running but notes nothing more.
    const auto timer = Every(*owner, 1, Note('t'));
    Keep(Run(timer));
    Wait(1.5);
    owner.reset();
    Wait(2);
    EXPECT_EQ(_trace, "ab.c.tt");
    EXPECT_TRUE(timer->IsRunning());
}

// Becomes false instead of stopping the build when a call does not compile. It is true only if
// both calls do.
template <class Function>
constexpr bool IsTakenWithoutOwner = requires(Function function)
{
    Do(function);
    Every(1, function);
};
template <class Test>
constexpr bool IsAskedWithoutOwner = requires(Test test)
{
    If(test, Do());
    While(test, [] { return Do(); });
};
template <class Factory>
constexpr bool IsBuiltWithoutOwner = requires(Factory factory)
{
    Defer(factory);
    If([] { return true; }, factory);
};

TEST_F(CommandTest, AClosureThatCapturesGoesInOnlyWithItsOwner)
{
    int count = 0;
    const auto counting = [&count] { ++count; };
    const auto asking = [this] { return _trace.empty(); };
    const auto building = [this] { return Step('!'); };
    // Closures that capture are turned away without an owner. Those that capture nothing, and
    // values already of the types Action, Condition or CommandFactory, are accepted below.
    static_assert(!IsTakenWithoutOwner<decltype(counting)> && !IsAskedWithoutOwner<decltype(asking)> &&
                  !IsBuiltWithoutOwner<decltype(building)>);
    static_assert(IsTakenWithoutOwner<decltype([] {})> && IsTakenWithoutOwner<Action>);
    static_assert(IsAskedWithoutOwner<decltype([] { return true; })> && IsAskedWithoutOwner<Condition>);
    static_assert(IsBuiltWithoutOwner<decltype([] { return Do(); })> && IsBuiltWithoutOwner<CommandFactory>);

    // Unowned states openly that a capturing closure has no owner. The three steps add 1, 10 and
    // 1, as the trace is empty and the condition holds.
    Keep(Run(
        Sequence(Do(*this, counting), Do(Unowned, [&count] { count += 10; }), If(*this, asking, Do(*this, counting)))));
    EXPECT_EQ(count, 12);
}

TEST_F(CommandTest, ASequencePassesOverACompleteCommandAndAParallelGroupStartsItAgain)
{
    const CommandPtr step = Step('a');
    // The second entry is already complete when its turn comes and is passed over, but the
    // parallel group starts it anew: "a-a".
    Keep(Run(Sequence(step, step, Step('-'), Parallel(step))));
    EXPECT_EQ(_trace, "a-a");
}

TEST_F(CommandTest, ACancelLetsRunningChildrenFinishAndSilencesTheGroup)
{
    // In the first two groups the running child is not canceled itself and still notes its letter.
    // The third is canceled directly, so the step behind its delay never starts.
    const CommandPtr groups[] = {Sequence(Watched(Delay(1), 'a'), Step('!')), Parallel(Delayed(Step('b'), 1)),
                                 Delayed(Step('!'), 1)};
    for (const CommandPtr& group : groups) {
        Keep(Run(Watched(group, '!')));
        group->CancelCommand();
    }
    Wait(1);
    EXPECT_EQ(_trace, "ab");
    for (const CommandPtr& group : groups)
        EXPECT_TRUE(group->IsComplete());
}

TEST_F(CommandTest, ASkipRunsAWholeTreeToItsEndWithinTheCall)
{
    // No time passes in this test, so the skip alone must finish the delays, build the deferred
    // part and leave a loop whose condition always holds.
    const auto tree = Watched(Sequence(Delay(5), Step('a'), Parallel(Delay(5), Delayed(Step('b'), 5)),
                                       Defer(*this, [&] { return Sequence(Delay(5), Step('c')); }),
                                       While([] { return true; }, [] { return Delay(5); })));
    Keep(Run(tree));
    EXPECT_TRUE(tree->TrySkip());
    EXPECT_EQ(_trace, "abc.");
}

TEST_F(CommandTest, AHolderSkippedBeforeItsStartBuildsTwice)
{
    const CommandPtr holder = Watched(Defer(*this, [&] {
        _trace += 'b';
        return Delay(5);
    }));
    // The skip builds a command before the start, and the start builds another. The holder then
    // ends within the call instead of waiting 5 seconds, and reports once.
    holder->TrySkip();
    Keep(Run(holder));
    EXPECT_EQ(_trace, "bb.");
}

TEST_F(CommandTest, ReplacingTheHeadOfAQueue)
{
    const auto queue = Sequence(Delay(1), Step('b'));
    Keep(Run(queue));
    // The replacement starts at once and the old delay no longer counts, or 'b' would show up
    // after 1 second. It comes after 2, behind 'a'.
    queue->TryReplaceCurrentCommand(Delayed(Step('a'), 2));
    Wait(1.5);
    EXPECT_EQ(_trace, "");
    Wait(0.5);
    EXPECT_EQ(_trace, "ab");
    queue->TryReplaceCurrentCommand(Do());
    EXPECT_EQ(_log.TakeWarnings("Queue where you trying to add Command is empty"), 1);
}

TEST_F(CommandTest, WhatCannotBeAddedToAGroup)
{
    // The cast makes a value outside the enum's own, which is refused with an exception; a null
    // command is merely left out with a warning.
    EXPECT_THROW(Sequence()->AddCommand(Do(), static_cast<CommandCompileType>(2)), ArgumentOutOfRange);
    EXPECT_TRUE(Parallel(CommandPtr())->GetAllCommands().empty());
    EXPECT_EQ(_log.TakeWarnings("Command you truing to add is null"), 1);
}

TEST_F(CommandTest, AFailingStepReachesTheCallerAndLeavesTheGroupWaitingForIt)
{
    const auto failing = std::make_shared<DummyCommand>([] { throw std::runtime_error("broken"); });
    const auto group = Sequence(failing, Step('a'));
    // The exception ends up in the task, but the failed step does not count as finished. The group
    // waits until someone completes that step and then goes on.
    EXPECT_TRUE(group->StartCommandAsTask().IsFaulted());
    EXPECT_TRUE(group->IsRunning());
    failing->Complete();
    EXPECT_EQ(_trace, "a");
}

TEST_F(CommandTest, CuttingTheTieFromAnyStepSilencesEverythingAndFreesTheTree)
{
    // Each entry builds a command that calls cut from a different spot: a step, a factory, a
    // condition, a timer or a tween. Whatever would follow the cut notes '!', so the trace has to
    // stay empty.
    const std::function<CommandPtr(Action)> places[] = {
        [&](Action cut) { return Sequence(Do(cut), Step('!')); },
        [&](Action cut) { return Parallel(Delayed(Step('!'), 1), Do(cut), Step('!')); },
        [&](Action cut) { return Defer(*this, [=, this] { return cut(), Step('!'); }); },
        [&](Action cut) {
            return If(
                *this, [=] { return cut(), true; }, [&] { return Note('!')(), Do(); });
        },
        [&](Action cut) {
            return While(
                *this, [=] { return cut(), true; }, [&] { return Note('!')(), Do(); });
        },
        [&](Action cut) {
            return While(
                Unowned, [] { return true; }, [=] { return Do(cut); });
        },
        [&](Action cut) { return Every(*this, 0.1f, [=, this, n = 0]() mutable { n++ ? Note('!')() : cut(); }); },
        [&](Action cut) { return Animate(Tween(1, cut, {}).OnComplete(Note('!'))); },
        [&](Action cut) { return Animate(Tween(0.1f, {}, {}).OnComplete(cut)); },
    };
    for (const auto& place : places) {
        // As the first step the cut happens while Run is still working; behind a delay it happens
        // later. The tie is passed in rather than assigned from the result, so it can be reset in
        // both cases.
        for (const bool isFirstStep : {true, false}) {
            Tie tie;
            auto captured = std::make_shared<int>();
            // The pointer moves into the closure, so afterwards the tree alone keeps it alive.
            // Once the weak pointer has expired, the closures have been freed too.
            const std::weak_ptr<int> memory = captured;
            CommandPtr step = place([&tie, captured = std::move(captured)] { tie.Reset(); });
            Run(tie, Watched(Sequence(isFirstStep ? nullptr : Delay(0), std::move(step), Step('!')), '!'));
            // Outlasts the one-second delay and tween above, so a late '!' would still be seen.
            Wait(1.5);
            EXPECT_EQ(_trace, "") << "place " << &place - places;
            EXPECT_TRUE(memory.expired()) << "place " << &place - places;
        }
    }
}

TEST_F(CommandTest, ATreeThatNeverCompletesGoesWithItsOwnerAndOneThatDoesGoesAtOnce)
{
    std::weak_ptr<ICommand> stuck, canceled, finished;
    // Remembers the command weakly and passes it on, so that the test itself does not keep it
    // alive.
    const auto track = [](std::weak_ptr<ICommand>& weak, CommandPtr command) { return weak = command, command; };
    const CommandPtr heldElsewhere = Delayed(Step('!'), 3);
    {
        Lifetime owner;
        // The dummy never completes, so this group can end only with its owner. Its other child is
        // also held by the test and would note '!' after 3 seconds; the waits add up to 4, so it
        // must have stopped as well.
        Run(owner, track(stuck, SkippableParallel(1, std::make_shared<DummyCommand>(), heldElsewhere)));
        Run(owner, track(canceled, SkippableSequence(1, Delay(1), Step('!'))));
        Run(owner, track(finished, Delay(1)));
        canceled.lock()->CancelCommand();
        Wait(2);
        EXPECT_TRUE(finished.expired());
        EXPECT_FALSE(stuck.expired());
    }
    EXPECT_TRUE(stuck.expired() && canceled.expired());
    Keep(Run(Command::TrySkipAllSkipActiveCommands()));
    Wait(2);
    EXPECT_EQ(_trace, "");
}

TEST_F(CommandTest, AQueueCanBeRestartedInsideItsOwnCompletionAndAfterACut)
{
    const auto queue = Sequence(Delay(1));
    Tie tie;
    // Runs once, so the queue restarts a single time: 1 second for the first run and 1 for the
    // added step make the 2 waited below.
    queue->SetCompleteCallback(*this, [&] {
        queue->AddCommand(Delayed(Step('a'), 1));
        tie = Run(Watched(queue));
    });
    tie = Run(queue);
    Wait(2);
    EXPECT_EQ(_trace, "a.");

    queue->AddCommand(Delayed(Step('!'), 1));
    tie = Run(queue);
    // The cut also empties the queue: the next run notes 'b' but not the step added before the
    // cut.
    tie.Reset();
    queue->AddCommand(Delayed(Step('b'), 1));
    tie = Run(queue);
    Wait(2);
    EXPECT_EQ(_trace, "a.b");
}

TEST_F(CommandTest, LongRunsOfInstantStepsKeepTheStackFlatAndHoldNoOldCycles)
{
    constexpr int count = 100'000;
    int cycles = 0;
    std::set<const void*> frames;
    std::weak_ptr<ICommand> previous;
    // Records where its own stack frame lies. Steps started from inside one another would lie at
    // ever new depths; at most two addresses are allowed, one for the loop and one for the
    // sequence.
    const Action step = [&] {
        ++cycles;
        frames.insert(__builtin_frame_address(0));
    };
    Keep(Run(While(
        *this, [&] { return cycles < count; },
        [&] {
            // The previous cycle must be freed before the next is built, or a long loop would pile
            // up old commands.
            EXPECT_TRUE(previous.expired());
            const CommandPtr cycle = Do(step);
            previous = cycle;
            return cycle;
        })));

    const auto sequence = Sequence();
    for (int i = 0; i < count / 10; ++i)
        sequence->AddCommand(Do(step));
    Keep(Run(sequence));
    EXPECT_EQ(cycles, count + count / 10);
    EXPECT_LE(frames.size(), 2u);
}

TEST_F(CommandTest, TheSweepSkipsRegisteredCommandsThenKillsTweensAndClosesTheRegistry)
{
    // The delay of 99 seconds never runs out here, so a letter can come only from a skip.
    const auto waitThen = [&](int level, char letter) { Keep(Run(SkippableSequence(level, Delay(99), Step(letter)))); };
    waitThen(1, 'a');
    waitThen(0, '!');
    waitThen(101, '!');
    Keep(Tween(99, {}, {}).OnKill(Note('k')).Play());
    // Of the levels 1, 0 and 101 the sweep skips just the first. The tween is killed some frames
    // later, and the sweep completes after that.
    Keep(Run(Watched(Command::TrySkipAllSkipActiveCommands())));
    EXPECT_EQ(_trace, "a");
    EXPECT_EQ(_log.Take(LogLevel::Info, "Start TrySkipAllSkipActiveCommands count: 2 12:00:00.000"), 1);
    RunFrames(2);
    EXPECT_EQ(_trace, "ak.");

    // Started after the registry has closed, so the second sweep does not find it. Skip mode opens
    // the registry again, which is why 'b' is skipped.
    waitThen(1, '!');
    Command::TryActivateSkipMode();
    waitThen(1, 'b');
    Keep(Run(Command::TrySkipAllSkipActiveCommands()));
    EXPECT_EQ(_trace, "ak.b");
}

TEST_F(CommandTest, AComponentCanBeQueuedTwiceAndIsPassedOnceItIsGone)
{
    Window& window = Scene::Root().AddChild("window").Add<Window>();
    const CommandPtr proxy = window.AsCommand();
    const auto queue = Sequence(proxy, window.AsCommand(), Step('a'), Delay(1), proxy, Parallel(proxy), Step('b'));
    Keep(Run(queue));
    EXPECT_EQ(ComponentCommand::From<Window>(queue->GetCurrentCommand()), &window);
    EXPECT_EQ(ComponentCommand::From(queue), nullptr);
    // The first close opens the window again for the second entry; after the second close the
    // queue gets to 'a'.
    window.Close();
    EXPECT_EQ(window.Openings, 2);
    EXPECT_EQ(_trace, "");
    window.Close();
    EXPECT_EQ(_trace, "a");

    // The entries left in the queue now stand for a component that is gone. Both the sequence and
    // the parallel group pass over them instead of waiting.
    window.GetNode().Destroy();
    Wait(1);
    EXPECT_EQ(_trace, "ab");
    EXPECT_EQ(ComponentCommand::From(proxy), nullptr);
}

TEST_F(CommandTest, ACanceledComponentCommandStillReportsAndThenRemovesItself)
{
    const Handle<Chore> chore = Scene::Root().AddChild("chore").Add<Chore>();
    Keep(Run(Watched(Parallel(chore->AsCommand()))));
    // Unlike the plain command in the first test, this one still reports to its group after a
    // cancel, so the group can end. The component is removed in a later frame, and the handle
    // turns false.
    chore->CancelCommand();
    chore->Complete();
    EXPECT_EQ(_trace, ".");
    RunFrames();
    EXPECT_FALSE(chore);
}

} // namespace

} // namespace zembrolt
