/*
 * Runs tutorial steps against a small screen with one target button, and checks what is saved,
 * what the player can tap and what is left over afterwards. A hard step dims the screen, puts a
 * copy of the button on a layer above the popups and adds a hand and a hint banner; a soft step
 * works with the real button. Steps are commands, so a test builds one, starts it and reads its
 * completions. All steps share that one layer, so the way each of them ends, be it by tap, skip,
 * cut or loss of the button, has to clean up without harming a successor.
 */
#include "UiTest.h"
#include "core/save/DataManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "ui/camera/CameraController.h"
#include "ui/tutorials/ZembroltTutorialsManager.h"

namespace zembrolt {

namespace {

using enum TutorialsStepName;
using enum TutorialHintBannerPosition;

// Any term's text will do for a hint; without one the banner shows the term, with a warning.
const TutorialHintBannerData SomeHint{.StepName = Intro, .Key = "Sample", .Position = Center};

class TutorialTest : public UiTest {
protected:
    // Closes a circle: the tutorials manager is built with _current and the controller with the
    // tutorials manager, so _current can be filled only once both exist.
    TutorialTest() { _current.SetValue(_controller); }
    // Has to happen here, while the members still exist; the base destructor runs after they are
    // gone.
    ~TutorialTest() override { EndLife(); }

    /// The button stretches over a holder, which is the middle one of a row that is scaled.
    void OpenScreen()
    {
        // The half scale, the stretched anchor and the pivot in a corner are there to expose a
        // copy that takes its place or size from the button's own numbers alone.
        _screen = &Make(R"({"Canvas": {"order": 10}, "children": [
            {"name": "hole", "position": [0, 500], "size": [400, 200], "Image": {"sprite": "ui/hole"}},
            {"name": "row", "position": [100, -600], "size": [900, 200], "scale": 0.5, "RowLayout": {}, "CanvasGroup": {}, "children": [
                {"name": "neighbour", "size": 200, "Button": {}},
                {"name": "shopButton", "size": [400, 200], "children": [{"name": "innerButton", "anchor": "stretch", "pivot": [0, 1], "Button": {}}]},
                {"size": 200}]}]})");
        _button = _screen->Require<Button>("innerButton");
        _button->SetOnClick(*this, [this] { ++_actions; });
        // Lets the row lay out its children before a test reads where the button is.
        RunFrames();
    }

    void SetUp() override { OpenScreen(); }

    // Builds a step without starting it. It holds the button of the present screen, so after
    // OpenScreen a new step is needed.
    std::shared_ptr<ButtonTapTutorialStep> HardStep(int tapCount = 1)
    {
        return _controller.StartButtonTapTutorialStep({.Button = _button,
                                                       .YShiftRatio = -1,
                                                       .XShiftRatio = 0.5f,
                                                       .IsBlocker = true,
                                                       .TapCount = tapCount,
                                                       .BlockerHoleTemplate = _screen->Require<Image>("hole"),
                                                       .TutorialHintBannerData = SomeHint});
    }

    // True when nothing of a step is left: no dimmer, banner, hand or lifted copy.
    bool IsLayerClear() const
    {
        return !_layer.TutorialBlocker().IsActiveSelf() && !_banner.IsActiveSelf() && !_layer.Hand().IsActiveSelf() &&
               _layer.ButtonsContainer().Children().empty();
    }

    // The order of these members is part of the setup: each initialiser uses some of those above
    // it, and destruction runs the other way.
    DataManager _store;
    TutorialDataManager _data{_store};
    CurrentTutorialStepController _current;
    // The last argument turns on QA mode, without which the offer to skip isn't made.
    ZembroltTutorialsManager _tutorials{_sounds, *_popups, _data, _current, true};
    CameraController& _camera = Layout::Load("Camera/CameraRig").Instantiate<CameraController>(Scene::Root());
    TutorialStepController _controller{_camera, _tutorials, *_popups, _ui};
    TutorialContainer& _layer = _ui.ContainerOverPopups();
    TutorialHintBanner& _banner = _layer.TutorialBlocker().HintBanner();
    Node* _screen = nullptr;
    Button* _button = nullptr;
    int _actions = 0;
};

TEST_F(TutorialTest, OneStepRunsAtATimeAndOnlyCompletionIsSaved)
{
    int changes = 0;
    Keep(_tutorials.OnTutorialProgressStateChanged().Subscribe([&] { ++changes; }));
    _tutorials.StartStep(Intro);
    // The step is already in progress, so this repeat must announce nothing.
    _tutorials.StartStep(Intro);
    // With true the call leaves the step in progress: it announces no change, and the hard
    // tutorial goes on.
    _tutorials.CompleteStep(Intro, true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(_tutorials.IsInHardTutorial());
    EXPECT_FALSE(_tutorials.CanStartStep(WarriorGenerate));
    EXPECT_FALSE(_tutorials.IsAnyStepInProgressExcept(Intro));

    _tutorials.CompleteStep(Intro);
    _tutorials.SkipStep(Intro);
    // Neither skipping nor resetting a completed step alters the record: "Intro" stays in it, and
    // just once.
    _tutorials.ResetStep(Intro);
    // Started but not completed, so it must be missing from the saved text, and a restarted game
    // may start it again.
    _tutorials.StartStep(BattlefieldIntro);
    EXPECT_EQ(_store.GetDataValue("TutorialDataManager"),
              R"({"CompletedSteps":["Intro"],"IsSkipTutorialsPopupShown":false})");

    TutorialDataManager reloaded(_store);
    const TutorialBaseManager restarted(reloaded);
    EXPECT_FALSE(restarted.CanStartStep(Intro));
    EXPECT_TRUE(restarted.CanStartStep(BattlefieldIntro));
}

TEST_F(TutorialTest, ALessonThatDoesNotReadCostsOnlyItselfAndTheMendHolds)
{
    // "Intro" and 100,000 ones make 100,001 entries. A 1 reads as "BattlefieldIntro", so two
    // different names stay and 99,999 repeats are dropped.
    std::string many = R"({"CompletedSteps":["Intro")";
    for (int step = 0; step < 100'000; ++step)
        many += ",1";
    many += "]}";
    struct Case {
        std::string Text;
        // The warning's text after "but "; empty where the record must load as it stands.
        const char* Changes;
        /// The steps kept first, and how many there are.
        std::vector<std::string> Kept;
        std::size_t Count;
    };
    const Case cases[] = {
        {R"({"CompletedSteps":["Intro",1,"Flying",9,7.5,null],"IsSkipTutorialsPopupShown":"yes"})",
         R"(CompletedSteps[1] 1 became "BattlefieldIntro"; dropped CompletedSteps[3] 9, which does not read; dropped )"
         R"(CompletedSteps[4] 7.5, which does not read; dropped CompletedSteps[5] null, which does not read; )"
         R"(IsSkipTutorialsPopupShown "yes" became false)",
         {"Intro", "BattlefieldIntro", "Flying"},
         3},
        {R"({"CompletedSteps":"Intro"})", R"(CompletedSteps "Intro" became its default)", {}, 0},
        {many,
         R"(dropped the 99999 entries of CompletedSteps that repeat earlier ones; CompletedSteps[1] 1 became )"
         R"("BattlefieldIntro")",
         {"Intro", "BattlefieldIntro"},
         2},
        // Repeats are the game's own, and a name of another version is kept for it.
        {R"({"CompletedSteps":["Intro","Intro","Flying"],"IsSkipTutorialsPopupShown":true})",
         "",
         {"Intro", "Intro", "Flying"},
         3},
    };
    for (const auto& [text, changes, kept, count] : cases) {
        // Shortened because one of the texts runs to some 200,000 characters.
        SCOPED_TRACE(text.substr(0, 100));
        _store.SetDataValue("TutorialDataManager", text, true);
        // Clears the copy left by the round before, which could otherwise pass for this round's.
        Prefs::DeleteKey("TutorialDataManagerDamaged");
        TutorialDataManager loaded(_store);
        const std::vector<std::string>& steps = loaded.Data().CompletedSteps;
        ASSERT_EQ(steps.size(), count);
        // Compares just the length of kept, which the check of the count above makes sure steps
        // can supply.
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), steps.begin()));
        EXPECT_EQ(TutorialBaseManager(loaded).IsStepComplete(Intro), count > 0);
        if (*changes == '\0') {
            EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
            // Nothing was mended, so there is no warning to take and no damaged copy to compare.
            continue;
        }
        EXPECT_EQ(_log.TakeWarnings(fmt::format("but {}", changes)), 1);
        // The damaged text is kept whole under a key of its own before the mended one takes its
        // place.
        EXPECT_EQ(Prefs::GetString("TutorialDataManagerDamaged"), text);
        EXPECT_EQ(_store.GetDataValue("TutorialDataManager"), loaded.GetDataAsJson());
        // The mended text was written back, so a second load finds nothing to warn about.
        const TutorialDataManager again(_store);
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    }
}

TEST_F(TutorialTest, TheOfferToSkipComesOnceAndOnlyInQaMode)
{
    ZembroltTutorialsManager(_sounds, *_popups, _data, _current, false).ShowSkipTutorialsPopup();
    EXPECT_FALSE(_popups->IsAnyPopupShown());
    for (const bool isAccepted : {false, true}) {
        // Forgets that the offer was made, so the second round can get it again.
        _data.ResetData();
        _tutorials.ShowSkipTutorialsPopup();
        Wait(0.5);
        Tap(*_ui.GetNode().Require<Button>(isAccepted ? "acceptButton" : "rejectButton"));
        Wait(0.5);
        // Accepting completes nine steps at once, rejecting none.
        EXPECT_EQ(_data.Data().CompletedSteps.size(), isAccepted ? 9u : 0u);
        _tutorials.ShowSkipTutorialsPopup();
        // Whatever the answer was, the offer isn't repeated.
        EXPECT_FALSE(_popups->IsAnyPopupShown());
    }
}

TEST_F(TutorialTest, AHardStepLiftsAFaithfulCopyAndRunsTheActionOnceAfterItsTaps)
{
    // Taken before the step starts, to show that lifting the copy moves neither the copy nor the
    // original.
    const Rect place = _button->GetNode().WorldRect();
    const int& completions = Start(HardStep(2));
    Wait(0.6);
    // Asks for the topmost button at that point, which must be the copy by now.
    const Button* const copy = EventSystem::ButtonAt(place.Center());
    ASSERT_TRUE(copy && copy != _button);
    // The copy answers to the name of the holder, not to "innerButton".
    EXPECT_EQ(copy->DriveName(), "shopButton");
    EXPECT_EQ(copy->GetNode().WorldRect(), place);
    EXPECT_EQ(_button->GetNode().WorldRect(), place);
    // The button measures 200 by 100 once the row is halved. Half of its half width gives 50 in x,
    // and the ratio of -1 adds the whole half height, 50, in y.
    EXPECT_EQ(_layer.Hand().HandPosition(), place.Center() + Vec2(50, 50));
    EXPECT_FALSE(CanTap(*_screen->Require<Button>("neighbour")));
    EXPECT_TRUE(_banner.GetNode().IsActiveInHierarchy());

    // The copy has to follow when the original's row moves under it.
    _screen->Require("row")->SetAnchoredPosition({0, 0});
    RunFrames();
    EXPECT_EQ(copy->GetNode().WorldRect(), _button->GetNode().WorldRect());
    Tap(*_button);
    Wait(1);
    // The step wants two taps, so the first neither runs the action nor ends the step.
    EXPECT_EQ(_actions + completions, 0);
    Tap(*_button);
    EXPECT_EQ(_actions, 1) << "in the frame of the last tap";
    RunFrames(6);
    const float handAlpha = _layer.Hand().GetNode().Require<CanvasGroup>("hand")->Alpha();
    // The hand fades out instead of vanishing, so a few frames later it is still partly visible.
    EXPECT_TRUE(_layer.Hand().IsActiveSelf());
    EXPECT_GT(handAlpha, 0.2f);
    EXPECT_LT(handAlpha, 1);
    // Falls while the step is winding up, and must not run the action a second time.
    Tap(*_button);
    Wait(1);
    EXPECT_EQ(_actions, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsLayerClear());
}

TEST_F(TutorialTest, AHardStepWhoseButtonIsOutOfReachEndsWithoutItsActionAndLeavesNothing)
{
    // The ways a button can slip out of reach. The actions look up _screen and _button when
    // called, so they work on the screen made for each round.
    const std::pair<const char*, Action> losses[] = {
        {"hidden", [this] { _screen->Require("row")->SetActive(false); }},
        {"disabled", [this] { _button->SetInteractable(false); }},
        {"in a disabled group", [this] { _screen->Require<CanvasGroup>("row")->SetInteractable(false); }},
        {"destroyed", [this] { _button->GetNode().Destroy(); }},
    };
    // Once tapped it is too late: the action runs in the frame of the tap.
    enum Moment { BeforeTheStart, WhileWaiting };
    for (const auto& [name, lose] : losses) {
        for (const Moment moment : {BeforeTheStart, WhileWaiting}) {
            SCOPED_TRACE(fmt::format("{} at moment {}", name, static_cast<int>(moment)));
            _screen->Destroy();
            OpenScreen();
            // Built while the button is still in order, so the step itself has to notice the loss
            // later.
            const auto step = HardStep();
            if (moment == BeforeTheStart) {
                lose();
                RunFrames();
            }
            // A hint is already up before the step begins; a step that gives up at its start has
            // to take that down too.
            _layer.TutorialBlocker().ShowHint(SomeHint);
            Start(step);
            if (moment != BeforeTheStart) {
                // Gives the step time to put up its layer and wait for the tap.
                Wait(1);
                lose();
                RunFrames(2);
            }
            // The step completes, so a flow behind it can go on, and HasGivenUp tells this end
            // from a real tap.
            EXPECT_TRUE(step->IsComplete() && step->HasGivenUp());
            EXPECT_TRUE(IsLayerClear());
            EXPECT_EQ(_actions, 0);
        }
    }
}

TEST_F(TutorialTest, AStepThatTheActionStartsIsNotUndoneByTheOneThatEnds)
{
    Tie flow;
    // Made beforehand, so that the action has only to run it.
    const auto next = HardStep();
    Start(HardStep());
    // Starts the next step inside the first one's tap. The first is still winding up then, on the
    // same layer, and must not hide what the second has put there.
    _button->SetOnClick(*this, [&] { flow = zembrolt::Run(next); });
    Wait(1);
    Tap(*_button);
    Wait(2);
    EXPECT_TRUE(next->IsRunning());
    const CanvasGroup& dimmer = *_layer.GetNode().Require<CanvasGroup>("dimmer");
    EXPECT_TRUE(dimmer.GetNode().IsActiveInHierarchy() && dimmer.Alpha() > 0.5f);
    EXPECT_TRUE(_banner.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(_banner.GetNode().Scale(), Vec2(1));
    EXPECT_TRUE(_layer.Hand().IsActiveSelf());

    // Cutting its flow must not leave the screen locked.
    flow.Reset();
    RunFrames();
    EXPECT_TRUE(IsLayerClear());
}

TEST_F(TutorialTest, ASoftStepHoldsTheRealButtonOnlyDuringItsDelay)
{
    const int& completions = Start(_controller.StartButtonTapTutorialStep({.Button = _button, .Delay = 0.5f}));
    // Falls within the delay, when the button is held, so it must not reach the action.
    Tap(*_button);
    Wait(0.6);
    EXPECT_EQ(_actions, 0);
    Tap(*_button);
    Wait(0.5);
    EXPECT_EQ(_actions, 1);
    EXPECT_EQ(completions, 1);

    Tie cut = zembrolt::Run(_controller.StartButtonTapTutorialStep({.Button = _button, .Delay = 0.5f}));
    // Cut during the delay: the hold on the button has to be released at once.
    cut.Reset();
    EXPECT_TRUE(CanTap(*_button));
}

TEST_F(TutorialTest, ALingeringDimmerLetsItsHintGoFirst)
{
    Start(_controller.StartButtonTapTutorialStep({.Button = _button,
                                                  .IsBlocker = true,
                                                  .HideImmediately = false,
                                                  .TutorialHintBannerData = SomeHint,
                                                  .IsHandNeeded = false}));
    Wait(1);
    Tap(*_button);
    // Shortly after the tap the banner is already shrinking while the dimmer is still up.
    Wait(0.22);
    EXPECT_LT(_banner.GetNode().Scale().x, 1);
    EXPECT_TRUE(_layer.TutorialBlocker().IsActiveSelf());
    Wait(1);
    EXPECT_TRUE(IsLayerClear());
}

TEST_F(TutorialTest, SkippingTheCurrentStepCompletesItAndClearsTheLayer)
{
    const auto step = HardStep();
    _controller.StartStep(Intro);
    // The skip needs both halves: this command, which it ends, and the step name started above,
    // which it marks complete.
    _controller.CurrentTutorialStep.SetValue(step);
    const int& completions = Start(step);
    Wait(1);
    _controller.SkipCurrentTutorialStep();
    Wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(_tutorials.IsStepComplete(Intro) && !_tutorials.IsAnyStepInProgress());
    EXPECT_TRUE(IsLayerClear());
}

TEST_F(TutorialTest, APointingHandGoesToAndFro)
{
    TutorialHandController& hand = _layer.Hand();
    hand.SetActive(true);
    hand.StartPoint({200, 500}, {800, 900}, 1, 0);
    // A tolerance of 1 is enough, as the hand rests at its ends when it is looked at.
    const auto distanceTo = [&](Vec2 place) { return glm::distance(hand.HandPosition(), place); };
    Wait(0.2);
    EXPECT_LT(distanceTo({200, 500}), 1);
    // At 2.8 seconds in all the hand is at the far end, and at 3.2 it is back at the start.
    Wait(2.6);
    EXPECT_LT(distanceTo({800, 900}), 1);
    Wait(0.4);
    EXPECT_LT(distanceTo({200, 500}), 1);
}

TEST_F(TutorialTest, AChangeOfLocationClearsTheLayerAtOnce)
{
    struct Locations final : ILocationChangeBaseManager {
        IUpdatingValue<std::optional<GameLocationData>>& LocationData() const override { return Data; }
        ISafeAction<>& OnLocationChangeStarted() const override { return Data; }
        ISafeAction<>& OnLocationChangeFinished() const override { return Finished; }
        ISafeAction<>& OnLocationChangeCallback() const override { return Data; }

        UpdatingValue<std::optional<GameLocationData>> Data;
        SafeAction<> Finished;
    } locations;
    _ui.Init(locations);
    const int& completions = Start(HardStep());
    Wait(1);
    locations.Finished.Invoke();
    // Checked before any frame has run: the button must be free at once, while the layer may take
    // a frame to clear.
    EXPECT_TRUE(CanTap(*_button));
    RunFrames();
    EXPECT_TRUE(IsLayerClear());
    EXPECT_EQ(completions, 1);
    // The step completes so its flow can go on, but without a tap the action must not run.
    EXPECT_EQ(_actions, 0);
}

TEST_F(TutorialTest, ABannerTakesItsPlaceLetsTapsThroughAndObeysTheLatestRequest)
{
    // A banner on a canvas of its own, apart from the one in the tutorial layer.
    auto& banner = *Layout::Load("Ui/HintCanvas").Instantiate(Scene::Root()).Require<TutorialHintBanner>("hintBanner");
    banner.Init(_tutorials);
    // Custom leaves the banner where it was, so it repeats the 480 of Bottom just before it.
    for (const auto& [position, y] :
         {std::pair(Top, 1260), {UpTop, 1590}, {Bottom, 480}, {Custom, 480}, {Center, 960}}) {
        Start(banner.ShowHint(Intro, "First", position));
        EXPECT_EQ(banner.GetNode().WorldPosition(), Vec2(540, y));
    }
    Wait(0.5);
    const int& hidden = Start(banner.HideHintWithAnimation());
    Wait(0.25);
    // Overtakes the hide halfway. Both commands must complete, and the banner must end up shown at
    // full size, as the later request asked.
    const int& shown = Start(banner.ShowHint(Intro, "Second", Custom));
    Wait(0.5);
    EXPECT_EQ(hidden + shown, 2);
    EXPECT_TRUE(banner.IsActiveSelf());
    EXPECT_EQ(banner.GetNode().Scale(), Vec2(1));
    EXPECT_EQ(banner.GetNode().Require<Text>("hintText")->GetText(), "TutorialHints/Second");

    // Moves the button to the middle of the screen, under the banner, which Custom has left there.
    _screen->Require("row")->SetAnchoredPosition({0, 0});
    EXPECT_TRUE(CanTap(*_button));
}

TEST_F(TutorialTest, ABannerNeverShowsWithoutItsText)
{
    auto& banner = *Layout::Load("Ui/HintCanvas").Instantiate(Scene::Root()).Require<TutorialHintBanner>("hintBanner");
    banner.Init(_tutorials);
    const Text& text = *banner.GetNode().Require<Text>("hintText");
    const CanvasGroup& look = *banner.GetNode().Require<CanvasGroup>();
    // Looks at 40 frames in turn. In each one where the banner can be seen, its text must be
    // filled in and no more than 0.01 fainter than the banner itself. A failed ASSERT leaves just
    // this lambda, so the test goes on.
    const auto expectItsText = [&](std::string_view moment) {
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            if (banner.GetNode().IsActiveInHierarchy() && look.Alpha() > 0 && banner.GetNode().Scale().x > 0) {
                ASSERT_FALSE(text.GetText().empty()) << moment << ", frame " << frame;
                ASSERT_GE(text.GetColor().A + 0.01f, look.Alpha()) << moment << ", frame " << frame;
            }
        }
    };
    Start(banner.ShowHint(Intro, "First", Center));
    expectItsText("the first show");
    EXPECT_EQ(look.Alpha(), 1);

    // A hide may leave the text or its colour changed, so the next show is checked frame by frame
    // as well.
    Start(banner.HideHintWithAnimation());
    Wait(0.5);
    Start(banner.ShowHint(Intro, "Second", Center));
    expectItsText("a show after a hide");
    EXPECT_EQ(text.GetText(), "TutorialHints/Second");
    EXPECT_EQ(look.Alpha(), 1);
}

} // namespace

} // namespace zembrolt
