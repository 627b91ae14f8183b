/*
 * Tests how the camera rig pans, zooms, follows and runs scripted moves, and whether a polygon
 * contains a point. One Surroundings object plays all the roles that the rig is initialised with.
 * A test changes its touches or flags, advances the rig with Steps, and reads back position and
 * size. Scripted commands are started with Run and advanced in frames by Wait instead.
 */
#include "ui/camera/CameraController.h"

#include "core/commands/Commands.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"
#include "ui/contracts/IBlocker.h"
#include "ui/contracts/IPopupBaseManager.h"
#include "ui/contracts/ITutorialBaseManager.h"
#include "ui/input/TouchManager.h"

namespace zembrolt {
namespace {

/// Everything that the camera asks before it navigates.
struct Surroundings : ITouchManager, IPopupBaseManager, ITutorialBaseManager, IBlocker {
    std::vector<Touch> GetTouches() const override { return Touches; }
    bool IsAnyPopupShown() const override { return HasPopup; }
    bool IsInHardTutorial() const override { return HasTutorial; }
    IUpdatingValue<bool>& IsBlocked() const override { return Blocked; }

    // No test sets an expectation on these mocks. What the tests steer is the plain fields below
    // them.
    MOCK_METHOD(Tie, DoWhenLastPopupCloses, (Action), (override));
    MOCK_METHOD(Tie, DoWhenLastPopupStartClose, (Action), (override));
    MOCK_METHOD(CommandPtr, Increase, (std::string), (override));
    MOCK_METHOD(CommandPtr, Decrease, (std::string), (override));
    MOCK_METHOD(CommandPtr, GetDelayBlocker, (std::string, float), (override));
    MOCK_METHOD(ISafeAction<TutorialsStepName>&, OnTutorialStepComplete, (), (const, override));
    MOCK_METHOD(ISafeAction<>&, OnTutorialProgressStateChanged, (), (const, override));
    MOCK_METHOD(bool, IsStepComplete, (TutorialsStepName), (const, override));
    MOCK_METHOD(bool, CanStartStep, (TutorialsStepName), (const, override));
    MOCK_METHOD(bool, IsStepInProgress, (TutorialsStepName), (const, override));
    MOCK_METHOD(bool, IsStepFromListInProgress, (const std::vector<TutorialsStepName>&), (const, override));
    MOCK_METHOD(bool, IsAnyStepInProgress, (), (const, override));
    MOCK_METHOD(bool, IsAnyStepInProgressExcept, (TutorialsStepName), (const, override));

    std::vector<Touch> Touches;
    bool HasPopup = false;
    bool HasTutorial = false;
    UpdatingValue<bool> Blocked;
};

class CameraControllerTest : public EngineTest {
protected:
    CameraControllerTest()
    {
        Steps(1);
        _rig.Init(_around, _around, _around, _around);
    }

    /// Everything free, a view of 4.5 by 8, and ground that reaches 20 from the origin.
    static CommonCameraData FreeData()
    {
        // Each call adds another ground with four corner nodes to the scene, so a test should call
        // this once and reuse the result.
        Node& ground = Scene::Root().AddChild("ground");
        for (const Vec2 corner : {Vec2(20, 20), Vec2(-20, 20), Vec2(-20, -20), Vec2(20, -20)})
            ground.AddChild("limit").SetWorldPosition(corner);
        return {.IsAxisChangeable = Vec3(1),
                .IsZoomChangeable = true,
                .TargetOrthographicSize = 4,
                .LimitItemsContainer = ground};
    }

    static void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Scene::RunFixedUpdates();
    }

    // The touches stay until they are replaced or cleared, so every further step sees the same
    // drag again.
    void Drag(Vec2 pixels) { _around.Touches = {{.DeltaPosition = pixels}}; }
    // The first touch keeps its default position, so the second alone sets the distance between
    // the fingers.
    void Spread(float pixels) { _around.Touches = {{}, {.Position = {pixels, 0}}}; }
    Vec2 Position() const { return _rig.GetNode().WorldPosition(); }

    Surroundings _around;
    CameraController& _rig = Layout::Load("Camera/CameraRig").Instantiate<CameraController>(Scene::Root());
};

TEST_F(CameraControllerTest, WithoutDataItStaysAsTheSceneHasIt)
{
    _around.Touches = {{.DeltaPosition = {50, 50}}, {.Position = {200, 0}}};
    // The callback fails the test if the zoom ever reports that it is done.
    Keep(Run(_rig.ZoomTo(5, 0, 100, [] { ADD_FAILURE(); })));
    Steps(10);
    EXPECT_EQ(Position(), Vec2(0, 1.5f));
    EXPECT_FLOAT_EQ(_rig.CameraOrthographicSize(), 16);
}

TEST_F(CameraControllerTest, APinchZoomsWithinTheLimits)
{
    _rig.SetData(FreeData());
    EXPECT_EQ(_rig.Boundaries(), Vec2(4.5f, 8));
    // The first reading only sets the distance to compare with, and repeating it changes nothing.
    // From 900 to 800 the size grows by 2, or 0.02 a pixel. From 800 to 100 it would grow by 14 to
    // 20, but stops at 12.825; from 100 back to 900 it would shrink by 16, but stops at 3.42.
    for (const auto& [distance, size] : {std::pair(900.0f, 4.0f), {900, 4}, {800, 6}, {100, 12.825f}, {900, 3.42f}}) {
        Spread(distance);
        Steps(1);
        EXPECT_FLOAT_EQ(_rig.CameraOrthographicSize(), size);
    }
}

TEST_F(CameraControllerTest, TheWorldFollowsTheFingerGlidesOnAndStopsAtTheEdge)
{
    _rig.SetData(FreeData());
    // Too small a movement to count as a drag, even when it is repeated for five steps.
    Drag({2, -3});
    Steps(5);
    EXPECT_EQ(Position(), Vec2(0));

    Drag({103, 53});
    Steps(1);
    // The results are 2 to 1, as are the 100 and 50 pixels left when 3 are taken off each axis of
    // the drag. That gives 0.008 a pixel. A positive x drag lowers the camera's x, while a
    // positive y drag raises its y.
    EXPECT_NEAR(Position().x, -0.8, 1e-4);
    EXPECT_NEAR(Position().y, 0.4, 1e-4);
    _around.Touches.clear();
    Steps(500);
    // With the finger gone the camera glides on until the view meets the edge of the ground. The
    // view is 4.5 by 8, so its centre can reach 20 - 2.25 = 17.75 across and 20 - 4 = 16 up.
    EXPECT_THAT(Position().x, testing::AllOf(testing::Gt(-17.75), testing::Lt(-16)));
    EXPECT_THAT(Position().y, testing::AllOf(testing::Gt(15), testing::Lt(16.01)));

    _rig.GetNode().SetWorldPosition({50, 0});
    Steps(1);
    // Placed far outside, the camera comes back by 2 in this step and does not jump to the edge.
    EXPECT_FLOAT_EQ(Position().x, 48);
}

TEST_F(CameraControllerTest, APopupATutorialTheBlockerOrAScriptHoldsThePan)
{
    CommonCameraData data = FreeData();
    // The y axis is locked at 3, so the diagonal drag can only ever move x.
    data.IsAxisChangeable.y = 0;
    data.DefaultPosition.y = 3;
    _rig.SetData(data);
    Drag({50, 50});
    Tie script;
    // Each holder turns one obstacle on or off. The script lasts as long as its Tie is held, so
    // assigning an empty Tie ends it.
    const std::function<void(bool)> holders[] = {[&](bool isOn) { _around.HasPopup = isOn; },
                                                 [&](bool isOn) { _around.HasTutorial = isOn; },
                                                 [&](bool isOn) { _around.Blocked.SetValue(isOn); },
                                                 [&](bool isOn) { script = isOn ? Run(_rig.MoveTo({})) : Tie(); }};
    for (const auto& hold : holders) {
        const Vec2 before = Position();
        // The finger stays down throughout: the pan must stand still while held and resume in the
        // first step after release.
        hold(true);
        Steps(1);
        EXPECT_EQ(Position(), before);
        hold(false);
        Steps(1);
        EXPECT_LT(Position().x, before.x);
        EXPECT_EQ(Position().y, 3);
    }
}

TEST_F(CameraControllerTest, ScriptsReachTheirTargetsOrEndEarlyAtTheEdge)
{
    _rig.SetData(FreeData());
    Keep(Run(_rig.ZoomToPointWithPercent({5, -2}, 1, 0.5f)));
    Wait(0.5);
    EXPECT_EQ(Position(), Vec2(5, -2));
    // A percent of 1 ends at ZoomMaxSize.
    EXPECT_FLOAT_EQ(_rig.CameraOrthographicSize(), CameraController::ZoomMaxSize);

    int arrivals = 0;
    // The target lies far beyond the ground and the move is given a full second. It must end at
    // the edge, and call back once, within the first 0.3 s.
    Keep(Run(Sequence(_rig.FocusOnDefaultCenter(0), _rig.MoveTo({100, 100, 0}, 1, [&] { ++arrivals; }))));
    Wait(0.3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(Position().x, 17, 0.8);
    EXPECT_NEAR(Position().y, 15.2, 0.8);

    Keep(Run(Sequence(_rig.MoveTo({}, 0), _rig.ZoomTo(30, 0.5f))));
    Wait(0.5);
    // The ground reaches 20 from the origin, so a view centred there cannot grow to 30 and ends
    // close to 20.
    EXPECT_NEAR(_rig.CameraOrthographicSize(), 19, 1);
    // With the last argument true, the same zoom ignores the ground and gets all the way to 30.
    Keep(Run(_rig.ZoomTo(30, 0.5f, 100, {}, true)));
    Wait(0.5);
    EXPECT_FLOAT_EQ(_rig.CameraOrthographicSize(), 30);
}

TEST_F(CameraControllerTest, FollowingTakesThePlaceOfTheFinger)
{
    _rig.SetData(FreeData());
    Node& target = Scene::Root().AddChild("target");
    target.SetWorldPosition({9, 0});
    _rig.SetFollowTargetData(CommonCameraFollowTargetData(target, {1, 0, 0}));
    Drag({50, 50});
    Steps(1);
    // The target at 9 plus the offset of 1 gives 10, and one step covers 0.02 of the way, so x is
    // 0.2. The drag would have lowered x and moved y, so it had no effect.
    EXPECT_EQ(Position(), Vec2(10 * 0.02f, 0));
}

TEST_F(CameraControllerTest, TheHomeIsTunedToTheShapeOfTheScreen)
{
    CommonCameraData data = FreeData();
    data.DefaultPosition = {1, 0, 0};
    data.ScreenOptimizationData = {{{ScreenType::TallScreen, Vec3(2), 1.5f}, {ScreenType::WideScreen, Vec3(3), 1}}};
    struct Case {
        int Width, Height;
        float Size, X;
    };
    // The size is 4, times the factor for the screen type, times how far the shape departs from
    // 9:16. That is 4 * 1.5 = 6 at 1080 by 1920, 4 * 1.5 * 1.25 = 7.5 at 1080 by 2400, and 4 * 1 *
    // 4/3 = 16/3 at 1536 by 2048. The x is the entry's own 2 or 3.
    for (const Case c : {Case{1080, 1920, 6, 2}, {1080, 2400, 7.5f, 2}, {1536, 2048, 16.0f / 3, 3}}) {
        Screen::SetPixelSize(c.Width, c.Height);
        bool isDone = false;
        _rig.SetData(data, [&] { isDone = true; });
        // The callback is only expected after a frame has run.
        RunFrames();
        EXPECT_TRUE(isDone);
        EXPECT_NEAR(_rig.CameraOrthographicSize(), c.Size, 0.001);
        EXPECT_EQ(Position().x, c.X);
    }
}

TEST(CustomPolygonTest, IsExactLevelWithVerticesAndAtAnyDistance)
{
    using Points = std::vector<CustomPolygon::Point>;
    // A diamond whose top is notched down to (0, 1).
    const Points shape{{4, 0}, {2, 3}, {0, 1}, {-2, 3}, {-4, 0}, {0, -4}};
    // Several points are level with vertices, where counting edge crossings easily goes wrong:
    // (-1, 1) with the notch, (-3, 3) with both peaks, (5, 0) with both sides. A vertex itself,
    // (4, 0), counts as inside, while (0, 2) lies in the notch and so outside.
    const std::pair<CustomPolygon::Point, bool> cases[] = {{{0, 0}, true},   {{-1, 1}, true},   {{4, 0}, true},
                                                           {{2, -2}, true},  {{0, 2}, false},   {{-5, 0}, false},
                                                           {{-3, 3}, false}, {{-2, -4}, false}, {{5, 0}, false}};
    // The largest scale still fits an int, as 5 * 400'000'009 is 2'000'000'045, but products of
    // such coordinates are far beyond 32 bits.
    for (const int scale : {1, 30'001, 123'456'789, 400'000'009}) {
        Points scaled;
        for (const auto point : shape)
            scaled.push_back({point.x * scale, point.y * scale});
        for (const auto& [point, isInside] : cases)
            EXPECT_EQ(CustomPolygon(scaled).IsInside({point.x * scale, point.y * scale}), isInside)
                << point.x << ", " << point.y << " times " << scale;
    }
    // Across the whole range, 64 bits are too few as well.
    constexpr int far = std::numeric_limits<int>::max();
    // The sides are nearly 2^32 long, so a product of two of them comes close to 2^64.
    const CustomPolygon vast(Points{{-far, -far}, {far, -far}, {far, far}, {-far, far}});
    EXPECT_TRUE(vast.IsInside({far - 1, 0}) && vast.IsInside({1 - far, 0}) && vast.IsInside({0, 0}));
    // Two points enclose nothing, so not even one of them is inside.
    EXPECT_FALSE(CustomPolygon(Points{{0, 0}, {5, 0}}).IsInside({0, 0}));
    // The peaks (2, 3) and (-2, 3) are equally far from (0, 9), and the one listed first wins.
    EXPECT_EQ(CustomPolygon(shape).GetNearestPoint({0, 9}), shape[1]);
}

} // namespace

} // namespace zembrolt
