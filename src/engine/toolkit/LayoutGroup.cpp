/*
 * Arranges child nodes in rows, columns and grids. Groups register in Awake, and ArrangeAll runs
 * Arrange on the active ones until no size changes or the passes run out. Arrange collects the
 * items, lets the subclass Measure them, fits or shrinks its own node, and then has the subclass
 * Place them in a block of the measured size. Measure comes first for a reason: the grid keeps its
 * cell and column count from there for Place.
 */
#include "engine/toolkit/LayoutGroup.h"

#include "engine/base/Process.h"
#include "engine/base/Properties.h"

#include <algorithm>

namespace zembrolt {
namespace {

/// Each pass settles at least one more level of groups whose sizes depend on one another.
constexpr int MaxPasses = 8;
// Smaller changes do not count as a resize, so rounding does not cause further passes.
constexpr float SizeTolerance = 0.01f;

struct LiveGroups {
    std::vector<Handle<LayoutGroup>> All;
};

template <class Groups, class Predicate>
void Settle(const Groups& groups, Predicate takesPart)
{
    // If a column that fits its width comes before the row inside it, the first pass measures the
    // row's old width and then resizes the row, the second corrects the column, and the third
    // finds nothing to change.
    bool hasResized = true;
    for (int pass = 0; hasResized && pass < MaxPasses; ++pass) {
        hasResized = false;
        for (const auto& group : groups) {
            if (takesPart(*group))
                hasResized |= group->Arrange();
        }
    }
}

void PutCorner(Node& item, Vec2 bottomLeft)
{
    // A node's position is that of its pivot. An item of 100 by 40 with a centred pivot and its
    // corner at (10, 20) goes to (60, 40).
    item.SetLocalPosition(bottomLeft + item.Size() * item.Pivot());
}

Vec2 MeasureLine(std::span<Node* const> items, int axis, float spacing)
{
    Vec2 size(0);
    for (const Node* const item : items) {
        const Vec2 itemSize = item->Size();
        // Spacing goes only between items: three items 50 wide with a spacing of 10 take 170.
        // Across the axis, the largest item counts.
        size[axis] += itemSize[axis] + (item == items.front() ? 0 : spacing);
        size[1 - axis] = std::max(size[1 - axis], itemSize[1 - axis]);
    }
    return size;
}

} // namespace

ZEMBROLT_COMPONENT(RowLayout);
ZEMBROLT_COMPONENT(ColumnLayout);
ZEMBROLT_COMPONENT(GridLayout);
ZEMBROLT_COMPONENT(LayoutElement);

void LayoutGroup::Load(const JsonValue& properties)
{
    properties.AllowOnly({"spacing", "padding", "align", "fit", "shrink"});
    LoadCommon(properties);
}

void LayoutGroup::LoadCommon(const JsonValue& properties)
{
    properties.Read("spacing", _spacing);
    properties.Read("shrink", _shrinks);
    ReadChoice(properties, "align", _alignment,
               {{"center", {0.5f, 0.5f}},
                {"top", {0.5f, 1}},
                {"bottom", {0.5f, 0}},
                {"left", {0, 0.5f}},
                {"right", {1, 0.5f}},
                {"top-left", {0, 1}},
                {"top-right", {1, 1}},
                {"bottom-left", {0, 0}},
                {"bottom-right", {1, 0}}});
    ReadChoice(properties, "fit", _fits, {{"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
    if (const std::optional<JsonValue> padding = properties.Find("padding")) {
        const auto sides =
            padding->IsNumber() ? std::vector<float>(4, padding->As<float>()) : padding->As<std::vector<float>>();
        if (sides.size() != 4)
            padding->Fail("a number or [left, top, right, bottom]");
        // The sides come as left, top, right, bottom, while Min holds left and bottom and Max
        // right and top.
        _paddingMin = {sides[0], sides[3]};
        _paddingMax = {sides[2], sides[1]};
    }
}

void LayoutGroup::Awake()
{
    Process::Local<LiveGroups>().All.emplace_back(this);
}

bool LayoutGroup::Arrange()
{
    Node& node = GetNode();
    CollectItems();
    // The room is that of the node's present size, before any fitting below.
    const Vec2 content = Measure(_items, InnerRect(1).Size());
    const Vec2 needed = content + _paddingMin + _paddingMax;

    const Vec2 oldSize = node.Size();
    const Vec2 size(_fits.x ? needed.x : oldSize.x, _fits.y ? needed.y : oldSize.y);
    const bool isResized = glm::distance(size, oldSize) > SizeTolerance;
    // This has to come before the second InnerRect, which reads the node's new size.
    if (isResized)
        node.SetSize(size);

    float scale = 1;
    if (_shrinks) {
        for (const int axis : {0, 1}) {
            // The tighter axis decides, and the scale never goes above 1. A node 400 wide that
            // needs 500 gets 0.8. An axis without size sets no limit, and would otherwise give a
            // scale of 0, by which InnerRect divides.
            if (size[axis] > 0 && needed[axis] > size[axis])
                scale = std::min(scale, size[axis] / needed[axis]);
        }
        node.SetScale(scale);
    }

    const Rect inner = InnerRect(scale);
    // Content larger than the room gives a negative rest, so alignment also decides where it
    // sticks out: 140 in a room of 100, centred, starts at -20 and passes both edges by 20.
    const Vec2 corner = inner.Min + (inner.Size() - content) * _alignment;
    Place(_items, {corner, corner + content});
    return isResized;
}

void LayoutGroup::ArrangeAll()
{
    auto& groups = Process::Local<LiveGroups>().All;
    // Handles of destroyed groups have to go first, since Settle dereferences each one.
    std::erase_if(groups, [](const Handle<LayoutGroup>& group) { return !group; });
    Settle(groups, [](const LayoutGroup& group) { return group.IsActiveAndEnabled(); });
}

void LayoutGroup::CollectItems()
{
    _items.clear();
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActiveSelf())
            continue;
        const LayoutElement* const element = child->Get<LayoutElement>();
        if (!element || !element->IsIgnored())
            _items.push_back(child.get());
    }
}

/// The room inside the padding. A node that has been scaled down has that much more of it in its own units.
Rect LayoutGroup::InnerRect(float scale) const
{
    // The padding is not divided, so it shrinks along with the content. At a scale of 0.8, a width
    // of 400 becomes 500, less the full padding.
    const Rect rect = GetNode().LocalRect();
    return {rect.Min / scale + _paddingMin, rect.Max / scale - _paddingMax};
}

Vec2 RowLayout::Measure(std::span<Node* const> items, Vec2 /*room*/)
{
    return MeasureLine(items, 0, Spacing().x);
}

void RowLayout::Place(std::span<Node* const> items, const Rect& block) const
{
    float left = block.Min.x;
    for (Node* const item : items) {
        const Vec2 size = item->Size();
        // The block is as high as the tallest item, so alignment here moves only the shorter ones.
        PutCorner(*item, {left, block.Min.y + (block.Size().y - size.y) * Alignment().y});
        left += size.x + Spacing().x;
    }
}

Vec2 ColumnLayout::Measure(std::span<Node* const> items, Vec2 /*room*/)
{
    return MeasureLine(items, 1, Spacing().y);
}

void ColumnLayout::Place(std::span<Node* const> items, const Rect& block) const
{
    // Heights count upwards, so the first item hangs from the block's top and the others follow
    // below.
    float top = block.Max.y;
    for (Node* const item : items) {
        const Vec2 size = item->Size();
        PutCorner(*item, {block.Min.x + (block.Size().x - size.x) * Alignment().x, top - size.y});
        top -= size.y + Spacing().y;
    }
}

void GridLayout::Load(const JsonValue& properties)
{
    properties.AllowOnly({"spacing", "padding", "align", "fit", "shrink", "cell", "columns"});
    LoadCommon(properties);
    properties.Read("cell", _authoredCell);
    properties.Read("columns", _authoredColumns);
    if (_authoredColumns && *_authoredColumns < 1)
        properties["columns"].Fail("at least 1");
}

Vec2 GridLayout::Measure(std::span<Node* const> items, Vec2 room)
{
    if (items.empty())
        return Vec2(0);
    // Without a given cell, the largest width and the largest height among the items make it,
    // possibly from two different items.
    _cell = _authoredCell.value_or(Vec2(0));
    if (!_authoredCell) {
        for (const Node* const item : items)
            _cell = glm::max(_cell, item->Size());
    }
    const Vec2 step = _cell + Spacing();
    const int count = static_cast<int>(items.size());
    // The last column needs no spacing after it, so one spacing is added to the room: 320 with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3. The lower bound of 1 keeps a step of 0
    // from dividing.
    const int fitting = static_cast<int>((room.x + Spacing().x + SizeTolerance) / std::max(step.x, 1.0f));
    // At least one column, even if a cell is wider than the room, and no more than there are
    // items, so that the block has no empty columns.
    _columns = std::clamp(_authoredColumns.value_or(fitting), 1, count);
    const int rows = (count + _columns - 1) / _columns;
    return Vec2(_columns, rows) * step - Spacing();
}

void GridLayout::Place(std::span<Node* const> items, const Rect& block) const
{
    const Vec2 step = _cell + Spacing();
    const Vec2 firstCenter(block.Min.x + _cell.x / 2, block.Max.y - _cell.y / 2);
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / _columns;
        // Only the last row can have empty cells. Seven items in three columns leave 2 there, and
        // centring moves its single item by one column, to the middle.
        const int emptyCells = std::max(0, (row + 1) * _columns - count);
        const float column = static_cast<float>(i % _columns) + static_cast<float>(emptyCells) * Alignment().x;
        // Items keep their own size and are centred in their cells, whatever the group's
        // alignment.
        PutCorner(*items[i], firstCenter + Vec2(column, -row) * step - items[i]->Size() * 0.5f);
    }
}

void LayoutElement::Load(const JsonValue& properties)
{
    properties.AllowOnly({"ignore"});
    properties.Read("ignore", _isIgnored);
}

void LayoutElement::CopyStateFrom(const Component& original)
{
    _isIgnored = static_cast<const LayoutElement&>(original)._isIgnored;
}

void RebuildLayout(Node& node)
{
    // Unlike ArrangeAll, this asks only whether a group is enabled, so a node that is not active
    // can be laid out before it is shown.
    Settle(node.GetAll<LayoutGroup>(), [](const LayoutGroup& group) { return group.IsEnabled(); });
}

} // namespace zembrolt
