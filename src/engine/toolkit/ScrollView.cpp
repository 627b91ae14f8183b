#include "engine/toolkit/ScrollView.h"

#include "engine/base/Properties.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr float UnitsPerNotch = 120;
/// The seconds over which the pointer's speed is averaged.
constexpr float SpeedMemory = 0.05f;
/// A glide keeps 1/e of its speed after this many seconds.
constexpr float GlideTime = 0.3f;
constexpr float SlowestGlide = 20;

} // namespace

ZEMBROLT_COMPONENT(ScrollView);

void ScrollView::Load(const JsonValue& properties)
{
    properties.AllowOnly({"content", "axis"});
    std::string content = "content";
    properties.Read("content", content);
    _content = Require(content);
    ReadChoice(properties, "axis", _axis, {{"horizontal", 0}, {"vertical", 1}});
}

void ScrollView::Update()
{
    const float seconds = Time::RealDelta();
    if (_isDragged) {
        if (seconds > 0) {
            const float speed = std::exchange(_draggedThisFrame, 0.0f) / seconds;
            _velocity = Lerp(speed, _velocity, std::exp(-seconds / SpeedMemory));
        }
        return;
    }
    // Frames that it missed while hidden end a glide too.
    const bool isInterrupted = Position() != _lastPosition || Time::Frame() > _lastMoveFrame + 1;
    if (std::abs(_velocity) < SlowestGlide || isInterrupted) {
        StopMovement();
        return;
    }
    const float decay = std::exp(-seconds / GlideTime);
    const float before = Position();
    MoveBy(_velocity * GlideTime * (1 - decay));
    _velocity = Position() == before ? 0 : _velocity * decay;
}

void ScrollView::ScrollToStart()
{
    StopMovement();
    SetPosition(IsHorizontal() ? PositionRange().Max : PositionRange().Min);
}

void ScrollView::StopMovement()
{
    _velocity = 0;
}

void ScrollView::BeginDrag(Vec2 point)
{
    _isDragged = true;
    _pointer = AlongAxis(point);
    _draggedThisFrame = 0;
}

void ScrollView::Drag(Vec2 point)
{
    const float pointer = AlongAxis(point);
    const float distance = pointer - std::exchange(_pointer, pointer);
    _draggedThisFrame += distance;
    MoveBy(distance);
}

void ScrollView::EndDrag()
{
    _isDragged = false;
}

// An ordinary wheel turns a horizontal view too.
void ScrollView::Scroll(Vec2 notches)
{
    StopMovement();
    MoveBy((IsHorizontal() ? notches.y - notches.x : -notches.y) * UnitsPerNotch);
}

void ScrollView::SetPosition(float position)
{
    Vec2 anchored = _content->AnchoredPosition();
    anchored[_axis] = _lastPosition = position;
    _content->SetAnchoredPosition(anchored);
    _lastMoveFrame = Time::Frame();
}

// Content that is smaller than the view rests against its top or left edge.
ScrollView::Range ScrollView::PositionRange() const
{
    const Rect view = GetNode().LocalRect();
    const Rect content = _content->LocalRect();
    const float scale = _content->Scale()[_axis];
    const float origin = _content->LocalPosition()[_axis] - Position();
    const float farEdgesMeet = view.Max[_axis] - content.Max[_axis] * scale - origin;
    const float nearEdgesMeet = view.Min[_axis] - content.Min[_axis] * scale - origin;
    if (farEdgesMeet <= nearEdgesMeet)
        return {farEdgesMeet, nearEdgesMeet};
    const float start = IsHorizontal() ? nearEdgesMeet : farEdgesMeet;
    return {start, start};
}

// Content that code has put beyond an edge does not jump back; it only goes no further.
void ScrollView::MoveBy(float distance)
{
    const Range range = PositionRange();
    const float position = Position();
    SetPosition(std::clamp(position + distance, std::min(range.Min, position), std::max(range.Max, position)));
}

float ScrollView::AlongAxis(Vec2 canvasPoint) const
{
    return GetNode().LocalToWorld().Inverse().Point(canvasPoint)[_axis];
}

} // namespace zembrolt
