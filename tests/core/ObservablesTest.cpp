/*
 * Checks when an event's subscribers and one-time actions run, and what values and lists report
 * through the same kind of subscription. Callbacks append to one trace string, so a single
 * comparison shows which of them ran and in what order.
 */
#include "core/observables/UpdatingList.h"

#include <gtest/gtest.h>

namespace zembrolt {
namespace {

class ObservablesTest : public testing::Test, public Lifetime {
protected:
    Action Note(char letter)
    {
        return [this, letter] { _trace += letter; };
    }

    std::string _trace;
};

TEST_F(ObservablesTest, ChangesMadeDuringAFiring)
{
    SafeAction<> event;
    Tie first, cut;
    // Changes made in mid-firing: subscriber n waits for the next firing, the cut one is skipped
    // at once, and one-time action o still runs after s. That gives "so", and the second firing
    // adds "sn".
    first = event.Subscribe([&] {
        Keep(event.Subscribe(Note('n')));
        Keep(event.SetOneTimeAction(Note('o')));
        event.Unsubscribe(cut);
        event.Unsubscribe(first);
    });
    cut = event.Subscribe(Note('!'));
    Keep(event.Subscribe(Note('s')));
    event.Invoke();
    EXPECT_EQ(_trace, "so");
    event.Invoke();
    EXPECT_EQ(_trace, "sosn");
}

TEST_F(ObservablesTest, AnExceptionEndsTheFiringAndLeavesTheOneTimeActions)
{
    SafeAction<> event;
    Tie failing = event.Subscribe([] { throw std::runtime_error("broken"); });
    Keep(event.SetOneTimeAction(Note('o')));
    // The exception leaves Invoke before the one-time actions get their turn, so o stays pending
    // for the next firing.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(_trace, "");
    failing.Reset();
    event.Invoke();
    EXPECT_EQ(_trace, "o");
}

TEST_F(ObservablesTest, ASubscriberMayDestroyTheEvent)
{
    auto event = std::make_unique<SafeAction<>>();
    Keep(event->Subscribe([&] { event.reset(); }));
    Keep(event->Subscribe(Note('!')));
    Keep(event->SetOneTimeAction(Note('!')));
    event->Invoke();
    EXPECT_EQ(_trace, "");
}

TEST_F(ObservablesTest, EverySetNotifiesSubscribersButNotOneTimeActions)
{
    UpdatingValue<int> value(5);
    Keep(value.Subscribe(Note('s')));
    Keep(value.SetOneTimeAction(Note('o')));
    // Setting an equal value still notifies. Two sets and Invoke give three s, but only Invoke
    // reaches the one-time action.
    value.SetValue(value.Value());
    EXPECT_TRUE(value.IdPreviousSame());
    value.SetValue(7);
    EXPECT_EQ(value.PreviousValue(), 5);
    value.Invoke();
    EXPECT_EQ(_trace, "ssso");
}

TEST_F(ObservablesTest, AListNotifiesOnceAfterEachChangeOfItsLength)
{
    UpdatingList<int> list;
    Keep(list.Subscribe([&] { _trace += std::to_string(list.Count()); }));
    // Clearing an empty list still reports 0. Set, a Remove that finds nothing and the failing
    // RemoveAt keep the length and report nothing.
    list.Clear();
    list.AddRange({1, 2, 3});
    list.Insert(1, 9);
    list.Set(0, 7);
    EXPECT_FALSE(list.Remove(1));
    EXPECT_TRUE(list.Remove(2));
    EXPECT_THROW(list.RemoveAt(3), ArgumentOutOfRange);
    EXPECT_EQ(_trace, "0343");
    EXPECT_EQ(list.Value(), (std::vector{7, 9, 3}));
}

} // namespace

} // namespace zembrolt
