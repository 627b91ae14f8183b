/*
 * Tests the widgets one by one on a canvas with two buttons, a and b, which lie too far apart to
 * overlap. Most steps go through Tap or CanTap, so they also prove what covers what, while the
 * debounce test calls the click handler directly and moves the wall clock itself. Waits sit just
 * before and just after the moments at which something must change.
 */
#include "UiTest.h"
#include "core/save/DataManager.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "ui/widgets/AnimatedPanel.h"
#include "ui/widgets/BlockerItem.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/CommonButtonsManager.h"
#include "ui/widgets/CurrencyButton.h"
#include "ui/widgets/CustomDropdownItem.h"

namespace zembrolt {

namespace {

using testing::ElementsAre;

class SamplePanel final : public AnimatedPanel {
public:
    using AnimatedPanel::ShowWithFadeAnimation;
    using AnimatedPanel::ShowWithRisingAnimation;
    // Counts refusals, so that a test can tell a refused start from one that was accepted and did
    // nothing visible.
    void OnAnimationStartFailed() override { ++Refusals; }

    int Refusals = 0;
};

class WidgetsTest : public UiTest {
protected:
    Node& _screen = Make(R"({"Canvas": {"order": 10}, "children": [
        {"name": "a", "position": [-300, 600], "size": 200, "CommonButton": {}},
        {"name": "b", "position": [300, 600], "size": 200, "CommonButton": {}}]})");
    Button& _a = *_screen.Require<Button>("a");
    Button& _b = *_screen.Require<Button>("b");
};

TEST_F(WidgetsTest, ClicksShareOneDebounceWhichSurvivesAClockSetBack)
{
    const CommonButtonsManager recorder(*_popups);
    int clicks = 0;
    _a.SetOnClick(*this, [&] { ++clicks; });
    // The offset counts from the clock at the moment of the call, so the steps add up: the two
    // clicks on b come 399 and 400 ms after the first on a.
    const auto clickAfter = [](int milliseconds, Button& button) {
        SimulateWallClock(DateTime::Now() + std::chrono::milliseconds(milliseconds));
        button.OnPointerClick();
    };
    clickAfter(200, _a);
    clickAfter(100, _a);
    clickAfter(299, _b);
    clickAfter(1, _b);
    // Sets the clock back an hour. A debounce that only asked whether enough time had passed would
    // refuse clicks for that whole hour.
    clickAfter(-3'600'000, _a);
    clickAfter(100, _a);
    // Six clicks leave three in the report, and b appears once: a click on either button holds off
    // the other too.
    EXPECT_EQ(recorder.PressedReport(), "a,b,a");
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, TheFirstClickOfTheGameCounts)
{
    int clicks = 0;
    _a.SetOnClick(*this, [&] { ++clicks; });
    Wait(1);
    Tap(_a);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TheBlockerSwallowsTapsWhileAnybodyHoldsIt)
{
    auto& blocker = Layout::Load("Ui/Blocker").Instantiate<CustomBlockerItem>(Scene::Root());
    // Only makes the command. Nothing is blocked until Start runs it, which is why a can still be
    // tapped on the next line.
    const CommandPtr raise = blocker.Increase("first", true);
    EXPECT_TRUE(CanTap(_a));
    Start(raise);
    Start(blocker.GetDelayBlocker("second", 2));
    EXPECT_TRUE(blocker.IsFullBlocked());
    // Lifts the full block, but the delay blocker started above still holds for its 2 seconds:
    // taps are swallowed at 1.9 and pass again at 2.1.
    Start(blocker.Decrease("first", true));
    EXPECT_FALSE(blocker.IsFullBlocked());
    Wait(1.9);
    EXPECT_TRUE(blocker.IsBlocked().Value());
    EXPECT_FALSE(CanTap(_a));
    Wait(0.2);
    EXPECT_FALSE(blocker.IsBlocked().Value());
    EXPECT_TRUE(CanTap(_a));
    // A source that holds nothing may not let go, and the error must name it.
    EXPECT_THAT([&] { Start(blocker.Decrease("third")); },
                testing::ThrowsMessage<std::logic_error>(testing::EndsWith("source : third")));
}

TEST_F(WidgetsTest, ACurrencyButtonFollowsItsBalanceUntilItIsDisposed)
{
    DataManager store;
    CurrenciesDataManager balances(store);
    auto& button = Layout::Load("Ui/CurrencyButton").Instantiate<DefaultCurrencyButton>(_screen);
    const Text& text = *button.GetNode().Require<Text>("counterText");
    int clicks = 0;
    button.Init(balances, CurrencyType::HardCurrency, [&] { clicks += 10; });
    // The second Init must replace the first, currency and callback alike. One tap then gives 1,
    // where a surviving first callback would give 10 or 11.
    button.Init(balances, CurrencyType::SoftCurrency, [&] { ++clicks; });
    // The update takes a difference, so subtracting the present value lands on 250 from any start:
    // from 100 it would add 150.
    balances.UpdateCurrency(CurrencyType::SoftCurrency, Currency(250) - button.DataValue());
    balances.UpdateCurrency(CurrencyType::HardCurrency, 7);
    Wait(1);
    Tap(button.InnerButton());
    EXPECT_EQ(text.GetText(), "250");
    EXPECT_EQ(clicks, 1);

    button.Dispose();
    balances.UpdateCurrency(CurrencyType::SoftCurrency, 5);
    Wait(1);
    EXPECT_EQ(text.GetText(), "250");
}

TEST_F(WidgetsTest, ADropdownOpensChoosesAndClosesAtATapBesideIt)
{
    auto& dropdown = Layout::Load("Ui/Dropdown").Instantiate<CustomDropdownItem>(_screen);
    const Node& node = dropdown.GetNode();
    const auto entry = [&](std::string_view name) -> Button& { return *node.Require<Button>(name); };
    std::vector<std::string> chosen;
    dropdown.Init({"Red", "Green"}, [&](const std::string& name) { chosen.push_back(name); });
    dropdown.SetDropdownItems("Red");
    // Choosing the same entry twice must report it twice, and reopening must not add entries to
    // the two that are there.
    for (const char* const name : {"Green", "Green"}) {
        Tap(entry("languageDropdownOpenButton"));
        Tap(entry(name));
        EXPECT_FALSE(CanTap(entry("Red")));
    }
    EXPECT_THAT(chosen, ElementsAre("Green", "Green"));
    EXPECT_EQ(node.Require<Text>("currentItemText")->GetText(), "Green");
    EXPECT_EQ(node.GetAll<DropdownSelectorItem>().size(), 2u);

    Tap(entry("languageDropdownOpenButton"));
    EXPECT_TRUE(CanTap(entry("Red")));
    Tap(Vec2(20));
    EXPECT_FALSE(CanTap(entry("Red")));
}

TEST_F(WidgetsTest, AnAnimatedPanelPlaysOneAnimationAtATime)
{
    Node& node = Make(R"({"Canvas": {}, "children": [{"name": "content", "CanvasGroup": {}}]})");
    const Node& content = *node.Require("content");
    auto& panel = node.Add<SamplePanel>();
    panel.Load({});
    std::string events;
    panel.ShowWithFadeAnimation([&] { events += "end "; }, [&] { events += "middle "; }, 1, 1);
    Wait(1.2);
    // Comes 1.2 seconds into the fade, which is past its middle but not at its end, so the panel
    // must refuse it and let the fade finish undisturbed.
    panel.ShowWithRisingAnimation({}, 1);
    EXPECT_EQ(panel.Refusals, 1);
    EXPECT_EQ(events, "middle ");
    Wait(2);
    EXPECT_EQ(events, "middle end ");
    EXPECT_FALSE(content.IsActiveSelf());

    panel.ShowWithRisingAnimation([&] { events += "risen"; }, 0.5f);
    Wait(1.1);
    // Still 480 units from its resting place at (540, 960), which it must have reached a second
    // later.
    EXPECT_EQ(content.WorldPosition(), Vec2(540, 1440));
    Wait(1);
    EXPECT_EQ(events, "middle end risen");
    EXPECT_EQ(content.WorldPosition(), Vec2(540, 960));
}

} // namespace

} // namespace zembrolt
