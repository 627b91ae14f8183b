#pragma once

#include "engine/scene/Node.h"

namespace zembrolt {

/// Lets the player move a child that is larger than this node by dragging, flinging or the wheel, as far as the
/// child's edges. Add a Mask to clip it. It moves the content only on the player's behalf: a position set by code
/// stays, even beyond the edges, and ends a glide. It runs in real time.
///
///     "content"   the child's name, "content" unless given
///     "axis"      vertical (the default) or horizontal
class ScrollView final : public Component {
public:
    void Load(const JsonValue& properties) override;
    void Update() override;

    Node& Content() const { return *_content; }
    bool IsHorizontal() const { return _axis == 0; }
    /// Shows the top, or the left end.
    void ScrollToStart();
    void StopMovement();

    // For the EventSystem. Points are on the canvas.

    bool IsDragged() const { return _isDragged; }
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    /// Lets the content glide on at the speed that it had.
    void EndDrag();
    void Scroll(Vec2 notches);

private:
    struct Range {
        float Min;
        float Max;
    };

    float Position() const { return _content->AnchoredPosition()[_axis]; }
    void SetPosition(float position);
    Range PositionRange() const;
    void MoveBy(float distance);
    float AlongAxis(Vec2 canvasPoint) const;

    Node* _content = nullptr;
    int _axis = 1;
    bool _isDragged = false;
    float _pointer = 0;
    float _draggedThisFrame = 0;
    float _velocity = 0;
    /// Where this view last put the content, by which it knows that code has moved it since.
    float _lastPosition = 0;
    std::uint64_t _lastMoveFrame = 0;
};

} // namespace zembrolt
