#include "core/commands/Commands.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "shell/loading/LocationChangeManager.h"
#include "shell/loading/SceneController.h"
#include "shell/loading/SceneLoader.h"
#include "support/EngineTest.h"
#include "ui/widgets/BlockerItem.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;

// A location that does nothing but report its disposal.
struct Meadow final : SceneController {
    void Dispose() override { OnDisposed(); }

    Action OnDisposed;
};

class LocationChangeTest : public EngineTest {
protected:
    LocationChangeTest()
    {
        _loader.Init(_blocker);
        Keep(_locations.OnLocationChangeStarted().Subscribe([this] { Note("started"); }));
        Keep(_locations.OnLocationChangeFinished().Subscribe([this] { Note("finished"); }));
        Keep(_locations.OnLocationChangeCallback().Subscribe([this] { Note("callback"); }));
    }
    // Clears the scene while the members still exist, because the callbacks in its nodes write to
    // _events.
    ~LocationChangeTest() override { Scene::Clear(); }

    SceneController& Build(GameLocationData)
    {
        Meadow& meadow = Scene::Root().AddChild("meadow").Add<Meadow>();
        // Written without Note, so this event carries no suffix whatever the state of blocker and
        // loader.
        meadow.OnDisposed = [this] { _events.emplace_back("disposed"); };
        Note("built");
        return meadow;
    }

    void Note(std::string_view event)
    {
        // With input blocked and the loader active, "built" is stored as "built blocked covered";
        // with neither it stays "built".
        _events.push_back(fmt::format("{}{}{}", event, _blocker.IsBlocked().Value() ? " blocked" : "",
                                      _loader.IsActive() ? " covered" : ""));
    }

    /// Whichever location is open.
    void ForceChange(bool isAutoChange, bool isBlack)
    {
        // Named on a line of its own so that the start command is created before the end command;
        // as arguments of one call their order would be open.
        const CommandPtr start = _locations.GetLocationChangeStartCommand({}, isAutoChange, isBlack);
        Keep(Run(Sequence(start, _locations.GetLocationChangeEndCommand({}, isBlack))));
    }

    Node& View(std::string_view name) const { return *_loader.GetNode().Require(name); }

    std::vector<std::string> _events;
    BlockerItem& _blocker = Scene::Root().AddChild("blocker").Add<BlockerItem>();
    SceneLoader& _loader = Layout::Load("Ui/SceneLoader").Instantiate<SceneLoader>(Scene::Root());
    UpdatingValue<bool> _isGameStarted;
    // Declared last because it is built from the loader, the flag and the blocker above it. Build
    // is what it calls to make a location.
    LocationChangeManager _locations{_loader, _isGameStarted, std::bind_front(&LocationChangeTest::Build, this),
                                     _blocker};
};

TEST_F(LocationChangeTest, TheFirstChangeShowsTheTitleAndARepeatDoesNothing)
{
    _locations.LocationChangeAction({}, false);
    EXPECT_TRUE(View("gameStartView").IsActiveSelf());
    EXPECT_FALSE(View("locationChangeView").IsActiveSelf());
    Wait(0.3);
    // Falls into the middle of the first change, yet every event is listed once: the repeat
    // neither queues nor restarts anything.
    _locations.LocationChangeAction({}, false);
    Wait(2);

    EXPECT_THAT(_events,
                ElementsAre("started blocked", "built blocked covered", "finished blocked covered", "callback"));
    EXPECT_FALSE(View("gameStartView").IsActiveSelf());
}

TEST_F(LocationChangeTest, ALaterChangeSwapsTheLocationsBehindTheCurtain)
{
    // Brings in the first meadow, so that each change in the loop has a location to dispose of.
    ForceChange(false, false);
    Wait(1);
    _isGameStarted.SetValue(true);
    for (int change = 0; change < 2; ++change) {
        _events.clear();
        Rect curtain;
        // Takes the curtain's rectangle at the very moment the change reports its finish, when it
        // has to span the whole canvas. Two seconds after the start it must have left through the
        // top, its lower edge at or above the canvas height.
        const Tie listener =
            _locations.OnLocationChangeFinished().Subscribe([&] { curtain = View("curtain").WorldRect(); });
        ForceChange(false, false);
        Wait(2);

        EXPECT_THAT(_events, ElementsAre("started blocked", "disposed", "built blocked covered",
                                         "finished blocked covered", "callback"));
        EXPECT_EQ(curtain.Min, Vec2(0));
        EXPECT_EQ(curtain.Max, Screen::CanvasSize());
        EXPECT_GE(View("curtain").WorldRect().Min.y, Screen::CanvasSize().y);
    }
}

TEST_F(LocationChangeTest, OnlyAChangeThatIsNotAutomaticHurriesSkippableCommands)
{
    // Would take 100 seconds by itself, so its completion within the two seconds of this test can
    // only come from being hurried.
    const CommandPtr longWait = SkippableSequence(1, Delay(100));
    Keep(Run(longWait));
    ForceChange(true, false);
    Wait(1);
    EXPECT_FALSE(longWait->IsComplete());
    ForceChange(false, false);
    Wait(1);
    EXPECT_TRUE(longWait->IsComplete());
}

TEST_F(LocationChangeTest, DimmingFadesToBlackAndBack)
{
    const CanvasGroup& black = *View("blackScreen").Get<CanvasGroup>();
    Keep(Run(_locations.GetScreenDimmingStartCommand()));
    Wait(1);
    EXPECT_TRUE(black.IsActiveSelf() && _blocker.IsBlocked().Value());
    EXPECT_EQ(black.Alpha(), 1);

    Keep(Run(_locations.GetScreenDimmingEndCommand()));
    Wait(1);
    // Both have to be off again: a black screen that stays active or a blocker that stays on would
    // each fail this line.
    EXPECT_FALSE(black.IsActiveSelf() || _blocker.IsBlocked().Value());
}

} // namespace
} // namespace zembrolt
