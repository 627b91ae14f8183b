/*
 * Runs a countdown on the test engine's time and compares its ticks, completions and pause state,
 * then checks the texts that durations turn into. The timer asks for its date through a callback,
 * so a test can move the deadline and arm the same timer again.
 */
#include "core/commands/GameTimeScale.h"
#include "core/timers/TimerHandlerUtil.h"
#include "core/timers/TimerUtil.h"
#include "engine/localization/Localization.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class CountdownTest : public EngineTest {
protected:
    // Ticks are stored as whole seconds rounded to the nearest, so 2.99 s left is recorded as 3.
    void Arm(TimeSpan ahead, bool isCallWithComplete = true)
    {
        _deadline = DateTime::Now() + ahead;
        _timer = std::make_unique<TimerHandlerUtil>(
            [this] { return _deadline; }, [this] { ++_completions; },
            [this](TimeSpan left) { _ticks.push_back(std::lround(TotalSeconds(left))); }, 1, nullptr,
            isCallWithComplete);
    }

    DateTime _deadline;
    std::vector<long> _ticks;
    int _completions = 0;
    std::unique_ptr<TimerHandlerUtil> _timer;
};

TEST_F(CountdownTest, TicksToTheDateCompletesAFrameLaterAndCanBeArmedAgain)
{
    Arm(2990ms);
    Wait(3);
    EXPECT_THAT(_ticks, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(_completions, 0);
    RunFrames();
    EXPECT_EQ(_completions, 1);
    Wait(2);
    EXPECT_TRUE(_timer->IsPaused());

    _deadline = DateTime::Now() + 990ms;
    // The finished timer is paused and reads the new deadline only when CheckTimer is called.
    EXPECT_TRUE(_timer->CheckTimer());
    Wait(3);
    EXPECT_THAT(_ticks, ElementsAre(3, 2, 1, 0, 1, 0));
    EXPECT_EQ(_completions, 2);
}

TEST_F(CountdownTest, ADateThatHasPassedCompletesOnlyIfAsked)
{
    // The order matters: _completions is not reset between rounds, so it must stay 0 through the
    // false round and reach 1 in the true one.
    for (const bool isCallWithComplete : {false, true}) {
        Arm(0s, isCallWithComplete);
        EXPECT_EQ(_completions, 0);
        RunFrames();
        EXPECT_EQ(_completions, isCallWithComplete);
        EXPECT_TRUE(_timer->IsPaused() && _ticks.empty());
    }
}

TEST_F(CountdownTest, AfterAPauseOfTheGameItReportsTheTrueTimeLeftButOnlyOneIntervalPassed)
{
    Arm(60s);
    std::vector<double> passed;
    int oneTimeCalls = 0;
    Keep(_timer->OnTickPass().Subscribe([&](double seconds) { passed.push_back(seconds); }));
    Keep(_timer->SetOneTimeAction([&](TimeSpan) { ++oneTimeCalls; }));
    Keep(_timer->Subscribe([](TimeSpan) {}));
    // The date draws nearer while the game stands still. After ten paused seconds and one of play
    // 60 - 11 = 49 are left, yet the interval reported as passed is about 1 s, not 11.
    GameTimeScale::Set(0);
    Wait(10);
    GameTimeScale::Set(1);
    Wait(2);
    EXPECT_THAT(_ticks, ElementsAre(60, 60, 49, 48));
    EXPECT_THAT(passed, ElementsAre(1, testing::DoubleNear(1, 0.001)));
    EXPECT_EQ(oneTimeCalls, 1);
}

TEST_F(CountdownTest, AListenerMayDestroyIt)
{
    Arm(500ms);
    // The timer is destroyed inside its own tick, so the completion that would follow a frame
    // later must not come.
    Keep(_timer->SetOneTimeAction([&](TimeSpan) { _timer.reset(); }));
    Wait(3);
    EXPECT_EQ(_ticks.size(), 2u);
    EXPECT_EQ(_completions, 0);
}

using TimerUtilTest = EngineTest;

TEST_F(TimerUtilTest, Texts)
{
    // A countdown shows its two largest units and cuts the rest: 9900 ms is "9s". Zero or negative
    // time gives an empty text.
    const std::pair<TimeSpan, std::string> countdowns[] = {
        {29h + 3min, "1d 05h"}, {24h, "1d 00h"}, {3h + 7min, "3h 07m"}, {1h + 30s, "1h 00m"}, {5min + 9s, "5m 09s"},
        {9900ms, "9s"},         {0s, ""},        {-90min, ""}};
    for (const auto& [span, text] : countdowns)
        EXPECT_EQ(TimerUtil::GetTimerText(span), text);

    // Durations are minutes, cut to whole ones, and zero units are left out: 1441 is a day, no
    // hours and a minute, which gives "1d".
    const std::pair<double, std::string> durations[] = {{0, "0m"},    {59.9, "59m"}, {60, "1h"},     {61, "1h 1m"},
                                                        {1440, "1d"}, {1441, "1d"},  {1500, "1d 1h"}};
    for (const auto& [minutes, text] : durations)
        EXPECT_EQ(TimerUtil::GetTimerText(minutes), text);

    const std::vector all(TimerUtil::All.begin(), TimerUtil::All.end());
    EXPECT_EQ(TimerUtil::GetTimerText(1h + 5s, all, TimerFormatTypes::Two, ":", true, false), "00:01:00:05");
    EXPECT_THROW(TimerUtil::GetDuration(1s, static_cast<TimerStepTypes>(4)), std::out_of_range);

    // The language changes last, because the texts expected above are the English ones.
    Localization::SetLanguage("Russian");
    EXPECT_EQ(TimerUtil::GetTimerText(5min + 9s), "5м 09с");
    EXPECT_EQ(TimerUtil::GetTimerText(1500), "1дн 1ч");
}

} // namespace

} // namespace zembrolt
