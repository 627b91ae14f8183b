/*
 * Builds small layout groups from JSON text and checks where their children end up and how large
 * the groups become. MakeGroup splices a component into a fixed node with three children, a frame
 * or a direct rebuild lays it out, and ExpectCenters compares world positions.
 */
#include "support/EngineTest.h"

#include "engine/base/Errors.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/LayoutGroup.h"

namespace zembrolt {
namespace {

class LayoutGroupTest : public EngineTest {
protected:
    /// A 400x200 node with three children of 100x50.
    static Node& MakeGroup(std::string_view component)
    {
        // Doubled braces are literal ones for fmt, and the single pair takes the component's text,
        // which may bring further properties of the node with it. The children differ in scale,
        // pivot and anchor, so that a layout relying on any of these is caught.
        const std::string text = fmt::format(R"({{"size": [400, 200], {}, "children": [
            {{"name": "a", "size": [100, 50], "scale": 0}},
            {{"name": "b", "size": [100, 50], "pivot": [0, 1], "anchor": "top-left", "LayoutElement": {{}}}},
            {{"name": "c", "size": [100, 50]}}]}})",
                                             component);
        return Layout::FromText(text, "group").Instantiate(Scene::Root());
    }

    static void ExpectCenters(const Node& group, const std::vector<Vec2>& centers)
    {
        // Only as many children are checked as there are centers, so a test may look at the first
        // ones alone.
        for (std::size_t i = 0; i < centers.size(); ++i) {
            const Vec2 center = group.Children()[i]->WorldRect().Center();
            EXPECT_LT(glm::distance(center, centers[i]), 0.01f) << i << " is at " << center.x << ", " << center.y;
        }
    }
};

TEST_F(LayoutGroupTest, PlacesChildrenWhateverTheirPivotsAndScales)
{
    // In the first case the row is 3 * 100 + 2 * 10 = 320 wide, so it starts at -160 and the first
    // center is at -110. In the shrunk row 300 + 500 = 800 has to fit into 400, so children and
    // spacing are halved: centers lie 50 + 125 = 175 apart, and a height of 25 puts them 12.5
    // above the bottom.
    const std::pair<const char*, std::vector<Vec2>> cases[] = {
        {R"("RowLayout": {"spacing": 10})", {{-110, 0}, {0, 0}, {110, 0}}},
        {R"("RowLayout": {"align": "top-left", "padding": [5, 15, 0, 0]})", {{-145, 60}, {-45, 60}, {55, 60}}},
        {R"("RowLayout": {"spacing": 250, "shrink": true, "align": "bottom"})",
         {{-175, -87.5f}, {0, -87.5f}, {175, -87.5f}}},
        {R"("ColumnLayout": {"align": "bottom-right", "spacing": 10})", {{150, 45}, {150, -15}, {150, -75}}},
        {R"("GridLayout": {"columns": 2, "spacing": [20, 10]})", {{-60, 30}, {60, 30}, {0, -30}}},
        {R"("GridLayout": {"cell": [200, 80], "align": "top-left"})", {{-100, 60}, {100, 60}, {-100, -20}}},
    };
    for (const auto& [component, centers] : cases) {
        SCOPED_TRACE(component);
        const Node& group = MakeGroup(component);
        RunFrames();
        ExpectCenters(group, centers);
    }
}

TEST_F(LayoutGroupTest, HiddenAndIgnoredChildrenGiveUpTheirRoom)
{
    Node& group = MakeGroup(R"("RowLayout": {"fit": "width", "padding": 10})");
    RunFrames();
    // Three widths and the padding on both sides make 300 + 20; the height is not fitted and
    // stays.
    EXPECT_EQ(group.Size(), Vec2(320, 200));

    group.Find("c")->SetActive(false);
    group.Require<LayoutElement>("b")->SetIgnored(true);
    group.Find("b")->SetAnchoredPosition({7, 7});
    RunFrames();
    // Only a still counts: 100 + 20.
    EXPECT_EQ(group.Size().x, 120);
    EXPECT_EQ(group.Find("b")->AnchoredPosition(), Vec2(7));
    ExpectCenters(group, {{0, 0}});
}

TEST_F(LayoutGroupTest, NestedGroupsSettleInOneRebuildEvenWhileHidden)
{
    Node& outer = MakeGroup(R"("ColumnLayout": {"fit": "both"}, "active": false)");
    MakeGroup(R"("GridLayout": {"columns": 2, "fit": "both"})").SetParent(outer);
    // No frame runs here, so this one call has to size the inner group before the outer one can
    // be. The grid is 200x100, and below three rows of 50 it makes the column 250 high.
    RebuildLayout(outer);
    EXPECT_EQ(outer.Size(), Vec2(200, 250));
    ExpectCenters(*outer.Children().back(), {{-50, -50}, {50, -50}, {0, -100}});
}

TEST_F(LayoutGroupTest, BadPropertiesAreContentErrors)
{
    for (const char* const component : {R"("RowLayout": {"align": "middle"})", R"("RowLayout": {"padding": [1, 2]})",
                                        R"("RowLayout": {"columns": 2})", R"("GridLayout": {"columns": 0})"})
        EXPECT_THROW(MakeGroup(component), ContentError) << component;
}

} // namespace
} // namespace zembrolt
