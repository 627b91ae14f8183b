/*
 * Instantiates layouts from text under the scene's root, runs frames and checks node lifetime,
 * callbacks, anchoring, cloning and layout errors. Probe is the component most of the tests use:
 * it counts its callbacks and offers hooks that let a test act in the middle of an update or a
 * destruction. Tests hold a Handle where a node or component may be destroyed, since a handle can
 * be asked afterwards whether its target still exists.
 */
#include "engine/scene/Scene.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Records.h"
#include "engine/base/Time.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Probe final : public Component {
public:
    void Load(const JsonValue& properties) override
    {
        properties.Read("value", Value);
        if (properties.Has("binds"))
            Bound = Require(properties.Get<std::string>("binds"));
    }
    // Copies Value but not Bound, which would point into the original's tree; a copy has to bind a
    // node of its own. The cast relies on original being a Probe.
    void CopyStateFrom(const Component& original) override { Value = static_cast<const Probe&>(original).Value; }
    void Start() override { ++Starts; }
    void FixedUpdate() override { ++FixedSteps; }
    void Update() override
    {
        // Throws before Updates is raised, so a failed update is not counted.
        if (Value < 0)
            throw std::runtime_error("negative");
        ++Updates;
        // The hook is emptied before it is called, so it runs once.
        if (OnUpdate)
            std::exchange(OnUpdate, {})();
    }
    void OnDestroy() override
    {
        if (OnDestroyed)
            OnDestroyed();
    }

    Action OnUpdate;
    Action OnDestroyed;
    Node* Bound = nullptr;
    int Value = 0;
    int Starts = 0;
    int FixedSteps = 0;
    int Updates = 0;
};

ZEMBROLT_COMPONENT(Probe);

using SceneTest = EngineTest;

Node& Instance(std::string_view json)
{
    return Layout::FromText(json, "Sample").Instantiate(Scene::Root());
}

TEST_F(SceneTest, CallbacksRunWhileActiveAndFixedStepsFollowGameTime)
{
    Probe& probe = *Instance(R"({"active": false, "children": [{"name": "a", "Probe": {}}]})").Require<Probe>("a");
    Wait(1);
    EXPECT_EQ(probe.Starts + probe.Updates + probe.FixedSteps, 0);

    probe.GetNode().Parent()->SetActive(true);
    // One real second at scale 2 is two seconds of game time: still 60 updates, but 2 / 0.02 = 100
    // fixed steps. The 30-second frame below counts as a third of a second and adds 0.333 / 0.02 =
    // 16 whole steps, giving 116.
    Time::SetScale(2);
    Wait(1);
    EXPECT_EQ(probe.Starts, 1);
    EXPECT_EQ(probe.Updates, 60);
    EXPECT_EQ(probe.FixedSteps, 100);

    Time::SetScale(1);
    _engine.RunFrame(30);
    EXPECT_EQ(probe.FixedSteps, 116) << "a long frame counts as a third of a second";
}

TEST_F(SceneTest, AComponentShownInMidFrameStartsBeforeItUpdates)
{
    Probe& first = *Instance(R"({"Probe": {}})").Get<Probe>();
    Probe& shown = *Instance(R"({"active": false, "Probe": {}})").Get<Probe>();
    // The second probe becomes active while updates are under way, so it must wait for the next
    // frame, where Start comes before its first Update.
    first.OnUpdate = [&] { shown.SetActive(true); };
    RunFrames();
    EXPECT_EQ(shown.Updates, 0);
    RunFrames();
    EXPECT_EQ(shown.Starts, 1);
    EXPECT_EQ(shown.Updates, 1);
}

TEST_F(SceneTest, WhatGoesTogetherIsToldOnceWhileAllOfItStillExists)
{
    const Handle<Node> parent = Instance(R"({"Probe": {}, "children": [{"name": "child", "Probe": {}}]})");
    const Handle<Probe> child = parent->Require<Probe>("child");
    const Handle<Probe> bystander = Instance(R"({"Probe": {}})").Get<Probe>();
    int notices = 0;
    for (Probe* const probe : parent->GetAll<Probe>()) {
        probe->OnDestroyed = [&] {
            // Adds 1 only if both handles are still valid, so a total of 2 means that parent and
            // child were each told once, before either was gone. The three overlapping Destroy
            // calls below must not add notices, and destroying the bystander from within a
            // callback must work too.
            notices += parent && child;
            bystander->Destroy();
        };
    }

    child->Destroy();
    parent->Destroy();
    child->GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(parent || child || bystander);
    EXPECT_EQ(Scene::Root().Children().size(), 1u) << "the bystander's node stays";
}

TEST_F(SceneTest, AnExceptionInOneCallbackIsLoggedAndTheOthersRun)
{
    Instance(R"({"Probe": {"value": -1}})");
    const Probe& later = *Instance(R"({"Probe": {}})").Get<Probe>();
    RunFrames();
    EXPECT_EQ(_log.TakeErrors("negative"), 1);
    EXPECT_EQ(later.Updates, 1);
}

TEST_F(SceneTest, AnchorsFollowTheCanvasAcrossScreenShapes)
{
    // Margins run left, top, right, bottom. The corner's centre is 50 in from the top right of the
    // bar and its size is 100, so its Max meets the bar's corner: the canvas less 30 across and 20
    // down.
    Node& canvas = Instance(R"({"children": [{"name": "bar", "margins": [10, 20, 30, 40], "children": [
        {"name": "corner", "anchor": "top-right", "position": [-50, -50], "size": 100}]}]})");
    canvas.MakeCanvasRoot();
    const struct {
        int Width, Height;
        Vec2 Canvas;
    } screens[] = {
        {540, 960, {1080, 1920}}, {720, 960, {1440, 1920}}, {540, 1260, {1080, 2520}}, {1920, 960, {1440, 1920}}};
    for (const auto& screen : screens) {
        Screen::SetPixelSize(screen.Width, screen.Height);
        EXPECT_EQ(canvas.Find("corner")->WorldRect().Max, screen.Canvas - Vec2(30, 20));
        EXPECT_EQ(canvas.Find("bar")->WorldRect().Min, Vec2(10, 40));
        EXPECT_EQ(Screen::PixelToCanvas(Vec2(screen.Width, screen.Height) / 2.0f), screen.Canvas / 2.0f);
    }
}

TEST_F(SceneTest, ACopyHasTheLiveStateAndBindsItsOwnNodes)
{
    Node& original = Instance(R"({"Probe": {"value": 1, "binds": "part"}, "children": [{"name": "part"}]})");
    // Changed after loading, so the copy's 2 can come only from the live component, as the layout
    // says 1.
    original.Get<Probe>()->Value = 2;
    original.Find("part")->SetActive(false);

    const Node& copy = original.Clone(Scene::Root());
    EXPECT_EQ(copy.Get<Probe>()->Value, 2);
    EXPECT_EQ(copy.Get<Probe>()->Bound->Parent(), &copy);
    EXPECT_FALSE(copy.Find("part")->IsActiveSelf());
}

TEST_F(SceneTest, AUsedLayoutIsPatchedForItsUserAlone)
{
    const TemporaryFolder assets;
    Assets::SetRoot(assets.Path());
    assets.Write("layouts/Card.json", R"({"size": 100, "rotation": 5, "Probe": {"value": 1, "binds": "label"},
        "children": [{"name": "face", "children": [{"name": "label", "Probe": {"value": 2}}]}, {"name": "label"}]})");
    assets.Write("layouts/Loop.json", R"({"children": [{"use": "Loop"}]})");

    // The null takes back the layout's rotation of 5, new children go after the layout's own, and
    // the keys under "with" are paths to nodes inside it. The second Card has no name and no
    // patches: it is found as "Card" and must keep its values.
    const Node& hand = Instance(R"({"children": [
        {"name": "patched", "use": "Card", "rotation": null, "Probe": {"value": 3}, "children": [{"name": "badge"}],
         "with": {"label": {"active": false}, "face/label": {"Probe": {"value": 4}}}},
        {"use": "Card"}]})");

    const Node& patched = *hand.Require("patched");
    EXPECT_EQ(patched.Size(), Vec2(100));
    EXPECT_EQ(patched.Rotation(), 0);
    EXPECT_EQ(patched.Get<Probe>()->Value, 3);
    // The search goes level by level: the direct child wins although face/label comes earlier in a
    // depth-first walk.
    EXPECT_EQ(patched.Get<Probe>()->Bound, patched.Children()[1].get()) << "the nearer of the two labels";
    EXPECT_FALSE(patched.Children()[1]->IsActiveSelf());
    EXPECT_EQ(patched.Require<Probe>("face/label")->Value, 4);
    EXPECT_EQ(patched.Children().back()->Name(), "badge");
    EXPECT_EQ(hand.Require<Probe>("Card/face/label")->Value, 2);

    EXPECT_THAT([] { Instance(R"({"use": "Card", "with": {"ghost": {}}})"); },
                ThrowsMessage<ContentError>(HasSubstr("with.ghost")));
    EXPECT_THAT([] { Layout::Load("Loop"); },
                ThrowsMessage<ContentError>(HasSubstr("Loop.json: the layout uses itself")));
}

TEST_F(SceneTest, AFaultInALayoutNamesTheFileAndTheKey)
{
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"({"children": [{"size": "big"}]})", "children[0].size"},
        {R"({"Prbe": {}})", "Prbe"},
        {R"({"Probe": {"binds": "ghost"}})", "ghost"},
        {R"({"use": "Nowhere"})", "at use"},
        {R"({"name": )", "parse error"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Instance(fault.first); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("layouts/Sample.json"), HasSubstr(fault.second))));
    }
    // A layout that fails, even while a component is loading, must leave no half-built node in the
    // scene.
    EXPECT_TRUE(Scene::Root().Children().empty());
}

TEST_F(SceneTest, ALoadReplacesEverythingThatIsNotKept)
{
    // The path is relative, so the test depends on the working directory.
    Assets::SetRoot("tests/engine/assets");
    const Handle<Node> dropped = Instance("{}");
    const Handle<Node> kept = Instance("{}");
    kept->KeepAcrossLoads();

    const auto load = Scene::LoadAsync("Empty");
    // The old scene outlives the first frame of the load and is replaced in the second.
    RunFrames();
    EXPECT_TRUE(dropped);
    RunFrames();
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace zembrolt
