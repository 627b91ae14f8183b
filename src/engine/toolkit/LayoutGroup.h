#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace zembrolt {

/// Places its node's active children, in their order, in every frame's layout stage. A child takes the room of its
/// size, whatever its scale, so it can pop in without moving its neighbours. Disable the group to let them all go.
///
///     "spacing"   between children: one number, or [x, y] for a grid
///     "padding"   one number, or [left, top, right, bottom]
///     "align"     where the children gather: center (the default), top, bottom, left, right, top-left, top-right,
///                 bottom-left or bottom-right
///     "fit"       width, height or both: the node takes the size of its content, growing about its pivot; its
///                 children must not stretch on that axis
///     "shrink"    true to scale the group's own node down, as far as needed for the content to fit in its size; it
///                 then owns that scale, so animate a parent instead
class LayoutGroup : public Component {
public:
    void Load(const JsonValue& properties) override;
    void Awake() override;

    /// Places the children now. Returns whether that changed any size, which other groups may depend on.
    bool Arrange();

    /// The stage of a frame, for the Engine.
    static void ArrangeAll();

protected:
    void LoadCommon(const JsonValue& properties);
    Vec2 Spacing() const { return _spacing; }
    /// From (0, 0) for the bottom left to (1, 1).
    Vec2 Alignment() const { return _alignment; }

    /// The size of the block that the items make, given the room inside the padding.
    virtual Vec2 Measure(std::span<Node* const> items, Vec2 room) = 0;
    virtual void Place(std::span<Node* const> items, const Rect& block) const = 0;

private:
    void CollectItems();
    Rect InnerRect(float scale) const;

    Vec2 _spacing{0};
    Vec2 _paddingMin{0};
    Vec2 _paddingMax{0};
    Vec2 _alignment{0.5f};
    glm::bvec2 _fits{false};
    bool _shrinks = false;
    std::vector<Node*> _items;
};

/// Left to right. The children keep their sizes.
class RowLayout final : public LayoutGroup {
    Vec2 Measure(std::span<Node* const> items, Vec2 room) override;
    void Place(std::span<Node* const> items, const Rect& block) const override;
};

/// Top to bottom. The children keep their sizes.
class ColumnLayout final : public LayoutGroup {
    Vec2 Measure(std::span<Node* const> items, Vec2 room) override;
    void Place(std::span<Node* const> items, const Rect& block) const override;
};

/// Rows of equal cells from the top, each child in the middle of its cell. A last, shorter row follows "align".
///
///     "cell"      [width, height]; the largest child's size unless given. The children keep their own sizes.
///     "columns"   as many as fit the width unless given
class GridLayout final : public LayoutGroup {
public:
    void Load(const JsonValue& properties) override;

private:
    Vec2 Measure(std::span<Node* const> items, Vec2 room) override;
    void Place(std::span<Node* const> items, const Rect& block) const override;

    std::optional<Vec2> _authoredCell;
    std::optional<int> _authoredColumns;
    Vec2 _cell{0};
    int _columns = 1;
};

/// Lets a child of a group step out of it.
///
///     "ignore"    true to start outside the layout
class LayoutElement final : public Component {
public:
    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;

    bool IsIgnored() const { return _isIgnored; }
    void SetIgnored(bool isIgnored) { _isIgnored = isIgnored; }

private:
    bool _isIgnored = false;
};

/// Arranges the enabled groups at and below the node now, shown or not.
void RebuildLayout(Node& node);

} // namespace zembrolt
