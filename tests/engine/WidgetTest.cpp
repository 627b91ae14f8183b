/*
 * Drives the toolkit's buttons and scroll views with queued pointer, wheel and focus events
 * against a gallery loaded from JSON. The fixture gives each button in the gallery a listener that
 * appends the button's name to _clicks, so a test reads from that list who was clicked and in what
 * order. Input is only queued at first and takes effect when a frame runs, which is why Send runs
 * one after each event. Points are in canvas units and are turned into pixels on the way in.
 */
#include "support/EngineTest.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mask.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/EventSystem.h"
#include "engine/toolkit/ScrollView.h"

#include <fstream>

namespace zembrolt {
namespace {

using enum PointerAction;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { OpenGallery(); }

    /// A new gallery, whose buttons note their clicks.
    void OpenGallery()
    {
        // Clearing first lets a test call this again midway; node and button references taken from
        // the old gallery must not be used afterwards.
        Scene::Clear();
        std::ifstream file("tests/engine/WidgetGallery.json");
        const std::string text(std::istreambuf_iterator<char>(file), {});
        _gallery = &Layout::FromText(text, "gallery").Instantiate(Scene::Root());
        // Only buttons that exist now are wired; one added later, such as a clone, reports nothing
        // to _clicks.
        for (Button* const button : _gallery->GetAll<Button>())
            button->SetOnClick(*this, [this, button] { _clicks.push_back(button->DriveName()); });
        RunFrames();
    }

    // Takes a plain name or a path such as "strip/content".
    Node& Find(std::string_view name) const { return *_gallery->Require(name); }
    Button& FindButton(std::string_view name) const { return *_gallery->Require<Button>(name); }
    Vec2 Center(std::string_view name) const { return Find(name).WorldRect().Center(); }
    Vec2 Scrolled(std::string_view view) const { return Find(view).Find("content")->AnchoredPosition(); }

    void Send(PointerAction action, Vec2 point, PointerId pointer = Input::Mouse)
    {
        // The frame that follows handles the event before this returns, so callers can check the
        // outcome at once. Tests that need several events in one frame call Input::QueuePointer
        // themselves.
        Input::QueuePointer(action, pointer, Screen::CanvasToPixel(point));
        RunFrames();
    }

    void Tap(Vec2 point)
    {
        Send(Down, point);
        Send(Up, point);
    }

    /// Presses and moves over a sixth of a second, without letting go.
    void Pull(Vec2 from, Vec2 by)
    {
        Send(Down, from);
        // Ten moves, each in its own frame, give the view a drag with a speed, which a single jump
        // would not. The pointer is still down at from + by afterwards, so the caller sends the
        // release from there.
        for (int step = 1; step <= 10; ++step)
            Send(Move, from + by * (static_cast<float>(step) / 10));
    }

    Node* _gallery = nullptr;
    std::vector<std::string> _clicks;
};

TEST_F(WidgetTest, ATapGoesToTheFrontmostThingThatTakesTaps)
{
    // Six taps give four clicks. Those on lockedButton and paragraph yield none, not even from
    // something behind them.
    for (const char* const name : {"okButton", "payButton", "lockedButton", "paragraph", "card1"})
        Tap(Center(name));
    Tap({10, 10});
    EXPECT_THAT(_clicks, ElementsAre("okButton", "payButton", "card1", "backgroundButton"));
}

TEST_F(WidgetTest, TheHitTestHeedsMasksGroupsTransformsAndCanvases)
{
    // Moves "third" out from under the strip's mask, so the same point hits the panel while the
    // mask works and "third" once it is disabled.
    Find("strip/content").SetAnchoredPosition({-100, 0});
    const Vec2 clipped = Center("third");
    EXPECT_EQ(EventSystem::NodeAt(clipped), &Find("panel"));
    Find("strip").Get<Mask>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::NodeAt(clipped), &Find("third"));

    CanvasGroup& group = *Find("buttons").Get<CanvasGroup>();
    // The two group switches differ. Without interaction the node is still hit and still blocks
    // what is behind it, but no button is found; without raycast blocking the hit passes through
    // to the panel.
    group.SetInteractable(false);
    EXPECT_EQ(EventSystem::NodeAt(Center("okButton")), &Find("okButton"));
    EXPECT_EQ(EventSystem::ButtonAt(Center("okButton")), nullptr);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::NodeAt(Center("okButton")), &Find("panel"));

    // With the panel turned and shrunk, the hit test has to follow the node's transform rather
    // than its layout rectangle.
    Find("panel").SetRotation(20);
    Find("panel").SetScale(0.5f);
    EXPECT_EQ(EventSystem::NodeAt(Center("card3")), &Find("card3"));

    // The cover lies in another branch of the tree, so the order of its canvas alone decides: 1
    // puts it before card3 and -1 behind.
    Node& cover = Layout::FromText(R"({"Canvas": {"order": 1}, "Button": {}})", "cover").Instantiate(Find("bar"));
    EXPECT_EQ(EventSystem::NodeAt(Center("card3")), &cover);
    cover.Get<Canvas>()->SetOrder(-1);
    EXPECT_EQ(EventSystem::NodeAt(Center("card3")), &Find("card3"));
}

TEST_F(WidgetTest, AnInterruptedPressNeitherClicksNorSticks)
{
    const std::pair<const char*, std::function<void(Button&)>> interruptions[] = {
        {"focus lost", [](Button&) { Input::QueueFocusLoss(); }},
        {"disabled", [](Button& button) { button.SetInteractable(false); }},
        {"disabled for an instant",
         [](Button& button) {
             // Both changes happen between two frames, so a check made once a frame would find the
             // button enabled and miss the interruption.
             button.SetInteractable(false);
             button.SetInteractable(true);
         }},
        {"hidden", [](Button& button) { button.GetNode().Parent()->SetActive(false); }},
        {"group disabled",
         [](Button& button) { button.GetNode().GetInParents<CanvasGroup>()->SetInteractable(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // Each interruption leaves its mark on the gallery, so the next one starts with a new one.
        OpenGallery();
        Button& button = FindButton("okButton");
        Send(Down, Center("okButton"));
        ASSERT_TRUE(button.IsPressed());
        interrupt(button);
        RunFrames();
        EXPECT_FALSE(button.IsPressed());

        // Undoes whichever interruption was made, so that the button could click again. If the
        // release then gives no click, that is because the press was ended and not because the
        // button is still disabled or hidden.
        button.SetInteractable(true);
        Find("buttons").SetActive(true);
        Find("buttons").Get<CanvasGroup>()->SetInteractable(true);
        Send(Up, Center("okButton"));
        EXPECT_THAT(_clicks, IsEmpty());
        // A whole new tap must work, which shows that nothing of the broken press remains. The
        // exchange empties _clicks for the next round.
        Tap(Center("okButton"));
        EXPECT_THAT(std::exchange(_clicks, {}), ElementsAre("okButton"));
    }
}

TEST_F(WidgetTest, AClickNeedsBothThePressAndTheReleaseOnTheButton)
{
    Send(Down, Center("okButton"));
    Send(Move, Center("payButton"));
    EXPECT_FALSE(FindButton("okButton").IsPressed());
    Send(Up, Center("payButton"));

    const Vec2 card = Center("card1");
    Send(Down, card);
    // The pressed card goes away while the pointer is down; the release at the same point must not
    // click whatever lies there now.
    Find("list").Destroy();
    RunFrames();
    Send(Up, card);
    EXPECT_THAT(_clicks, IsEmpty());

    // Leaving the button and coming back before the release still counts as a click.
    Send(Down, Center("okButton"));
    Send(Move, Center("payButton"));
    Send(Up, Center("okButton"));
    EXPECT_THAT(_clicks, ElementsAre("okButton"));
}

TEST_F(WidgetTest, EveryFingerAndEveryQuickTapCounts)
{
    Send(Down, Center("okButton"), 1);
    Send(Down, Center("okButton"), 2);
    // Finger 3 taps twice within one frame. The four events wait in the queue until the next Send
    // runs a frame, and they come before finger 1's release, so "payButton" stands twice ahead of
    // "okButton".
    for (const PointerAction action : {Down, Up, Down, Up})
        Input::QueuePointer(action, 3, Screen::CanvasToPixel(Center("payButton")));
    Send(Up, Center("okButton"), 1);
    // Finger 2 still holds the button after finger 1 has let go, and each of the two releases
    // counts as a click.
    EXPECT_TRUE(FindButton("okButton").IsPressed());
    Send(Up, Center("okButton"), 2);
    EXPECT_THAT(_clicks, ElementsAre("payButton", "payButton", "okButton", "okButton"));
}

TEST_F(WidgetTest, AListenerMayRebindItsButtonOrThrow)
{
    Button& button = FindButton("okButton");
    button.SetOnClick(*this, [&] {
        // Replaces the listener while it is running and then throws. The new one must be in place
        // for the next tap, and the error must be logged once without leaving the button pressed.
        button.SetOnClick(*this, [this] { _clicks.push_back("rebound"); });
        throw std::runtime_error("Broken listener");
    });
    Tap(Center("okButton"));
    EXPECT_EQ(_log.TakeErrors("Broken listener"), 1);
    EXPECT_FALSE(button.IsPressed());
    Tap(Center("okButton"));
    EXPECT_THAT(_clicks, ElementsAre("rebound"));
}

TEST_F(WidgetTest, ACopyHasTheStateOfItsButtonButNoneOfItsListeners)
{
    FindButton("okButton").SetInteractable(false);
    Button& copy = *Find("okButton").Clone(*_gallery).Get<Button>();
    EXPECT_FALSE(copy.IsInteractable());
    // Calls the click directly, past the pointer handling.
    copy.InvokeClick();
    EXPECT_THAT(_clicks, IsEmpty());
}

TEST_F(WidgetTest, AButtonsLooksChangeOnlyTheDrawing)
{
    const auto draw = [] {
        DrawList list;
        list.Build();
        return list;
    };
    const DrawList resting = draw();
    const Rect rect = Find("okButton").WorldRect();
    Send(Down, rect.Center());
    EXPECT_FALSE(draw() == resting);
    // The pressed look must not alter the world rectangle, since hit tests and layout go by it.
    EXPECT_EQ(Find("okButton").WorldRect(), rect);
    Send(Up, rect.Center());
    EXPECT_TRUE(draw() == resting);
    FindButton("okButton").SetInteractable(false);
    EXPECT_FALSE(draw() == resting);
}

TEST_F(WidgetTest, ADragScrollsAndIsNoTapButAShakyTapIs)
{
    const Vec2 start = Center("card2");
    Pull(start, {40, 200});
    // Resting before the release lets the drag's speed die away, so no glide adds to the distance.
    // The content follows by 200 less the drag threshold, and not at all sideways.
    Wait(0.5);
    Send(Up, start + Vec2(40, 200));
    Wait(0.5);
    EXPECT_EQ(Scrolled("list").x, 0);
    EXPECT_NEAR(Scrolled("list").y, 200 - EventSystem::DragThreshold, 1);
    EXPECT_THAT(_clicks, IsEmpty());

    Send(Down, Center("card5"));
    // Let go 10 units off on both axes, which still counts as a tap.
    Send(Up, Center("card5") + Vec2(10));
    EXPECT_THAT(_clicks, ElementsAre("card5"));
}

TEST_F(WidgetTest, AFlingAndTheWheelStopAtTheEdgesAlsoWhilePaused)
{
    // With the time scale at zero a glide can go on only by unscaled time. It has to stop where
    // the right edges of content and strip meet.
    Time::SetScale(0);
    Pull(Center("strip"), {-500, 0});
    Send(Up, Center("strip") + Vec2(-500, 0));
    Wait(2);
    EXPECT_NEAR(Find("strip/content").WorldRect().Max.x, Find("strip").WorldRect().Max.x, 0.01f);

    Input::QueueWheel({0, -1});
    // The move puts the pointer over the list in the frame that handles the wheel.
    Send(Move, Center("list"));
    EXPECT_GT(Scrolled("list").y, 0);
    // Far more than the way back, so the list must stop at its start instead of passing it.
    Input::QueueWheel({0, 50});
    RunFrames();
    EXPECT_NEAR(Scrolled("list").y, 0, 0.01f);
}

TEST_F(WidgetTest, AContentPositionSetByCodeStaysAndEndsAGlide)
{
    for (const float x : {-300.0f, -2000.0f}) {
        Find("strip").Get<ScrollView>()->ScrollToStart();
        Pull(Center("strip"), {-200, 0});
        Send(Up, Center("strip") + Vec2(-200, 0));
        // Set right after the release, while the glide would still be running. The value must hold
        // exactly a second later, so neither the glide nor the edges may move it.
        Find("strip/content").SetAnchoredPosition({x, 0});
        Wait(1);
        EXPECT_EQ(Scrolled("strip").x, x);
    }
}

TEST_F(WidgetTest, AViewHiddenDuringADragIsLetGo)
{
    Pull(Center("strip"), {-200, 0});
    const Vec2 scrolled = Scrolled("strip");
    Find("strip").SetActive(false);
    RunFrames();
    Find("strip").SetActive(true);
    // No release was sent, so the view would follow this move if hiding it had not ended the drag.
    Send(Move, Center("strip"));
    Wait(0.5);
    EXPECT_FALSE(Find("strip").Get<ScrollView>()->IsDragged());
    EXPECT_EQ(Scrolled("strip"), scrolled);
}

} // namespace
} // namespace zembrolt
