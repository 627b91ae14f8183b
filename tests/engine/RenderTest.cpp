/*
 * Builds small scenes from layout text, turns them into a DrawList and checks either its quads or
 * the pixels that a Renderer makes of it. A pixel test adds nodes, calls Draw, which keeps the
 * frame in _frame, and then reads points with At. Tests of the list look at quad order, tint or
 * picture width without drawing.
 */
#include "engine/backend/Renderer.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/SoftMask.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <latch>

namespace zembrolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};

class RenderTest : public EngineTest {
protected:
    RenderTest()
    {
        Assets::SetRoot(_assets.Path());
        AddPicture("flag", "", R"(<rect width="100" height="50" fill="#FF0000"/>
                                  <rect y="50" width="100" height="50" fill="#0000FF"/>)");
        AddPicture("frame", R"(data-slice="20 20 20 20")", R"(<rect width="100" height="100" fill="#FF0000"/>
                                  <rect x="10" y="10" width="80" height="80" fill="#0000FF"/>)");
        AddPicture("disc", "", R"(<circle cx="50" cy="50" r="45" fill="#FFFFFF"/>)");
    }

    void AddPicture(std::string_view name, std::string_view attributes, std::string_view body)
    {
        _assets.Write(fmt::format("art/{}.svg", name),
                      fmt::format(R"(<svg width="100" height="100" {}>{}</svg>)", attributes, body));
    }

    static Node& Add(std::string_view layout) { return Layout::FromText(layout, "test").Instantiate(Scene::Root()); }

    // The canvas itself is an opaque white image and its quad comes first, so tests take
    // Quads.front() as the backdrop and Quads.back() as the last child.
    static Node& AddOnWhite(std::string_view children)
    {
        return Add(fmt::format(R"({{"Canvas": {{}}, "Image": {{}}, "children": [{}]}})", children));
    }

    static DrawList List()
    {
        DrawList list;
        list.Build();
        return list;
    }

    void Draw()
    {
        // The renderer is made with the size the screen has at the first Draw, so a test that
        // wants another size must set it before drawing.
        if (!_renderer)
            _renderer.emplace(Screen::Width(), Screen::Height());
        _renderer->Draw(List());
        _frame = _renderer->ReadPixels();
    }

    /// In canvas units from the middle of the screen.
    Pixel At(float x, float y) const
    {
        // y grows upwards, and the pixel comes from the last Draw, not from the scene as it is
        // now.
        const Vec2 pixel = Screen::CanvasToPixel(Screen::CanvasSize() * 0.5f + Vec2(x, y));
        return _frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    TemporaryFolder _assets;
    std::optional<Renderer> _renderer;
    Bitmap _frame;
};

TEST_F(RenderTest, DamagedPicturesNameTheFileAndTheKey)
{
    // stroke-width must not pass for width, and slice margins of 6 and 6 make 12, which does not
    // fit into 10.
    const std::pair<const char*, const char*> cases[] = {
        {"not a picture", "svg"},
        {R"(<svg width="10" height="10"><path d="M0 )", "svg"},
        {R"(<svg stroke-width="10" height="10"></svg>)", "width"},
        {R"(<svg width="10" height="0"></svg>)", "height"},
        {R"(<svg width="10" height="10" data-slice="6 1 6 1"></svg>)", "data-slice"},
        {R"(<svg width="10" height="10" data-slice="1 1"></svg>)", "data-slice"},
    };
    for (const auto& [text, key] : cases) {
        _assets.Write("art/bad.svg", text);
        EXPECT_THAT([] { Sprite::Load("bad"); },
                    ThrowsMessage<ContentError>(HasSubstr(std::string("bad.svg: ") + key)));
    }
    EXPECT_THAT([] { Add(R"({"Image": {"sprite": "gone"}})"); }, ThrowsMessage<ContentError>(HasSubstr("gone.svg")));
}

TEST_F(RenderTest, RecolouringSwapsEachColourOnceAndLeavesTheOriginal)
{
    // Replacements must not be chained: if red became blue and all blue then became red, both
    // halves would end up red.
    const Bitmap swapped = Sprite::Load("flag", {{"#FF0000", "#0000FF"}, {"#0000FF", "#FF0000"}}).Rasterize(30, 8);
    EXPECT_EQ(swapped.At(29, 0), Blue);
    EXPECT_EQ(swapped.At(29, 7), Red);
    EXPECT_EQ(Sprite::Load("flag").Rasterize(30, 8).At(29, 0), Red);
}

TEST_F(RenderTest, TheWorldSortsByLayerAndHeightUnderCanvasesByOrder)
{
    // The red part of a colour is the quad's expected place. The image without a SortingGroup
    // comes first, then the group at height 2 with its child at -9 (2, 3), then the group at -1
    // (4), as lower ones lie in front. Layer 1 beats height (5), and canvases follow by order (6,
    // 7). The inactive image is left out, and so is the one at x 10: its left edge, 9.5, is beyond
    // the camera's half width of 9.
    Add(R"({"Camera": {"width": 18}, "children": [
        {"name": "top", "Canvas": {"order": 2}, "Image": {"color": "#070000"}},
        {"name": "hud", "Canvas": {"order": 1}, "Image": {"color": "#060000"}},
        {"position": [0, -1], "size": 1, "SortingGroup": {}, "Image": {"color": "#040000"}},
        {"position": [0, 2], "size": 1, "SortingGroup": {}, "Image": {"color": "#020000"}, "children": [
            {"size": 1, "SortingGroup": {"layer": 1}, "Image": {"color": "#050000"}},
            {"position": [0, -9], "size": 1, "Image": {"color": "#030000"}},
            {"size": 1, "active": false, "Image": {}},
            {"position": [10, 0], "size": 1, "Image": {}}]},
        {"size": 1, "Image": {"color": "#010000"}}]})");
    std::vector<int> order;
    for (const Quad& quad : List().Quads)
        order.push_back(quad.Tint.R);
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(Canvas::InOrder().back()->GetNode().Name(), "top");
}

TEST_F(RenderTest, TheCameraKeepsItsWidthOnAnyScreen)
{
    const Camera& camera = *Add(R"({"position": [0, 1.5], "Camera": {"width": 18}})").Require<Camera>();
    for (const int width : {400, 540, 2000}) {
        Screen::SetPixelSize(width, 960);
        const Vec2 edge = camera.CanvasToWorld(Screen::CanvasSize() * Vec2(1, 0.5f));
        EXPECT_NEAR(edge.x, 9, 1e-4);
        EXPECT_NEAR(edge.y, 1.5, 1e-4);
    }
}

TEST_F(RenderTest, OnlyAVisibleChangeMakesAnotherList)
{
    // At alpha 0 the turning icon cannot be seen, so the lists must compare equal. At 0.5 its quad
    // has alpha 0.5 * 255 = 127.5, rounded to 128.
    Node& root = AddOnWhite(R"({"name": "group", "CanvasGroup": {"alpha": 0},
                                "children": [{"name": "icon", "size": 100, "Image": {"sprite": "disc"}}]})");
    const DrawList before = List();
    root.Require("icon")->SetRotation(30);
    RunFrames(3);
    EXPECT_TRUE(List() == before);
    root.Require<CanvasGroup>("group")->SetAlpha(0.5f);
    EXPECT_FALSE(List() == before);
    EXPECT_EQ(List().Quads.back().Tint.A, 128);
}

TEST_F(RenderTest, MovingAndScalingRasteriseOnlyAFewTimes)
{
    Node& icon = *AddOnWhite(R"({"name": "icon", "size": 101, "Image": {"sprite": "disc"}})").Require("icon");
    // Both loops fill one set, so the limit of five includes the width at full scale. The second
    // loop tries some 66 scales, so the widths asked for must come in coarse steps.
    std::set<int> widths;
    for (float x = 0; x < 10; x += 0.37f) {
        icon.SetAnchoredPosition({x, x});
        widths.insert(List().Quads.back().Look.Width);
    }
    EXPECT_EQ(widths.size(), 1u);
    for (float scale = 0.013f; scale < 1.1f; scale *= 1.07f) {
        icon.SetScale(scale);
        widths.insert(List().Quads.back().Look.Width);
    }
    EXPECT_LE(widths.size(), 5u);
}

TEST_F(RenderTest, ImagesAreSlicedFilledAndClipped)
{
    Node& root = AddOnWhite(R"(
        {"position": [0, 600], "size": [800, 200], "Image": {"sprite": "frame"}},
        {"name": "bar", "position": [0, 300], "size": [400, 100], "Image": {"sprite": "flag", "fill": "horizontal", "amount": 0.25}},
        {"size": 200, "Image": {"sprite": "flag", "fill": "radial", "amount": 0.4}},
        {"position": [0, -400], "size": 100, "Mask": {}, "children": [{"size": 400, "Image": {"color": "#000000"}}]})");
    Draw();
    // The frame starts at x -400. Its border is 10 wide and lies within the slice margin of 20, so
    // it keeps that width: 7 units in is red, 13 units in is blue. Plain stretching would make it
    // 80 wide and both points red.
    EXPECT_THAT((std::array{At(-403, 600), At(-393, 600), At(-387, 600), At(0, 695)}),
                ElementsAre(White, Red, Blue, Red));
    // A quarter of 400 ends at -200 + 100 = -100, between the points at -105 and -95.
    EXPECT_THAT((std::array{At(-105, 320), At(-105, 280), At(-95, 320)}), ElementsAre(Red, Blue, White));
    // 0.4 of a turn is 144 degrees clockwise from the top: the corners at 45 and 135 degrees are
    // filled, while (20, -90), at about 167, is not.
    EXPECT_THAT((std::array{At(90, 90), At(90, -90), At(20, -90), At(-50, 50)}), ElementsAre(Red, Blue, White, White));
    EXPECT_THAT((std::array{At(45, -400), At(55, -400), At(0, -345)}), ElementsAre(Black, White, White));

    root.Require<Image>("bar")->SetFillAmount(NAN);
    EXPECT_EQ(root.Require<Image>("bar")->FillAmount(), 0);
}

TEST_F(RenderTest, TurnedPicturesHaveNoFringeAndShareOneDrawCall)
{
    Node& root = AddOnWhite("");
    // White discs on white: if the colour of transparent pixels bled into an edge, the darkest red
    // value would fall below 250. Even ones are mirrored by a scale of -1, which must not split
    // the draw call.
    for (int i = 0; i < 50; ++i) {
        Node& node = root.AddChild("disc");
        node.SetPlacement({.AnchoredPosition = Vec2(i * 9.3f),
                           .SizeDelta = Vec2(60 + i),
                           .Scale = Vec2(i % 2 ? 1.1f : -1, 1),
                           .Rotation = i * 11.0f});
        node.Add<Image>().SetSprite(Sprite::Load("disc"));
    }
    Draw();
    EXPECT_GE(std::ranges::min(_frame.Pixels, {}, &Pixel::R).R, 250);
    EXPECT_EQ(_renderer->DrawCalls(), 1);
}

TEST_F(RenderTest, ASoftHoleFollowsAnAreaInTheWorld)
{
    Node& world = Add(R"({"children": [{"name": "camera", "Camera": {"width": 18}}, {"name": "area", "size": 4}]})");
    SoftMask& mask = *AddOnWhite(R"({"name": "veil", "anchor": "stretch", "Image": {"color": "#000000"},
                                     "SoftMask": {"alphaMask": "disc", "flip": true}})")
                          .Require<SoftMask>("veil");
    mask.MaskArea = world.Require("area");
    world.Require("camera")->SetAnchoredPosition({5, 0});
    Draw();
    // With 1080 canvas units for the camera's 18, one world unit is 60, so the area is centred on
    // -5 * 60 = -300 and reaches 120 to each side. (-190, 110) is inside that square but about 155
    // from its centre, outside the disc's radius of 108. Flipped, the veil is missing inside the
    // disc; unflipped, it shows there alone.
    EXPECT_THAT((std::array{At(-300, 0), At(-190, 110), At(0, 0), At(-300, 900)}),
                ElementsAre(White, Black, Black, Black));

    mask.FlipAlphaMask = false;
    Draw();
    EXPECT_THAT((std::array{At(-300, 0), At(-190, 110), At(0, 0)}), ElementsAre(Black, White, White));

    mask.Reset();
    Draw();
    EXPECT_THAT((std::array{At(-300, 0), At(-530, 950)}), ElementsAre(Black, Black));
}

TEST_F(RenderTest, ASoftMaskCutsOffHardensAndGoesOnBeyondItsArea)
{
    // Alphas of 0.2 and 0.6 let 8 and 4 tenths of the white through. A cutoff of 0.4 drops the 0.2
    // (10) and keeps the 0.6 (4), which hardBlend makes solid (0). With noOuterClip the values at
    // the area's edges run on outwards, 8 to the left and 4 to the right. Flip turns the alphas
    // into 0.8 and 0.4, hence 2 and 6.
    AddPicture("steps", "", R"(<rect width="50" height="100" opacity="0.2"/>
                               <rect x="50" width="50" height="100" opacity="0.6"/>)");
    // How much of the white shows beside the area, in its two halves and on its other side, in tenths.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"("flip": false)", {10, 8, 4, 10}},
        {R"("cutOff": 0.4)", {10, 10, 4, 10}},
        {R"("cutOff": 0.4, "hardBlend": true)", {10, 10, 0, 10}},
        {R"("noOuterClip": true)", {8, 8, 4, 4}},
        {R"("noOuterClip": true, "flip": true)", {2, 2, 6, 6}},
    };
    for (const auto& [options, expected] : cases) {
        // Canvases of earlier rounds stay in the scene; the new opaque white one hides them, so
        // the rounds do not mix.
        const Node& root = AddOnWhite(fmt::format(R"({{"name": "area", "size": 400}},
            {{"name": "veil", "anchor": "stretch", "Image": {{"color": "#000000"}},
              "SoftMask": {{"alphaMask": "steps", {}}}}})",
                                                  options));
        root.Require<SoftMask>("veil")->MaskArea = root.Require("area");
        Draw();
        const auto tenths = [this](float x) { return static_cast<int>(std::lround(At(x, 0).R / 25.5)); };
        EXPECT_EQ((std::array{tenths(-400), tenths(-100), tenths(100), tenths(400)}), expected) << options;
    }
}

TEST_F(RenderTest, ADisabledButtonTakesTheHueOutOfAllBelowIt)
{
    AddOnWhite(R"({"Button": {"interactable": false}, "children": [
                      {"size": 100, "Image": {"sprite": "flag"}},
                      {"position": [200, 0], "size": 100, "Image": {"color": "#FF0000"}}]},
                  {"position": [-200, 0], "size": 100, "Image": {"sprite": "flag"}})");
    Draw();
    // One point lies on a picture, the other on a plain tinted image. The grey keeps red's
    // brightness, about 0.3 * 255 = 77, with equal channels.
    for (const Pixel pixel : {At(0, 25), At(200, 0)}) {
        EXPECT_NEAR(pixel.R, 77, 2);
        EXPECT_EQ(pixel, (Pixel{pixel.R, pixel.R, pixel.R, 255}));
    }
    EXPECT_EQ(At(-200, 25), Red);
}

TEST_F(RenderTest, ABigPictureIsKeptThroughAShortAbsenceOnly)
{
    struct Counted final : Picture {
        Bitmap Rasterize(int width, int height, std::uint32_t /*variant*/) const override
        {
            ++Count;
            return {width, height, Red};
        }
        mutable int Count = 0;
    } picture;
    Screen::SetPixelSize(9, 16);
    AddOnWhite("");
    const DrawList without = List();
    DrawList with = without;
    // Look holds a bare pointer, so the picture must outlive the lists and the renderer that use
    // it.
    with.Quads.front().Look = {&picture, 600, 600};

    Renderer renderer(9, 16);
    // Five frames without the picture leave its pixels in place and the count at 1; after 300 they
    // are made anew.
    const auto drawAfter = [&](int absentFrames) {
        for (int frame = 0; frame < absentFrames; ++frame)
            renderer.Draw(without);
        renderer.Draw(with);
        return picture.Count;
    };
    EXPECT_EQ(drawAfter(0), 1);
    EXPECT_EQ(drawAfter(5), 1);
    EXPECT_EQ(drawAfter(300), 2);
    EXPECT_EQ(renderer.ReadPixels().At(4, 8), Red);
}

TEST_F(RenderTest, AnOldBackdropStandsInUntilTheNewOneIsMade)
{
    // The variant picks the colour. Blue blocks until the latch opens, so it has to be made on
    // another thread: made inside Draw, it would keep draw(true) from returning.
    struct Backdrop final : Picture {
        Bitmap Rasterize(int width, int height, std::uint32_t isBlue) const override
        {
            if (isBlue)
                MayFinish.wait();
            return {width, height, isBlue ? Blue : Red};
        }
        std::latch MayFinish{1};
    } picture;
    Screen::SetPixelSize(9, 16);
    AddOnWhite("");
    DrawList list = List();
    Renderer renderer(9, 16, true);
    const auto draw = [&](bool isBlue) {
        list.Quads.front().Look = {&picture, 600, 600, isBlue};
        renderer.Draw(list);
        return renderer.ReadPixels().At(4, 8);
    };

    EXPECT_EQ(draw(false), Red);
    EXPECT_FALSE(renderer.IsLagging());
    // Red is no longer asked for in these 200 frames, yet it must not be thrown out, since it is
    // what shows while blue is pending.
    for (int frame = 0; frame < 200; ++frame)
        EXPECT_EQ(draw(true), Red);
    EXPECT_TRUE(renderer.IsLagging());
    picture.MayFinish.count_down();
    while (renderer.IsLagging())
        draw(true);
    EXPECT_EQ(renderer.ReadPixels().At(4, 8), Blue);
}

TEST_F(RenderTest, PicturesStayRightWhenTheAtlasFillsUp)
{
    Node& root = AddOnWhite(R"({"position": [0, 800], "size": 100, "Image": {"sprite": "frame"}},
                               {"name": "flag", "Image": {"sprite": "flag"}})");
    // The 45 sizes pass through one renderer and use up room with big flags while the small frame
    // must keep its pixels. The largest flag reaches y 404 and the frame begins at 750, so they do
    // not overlap.
    for (int side = 720; side < 810; side += 2) {
        root.Require("flag")->SetSize(Vec2(side));
        Draw();
        ASSERT_THAT((std::array{At(0, 300), At(0, -300), At(45, 800), At(0, 800)}), ElementsAre(Red, Blue, Red, Blue));
    }
}

TEST_F(RenderTest, AWideWindowGetsBarsThatNothingDrawsOn)
{
    // At 2:1 the canvas is 1920 high but stops at 1440 wide, 720 to each side. So 700 is drawn on
    // and 740 lies in a bar, though the image is large enough to cover the window.
    Screen::SetPixelSize(400, 200);
    AddOnWhite(R"({"size": 9000, "Image": {"color": "#FF0000"}})");
    Draw();
    EXPECT_EQ(At(700, 0), Red);
    EXPECT_NE(At(740, 0), Red);
    // The first path cannot be opened. On Linux /dev/full does open but refuses the data, so
    // errors must also be noticed after opening.
    EXPECT_THROW(WritePng(_frame, _assets.Path() / "no folder" / "shot.png"), std::runtime_error);
    EXPECT_THROW(WritePng(_frame, "/dev/full"), std::runtime_error);
}

} // namespace
} // namespace zembrolt
