/*
 * Opens popups through the shared popup manager, or straight from a layout, and checks how they
 * animate, queue, cover one another, close and get unloaded. The tests act by simulated taps and
 * waits and then look at the popup, the count of last closes and the completions of the commands
 * they started. One popup object serves successive openings of its type, so a reference taken
 * early can later show another question. Timing matters throughout: a popup has to finish opening
 * before the background can close it, and the queue moves on when a closing ends.
 */
#include "UiTest.h"
#include "engine/base/Errors.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "ui/popups/ChoicePopup.h"
#include "ui/popups/PopupCommands.h"
#include "ui/popups/PopupInfoPanel.h"
#include "ui/tutorials/SkipTutorialsPopup.h"

namespace zembrolt {

namespace {

using testing::ElementsAre;

// Long enough for a popup of the kit to finish opening, or closing.
constexpr double Animation = 0.3;
// Near the corner and clear of the dialog's content, so a tap here reaches the button behind it.
constexpr Vec2 Background{20, 20};

// Counts what happens to it, and turns down the background tap while IsBusy is set.
class StubbornPopup final : public Popup {
public:
    SafeAction<> Event;
    int Heard = 0;
    int Shutdowns = 0;
    bool IsBusy = false;

    void StartUp() override
    {
        // Runs at each start, so the subscription has to end with the opening it belongs to;
        // otherwise a second start would make one Invoke count twice.
        KeepWhileOpen(Event.Subscribe([this] { ++Heard; }));
    }
    void Dispose() override { ++Shutdowns; }
    // Narrows the base rule instead of replacing it: a popup that isn't busy still has to meet the
    // base's own conditions.
    bool IsCloseButtonActive() const override { return !IsBusy && Popup::IsCloseButtonActive(); }
};

class SampleInfoPanel final : public PopupInfoPanel {
public:
    void DisableItems() override { ++Clearings; }

    int Clearings = 0;
};

class PopupTest : public UiTest {
protected:
    PopupTest()
    {
        // Counts the moments when the whole queue has run out, not the single closes.
        Keep(_popups->LastPopupCloseAction().Subscribe([this] { ++_lastCloses; }));
    }

    ChoicePopupData Question(std::string title = {}) { return {.SoundManager = _sounds, .Title = std::move(title)}; }
    ChoicePopup& Ask(std::string title = {}, bool isModal = false)
    {
        return _popups->ShowPopup<ChoicePopup>(Question(std::move(title)), isModal);
    }
    // A second type of popup, needed because openings of one type share an object while none of
    // them is modal.
    Popup& Offer(bool isModal = false)
    {
        return _popups->ShowPopup<SkipTutorialsPopup>(SkipTutorialsPopupData{.SoundManager = _sounds}, isModal);
    }
    static std::string Title(const Popup& popup) { return popup.GetNode().Require<Text>("titleText")->GetText(); }
    static CanvasGroup& Dimmer(const Popup& popup)
    {
        return *popup.GetNode().Require<CanvasGroup>("backgroundCloseButton");
    }

    // Goes round the popup manager, so the test itself has to call StartCommand, and there is no
    // queue, sound or record.
    StubbornPopup& MakePopup(std::string_view layout)
    {
        auto& popup = Layout::FromText(layout, "popup").Instantiate(_ui.PopupContainer()).Add<StubbornPopup>();
        popup.Init(nullptr);
        return popup;
    }

    // The first wait lets the opening end and the second the closing. On return the next popup in
    // the queue has already started, which may be this same object again.
    void CloseFully(Popup& popup)
    {
        Wait(Animation);
        popup.Close();
        Wait(Animation);
    }

    int _lastCloses = 0;
};

TEST_F(PopupTest, TheBackgroundClosesItOnlyOnceItIsOpenAndOnlyOnce)
{
    // A live reference to the count of completions, so later expectations read its current value.
    const int& completions = Start(OpenPopup<ChoicePopup>(*_popups, Question()));
    Popup& popup = *_popups->GetLastPopup();
    // Falls in the opening animation and must be ignored, as the popup is still open after the
    // wait.
    Tap(Background);
    Wait(Animation);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_FLOAT_EQ(Dimmer(popup).Alpha(), 0.8f);
    // An open popup turns down a request to skip it.
    EXPECT_FALSE(popup.TrySkip(100, true));
    Tap(popup.PopupContent().WorldPosition());
    EXPECT_TRUE(popup.IsOpen());

    Tap(Background);
    Wait(Animation / 2);
    // The popup is already closing. This call must neither restart the animation nor complete the
    // command early: completion still comes one full Animation after the tap.
    popup.Close();
    EXPECT_EQ(completions, 0);
    Wait(Animation / 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popup.IsActiveSelf());
    // Closing a closed popup must add no sound and no further last close.
    popup.Close();
    Wait(Animation);
    EXPECT_THAT(_sounds.Played, ElementsAre(SfxText::PopupAppear, SfxText::PopupDisappear));
    EXPECT_EQ(_lastCloses, 1);
}

TEST_F(PopupTest, ASubclassCanRefuseTheBackgroundAndListensOncePerOpening)
{
    StubbornPopup& popup = MakePopup(R"({"use": "Kit/Dialog"})");
    popup.StartCommand();
    // Starts again without a close in between. The first opening is disposed of on the way, which
    // is one of the two Shutdowns expected at the end; the other comes from the real close.
    popup.StartCommand();
    popup.Event.Invoke();
    EXPECT_EQ(popup.Heard, 1);

    popup.IsBusy = true;
    Wait(Animation);
    Tap(Background);
    EXPECT_TRUE(popup.IsOpen());
    popup.IsBusy = false;
    Tap(Background);
    Wait(Animation);
    // Closed by now, so the event must go unheard and Heard stays at 1.
    popup.Event.Invoke();
    EXPECT_EQ(popup.Heard, 1);
    EXPECT_EQ(popup.Shutdowns, 2);
}

TEST_F(PopupTest, EachKindOfAnimationTakesItsTime)
{
    // The frames each animation takes to open, to close, and to close when forced.
    struct Case {
        std::string_view Kind;
        int OpenFrames;
        int CloseFrames;
        int ForcedFrames;
    };
    // Forcing cuts "Alpha" and "Sliding" from 24 frames to 1, whereas "Scale" takes its 30 either
    // way.
    for (const Case& kind :
         {Case{"Alpha", 30, 24, 1}, {"Scale", 30, 30, 30}, {"Sliding", 30, 24, 1}, {"Empty", 1, 1, 1}}) {
        SCOPED_TRACE(kind.Kind);
        // The braces are doubled for fmt, and the kind becomes the prefix of the component's name,
        // as in "AlphaPopupVisibilityUpdater".
        Popup& popup = MakePopup(fmt::format(
            R"({{"CanvasGroup": {{}}, "{}PopupVisibilityUpdater": {{}}, "children": [{{"name": "content"}}]}})",
            kind.Kind));
        // Gives up at 100 frames, so a popup that is stuck fails the comparison instead of hanging
        // the test.
        const auto countFrames = [this](const Condition& isBusy) {
            int frames = 0;
            for (; isBusy() && frames < 100; ++frames)
                RunFrames();
            return frames;
        };
        // The same popup serves both rounds, so the second opening also proves that the first
        // close left no faded, shrunken or shifted content behind.
        for (const bool isForce : {false, true}) {
            popup.StartCommand();
            EXPECT_EQ(countFrames([&] { return !popup.IsOpen(); }), kind.OpenFrames);
            EXPECT_EQ(popup.GetNode().Get<CanvasGroup>()->Alpha(), 1);
            EXPECT_EQ(popup.PopupContent().Scale(), Vec2(1));
            EXPECT_EQ(popup.PopupContent().AnchoredPosition(), Vec2(0));
            popup.Close(isForce);
            EXPECT_EQ(countFrames([&] { return popup.IsRunning(); }), isForce ? kind.ForcedFrames : kind.CloseFrames);
        }
    }
}

TEST_F(PopupTest, AChoiceRunsItsAnswerAndARecordOfAnotherTypeIsRefused)
{
    int refusals = 0;
    for (const char* const answer : {"yesButton", "noButton"}) {
        // There is no action for yes, so that answer simply closes the popup and refusals ends at
        // 1 after both rounds.
        Popup& popup =
            _popups->ShowPopup<ChoicePopup>(ChoicePopupData{.SoundManager = _sounds, .NoAction = [&] { ++refusals; }});
        Wait(Animation);
        Tap(*popup.GetNode().Require<Button>(answer));
        Wait(Animation);
        // The record is cast with a check on its type, so a mismatch throws instead of being
        // misread.
        EXPECT_THROW(popup.GetPopupData<SkipTutorialsPopupData>(), std::bad_cast);
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(_lastCloses, 2);
}

TEST_F(PopupTest, AQueueGoesInTurnAndReportsOnlyItsLastClose)
{
    // With nothing shown there is nothing to wait for, and the command completes at once.
    EXPECT_EQ(Start(AwaitLastPopupClose(*_popups)), 1);
    Popup& first = Ask("first");
    Popup& offer = Offer();
    // Waits behind the offer, and will reuse the object that first refers to.
    Ask("second");
    Ask("third");
    const int& awaited = Start(AwaitLastPopupClose(*_popups));
    EXPECT_FALSE(offer.IsRunning());
    // An exclusive request is refused with null while that type is shown or waiting; here the
    // offer is still in the queue.
    EXPECT_EQ(_popups->ShowPopupExclusive(typeid(SkipTutorialsPopup)), nullptr);

    CloseFully(first);
    EXPECT_TRUE(offer.IsRunning());
    CloseFully(offer);
    EXPECT_EQ(Title(first), "second");

    // It now opens again from inside its own completion, and that opening must be seen to end too.
    CloseFully(first);
    EXPECT_EQ(Title(first), "third");
    EXPECT_TRUE(first.IsActiveSelf());
    // Neither the waiting command nor the last-close event may fire while the queue still holds
    // something.
    EXPECT_EQ(awaited + _lastCloses, 0);
    CloseFully(first);
    EXPECT_EQ(awaited, 1);
    EXPECT_EQ(_lastCloses, 1);
    EXPECT_TRUE(Offer().IsRunning());
}

TEST_F(PopupTest, AFlowThatReopensAPopupAsItClosesWaitsForTheNextClose)
{
    // Both commands use one popup object. The close that ends the first opening must not count as
    // the end of the second, hence a flow of 0 after one close and 1 after two.
    const int& flow =
        Start(Sequence(OpenPopup<ChoicePopup>(*_popups, Question()), OpenPopup<ChoicePopup>(*_popups, Question())));
    Popup& popup = *_popups->GetLastPopup();
    CloseFully(popup);
    EXPECT_EQ(flow, 0);

    const int* follower = nullptr;
    // Opens the popup from inside the notice of its own last close; that same notice must not
    // complete the new command.
    Keep(_popups->DoWhenLastPopupCloses([&] { follower = &Start(OpenPopup<ChoicePopup>(*_popups, Question())); }));
    CloseFully(popup);
    EXPECT_EQ(flow, 1);
    ASSERT_TRUE(follower);
    EXPECT_EQ(*follower, 0);
    CloseFully(popup);
    EXPECT_EQ(*follower, 1);
}

TEST_F(PopupTest, AModalPopupCoversTheRunningOneAndHandsItsBackgroundBack)
{
    Popup& lower = Ask("lower", true);
    Wait(Animation);
    // The first popup is in use, so a modal one of the same type gets an object of its own.
    Popup& upper = Ask("upper", true);
    Wait(Animation);
    EXPECT_NE(&upper, &lower);
    EXPECT_EQ(lower.ModalPopup(), &upper);
    // A covered popup gives up its dimmer, which leaves a tap on the background to the upper one.
    EXPECT_FALSE(Dimmer(lower).IsActiveSelf());

    std::vector<std::optional<PopupType>> shown;
    Keep(_popups->OnAnyPopupShownChanged().Subscribe([&](auto type) { shown.push_back(type); }));
    Tap(Background);
    Wait(Animation);
    EXPECT_TRUE(lower.IsOpen());
    EXPECT_EQ(lower.ModalPopup(), nullptr);
    EXPECT_FLOAT_EQ(Dimmer(lower).Alpha(), 0.8f);
    // The lower popup is still open, so this was not the last close.
    EXPECT_EQ(_lastCloses, 0);
    Tap(Background);
    Wait(Animation);
    // Closing the upper popup reports the type that is in view again, and closing the lower
    // reports that none is.
    EXPECT_THAT(shown, ElementsAre(PopupType(typeid(ChoicePopup)), std::nullopt));
}

TEST_F(PopupTest, APopupCanComeBackOverTheModalOneThatOutlastedIt)
{
    Popup& choice = Ask();
    Popup& offer = Offer(true);
    // The popup underneath goes first, while the modal one stays open over nothing.
    CloseFully(choice);
    Offer();
    Ask({}, true);
    EXPECT_EQ(offer.ModalPopup(), &choice);
    // Had the choice kept its old link to the offer, the two would now point at each other, and
    // anything that follows the links upwards would go round without end.
    ASSERT_EQ(choice.ModalPopup(), nullptr);
    EXPECT_EQ(_popups->ShowPopupExclusive(typeid(ChoicePopup)), nullptr);
}

TEST_F(PopupTest, OnlyAPopupThatIsUnusedForAMinuteIsUnloadedAndTheSweepEndsWithItsManager)
{
    // A handle turns false once its popup is destroyed, which makes the unloading visible.
    const Handle<Popup> choice = Ask();
    CloseFully(*choice);
    // Just short of the minute, so the popup has to be there still.
    Wait(59);
    ASSERT_TRUE(choice);
    const Handle<Popup> offer = Offer();
    // Waits behind the offer for the next 80 seconds; a place in the queue counts as use and keeps
    // it loaded.
    Ask();
    Wait(80);
    ASSERT_TRUE(choice && offer);

    CloseFully(*offer);
    CloseFully(*choice);
    Wait(76);
    EXPECT_FALSE(choice || offer);
    const Handle<Popup> reloaded = Ask();
    // Once at the start and once after the unloading; the opening in between reused the loaded
    // popup.
    EXPECT_EQ(_log.Take(LogLevel::Info, "Load popup: ChoicePopup"), 2);

    CloseFully(*reloaded);
    // With the manager gone its sweep must stop too, so the idle popup outlives another 80
    // seconds.
    _popups.reset();
    Wait(80);
    EXPECT_TRUE(reloaded);
}

TEST_F(PopupTest, ANewLocationDropsIdlePopupsAndLetsTheOldQueueFinish)
{
    Popup& running = Ask();
    // Modal, so it gets an object of its own beside the running one and can be closed to lie idle.
    const Handle<Popup> idle = Ask({}, true);
    CloseFully(*idle);
    const Handle<Popup> waiting = Offer();

    // Has to come before the UI is destroyed: the popups are children of its container and would
    // go down with it.
    _popups->TemporaryMovePopups();
    _ui.GetNode().Destroy();
    RunFrames();
    Node& container = Make(R"({"Canvas": {"order": 20}})");
    _popups->SetData(container);
    RunFrames();
    EXPECT_FALSE(idle);
    EXPECT_EQ(running.GetNode().Parent(), &container);
    // The old queue goes on, but the manager no longer counts its popup as the last one of the new
    // location.
    EXPECT_EQ(_popups->GetLastPopup(), nullptr);
    CloseFully(running);
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->IsRunning());
}

TEST_F(PopupTest, NeitherAMissingLayoutNorADestroyedPopupHoldsUpTheQueue)
{
    // This type has no layout to load, so the request throws and must leave no entry in the queue.
    EXPECT_THROW(_popups->ShowPopup<StubbornPopup>(), ContentError);
    EXPECT_EQ(_log.TakeErrors("Cant find \"zembrolt::"), 1);
    // Destroyed while running, without a Close; the offer below must still get its turn.
    Ask().GetNode().Destroy();
    RunFrames();
    EXPECT_TRUE(Offer().IsRunning());
}

TEST_F(PopupTest, AnInfoPanelStaysItsLeastTimeAndGoesAtTheNextTap)
{
    auto& panel = _temporary.AddChild("panel").Add<SampleInfoPanel>();
    panel.Init();
    // The tap that opens it is pressed and released within one frame.
    Button& opener = *Make(R"({"Canvas": {"order": 90}, "children": [{"name": "opener", "size": 200, "Button": {}}]})")
                          .Require<Button>("opener");
    opener.SetOnClick(*this, [&] { panel.Show(1); });
    RunFrames();
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up})
        Input::QueuePointer(action, Input::Mouse, Screen::CanvasToPixel(Middle(opener)));
    Wait(3);
    // Far beyond the least time of 1, yet still shown: the tap that opened the panel must not
    // count as the one that dismisses it.
    ASSERT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(panel.GetNode().Scale(), Vec2(1));
    Tap(Background);
    // Asked for while the panel is on its way out; the request doesn't bring it back.
    panel.Show();
    Wait(0.75);
    EXPECT_FALSE(panel.IsActiveSelf());

    panel.Show(1);
    // Comes within the least time, so it is remembered instead of acted on. The panel is still up
    // after 1.6 and goes by 2.45 with no further tap.
    Tap(Background);
    Wait(1.6);
    EXPECT_TRUE(panel.IsShowingInProcess());
    Wait(0.85);
    EXPECT_FALSE(panel.IsActiveSelf());
    // One clearing for each of the two times it was dismissed.
    EXPECT_EQ(panel.Clearings, 2);
}

} // namespace

} // namespace zembrolt
