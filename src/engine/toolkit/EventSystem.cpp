/*
 * Finds the node under a point and runs one Press for each pointer. Dispatch first lets the
 * presses drop buttons and views that can no longer be used, then feeds them the frame's events,
 * and last gives the wheel to the view under the mouse. NodeAt and FindHit search canvases and
 * children from front to back. A Press holds Handles, because its targets may be destroyed between
 * events.
 */
#include "engine/toolkit/EventSystem.h"

#include "engine/base/Errors.h"
#include "engine/base/Process.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/scene/Screen.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/ScrollView.h"

#include <algorithm>
#include <map>

namespace zembrolt {
namespace {

/// At or above the node, within its canvas.
template <class T>
T* NearestEnabled(const Node* node)
{
    for (; node; node = node->IsCanvasRoot() ? nullptr : node->Parent()) {
        if (T* const component = node->GetEnabled<T>())
            return component;
    }
    return nullptr;
}

bool IsHitTarget(const Node& node)
{
    const Graphic* const graphic = node.GetEnabled<Graphic>();
    return (graphic && graphic->IsRaycastTarget()) || node.GetEnabled<Button>() || node.GetEnabled<ScrollView>();
}

bool IsReachable(const Node& target, Vec2 point)
{
    // Groups count all the way up, but masks only within the target's canvas. The flag changes
    // after a root's own mask has been tested, so that one still clips.
    bool isSameCanvas = true;
    for (const Node* node = &target; node; node = node->Parent()) {
        if (const CanvasGroup* const group = node->GetEnabled<CanvasGroup>(); group && !group->BlocksRaycasts())
            return false;
        if (isSameCanvas && node->GetEnabled<Mask>() && !node->WorldRect().Contains(point))
            return false;
        isSameCanvas &= !node->IsCanvasRoot();
    }
    return true;
}

// Components are looked at only for the few nodes that lie under the point.
Node* FindHit(Node& node, const Rect& rect, Vec2 localPoint, Vec2 canvasPoint)
{
    // Later children lie in front, and children in front of their parent, so the first hit is the
    // frontmost. The node's own rectangle does not limit the search: a child that sticks out of it
    // can be hit.
    for (auto place = node.Children().rbegin(); place != node.Children().rend(); ++place) {
        Node& child = **place;
        const Placement& placement = child.GetPlacement();
        // Other canvases are left to NodeAt, which takes them in their own order. A scale of 0
        // could not be inverted below.
        if (!child.IsActiveSelf() || child.IsCanvasRoot() || placement.Scale.x == 0 || placement.Scale.y == 0)
            continue;
        const Affine toParent = Affine::From(placement.PositionIn(rect), placement.Rotation, placement.Scale);
        const Rect childRect = placement.RectOf(placement.SizeIn(rect.Size()));
        if (Node* const hit = FindHit(child, childRect, toParent.Inverse().Point(localPoint), canvasPoint))
            return hit;
    }
    // For a node that is not reachable this gives null, and the search goes on behind it.
    return rect.Contains(localPoint) && IsHitTarget(node) && IsReachable(node, canvasPoint) ? &node : nullptr;
}

Button* PressableButton(const Node* hit)
{
    // The search ends at the nearest button: if that cannot be pressed, one further up does not
    // get the press instead.
    Button* const button = NearestEnabled<Button>(hit);
    return button && button->CanBePressed() ? button : nullptr;
}

} // namespace

/// One pointer from its Down to its Up: first a press on a button, if there is one, and from the moment it has moved
/// far enough in a scroll view, a drag of that.
class EventSystem::Press {
public:
    void Begin(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Cancel();
    void DropWhatHasGone();

private:
    void SetOver(bool isOver);
    void LetGoOfButton();
    void TryToBeginDrag(Vec2 point);

    Vec2 _start{0};
    Handle<Button> _button;
    int _buttonEpoch = 0;
    bool _isOver = false;
    Handle<ScrollView> _scrollView;
    bool _isDragging = false;
};

void EventSystem::Press::Begin(Vec2 point)
{
    const Node* const hit = NodeAt(point);
    _start = point;
    // A press stops a view that is still moving, even if no drag follows.
    _scrollView = NearestEnabled<ScrollView>(hit);
    if (_scrollView)
        _scrollView->StopMovement();
    _button = PressableButton(hit);
    if (_button) {
        // Stored before OnPointerDown, so a handler that disables the button calls off this very
        // press.
        _buttonEpoch = _button->_pressEpoch;
        SetOver(true);
        RunGuarded([this] { _button->OnPointerDown(); });
    }
}

void EventSystem::Press::Move(Vec2 point)
{
    DropWhatHasGone();
    if (_scrollView && !_isDragging)
        TryToBeginDrag(point);
    if (_scrollView && _isDragging)
        _scrollView->Drag(point);
    // Leaving the button does not end the press; coming back before the release makes it count
    // again.
    if (_button)
        SetOver(ButtonAt(point) == _button.Get());
}

void EventSystem::Press::Release(Vec2 point)
{
    // The last point counts too: it can leave the button or pass the drag threshold, and then
    // there is no click.
    Move(point);
    if (_scrollView && _isDragging)
        _scrollView->EndDrag();
    // Taken before LetGoOfButton clears both fields. The button is tested again afterwards,
    // because its OnPointerUp may have disabled or destroyed it.
    const Handle<Button> clicked = _isOver ? _button : Handle<Button>();
    LetGoOfButton();
    if (clicked && clicked->CanBePressed())
        RunGuarded([&] { clicked->OnPointerClick(); });
}

void EventSystem::Press::Cancel()
{
    if (_scrollView && _isDragging) {
        _scrollView->EndDrag();
        _scrollView->StopMovement();
    }
    LetGoOfButton();
}

void EventSystem::Press::DropWhatHasGone()
{
    // CanBePressed alone would miss a button that was disabled and enabled again in the meantime;
    // the epoch shows it.
    if (_button && (!_button->CanBePressed() || _button->_pressEpoch != _buttonEpoch))
        LetGoOfButton();
    if (_scrollView && !_scrollView->IsActiveAndEnabled()) {
        // Cancel needs the handle to end the drag, so it is emptied only afterwards.
        Cancel();
        _scrollView = {};
    }
}

void EventSystem::Press::SetOver(bool isOver)
{
    // Adds 1, 0 or -1, so repeated calls do not count a pointer twice, and several pointers can
    // hold the same button.
    _button->_pressCount += int(isOver) - int(_isOver);
    _isOver = isOver;
}

void EventSystem::Press::LetGoOfButton()
{
    if (!_button)
        return;
    SetOver(false);
    // The handle is emptied before the handler runs, so a press sends its Up once.
    RunGuarded([button = std::exchange(_button, {})] { button->OnPointerUp(); });
}

void EventSystem::Press::TryToBeginDrag(Vec2 point)
{
    if (glm::distance(point, _start) < DragThreshold)
        return;
    // The button is let go even if another pointer is dragging the view. This pointer then tries
    // again with each later move.
    LetGoOfButton();
    // A view follows one pointer at a time.
    if (_scrollView->IsDragged())
        return;
    _isDragging = true;
    // Only the way past the threshold moves the view. From (100, 100) to (100, 130) the drag
    // begins at (100, 124), and the Drag that follows in Move covers the other 6.
    _scrollView->BeginDrag(_start + glm::normalize(point - _start) * DragThreshold);
}

struct EventSystem::State {
    std::map<PointerId, Press> Presses;
};

Node* EventSystem::NodeAt(Vec2 canvasPoint)
{
    if (!Rect{Vec2(0), Screen::CanvasSize()}.Contains(canvasPoint))
        return nullptr;
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Node& root = (*canvas)->GetNode();
        if (Node* const hit = FindHit(root, root.LocalRect(), canvasPoint - root.WorldPosition(), canvasPoint))
            return hit;
    }
    return nullptr;
}

Button* EventSystem::ButtonAt(Vec2 canvasPoint)
{
    return PressableButton(NodeAt(canvasPoint));
}

void EventSystem::Dispatch()
{
    auto& presses = Process::Local<State>().Presses;
    // This also reaches the pointers that have no event in this frame.
    for (auto& [pointer, press] : presses)
        press.DropWhatHasGone();

    for (const PointerEvent& event : Input::PointerEvents()) {
        const Vec2 point = Screen::PixelToCanvas(event.Pixel);
        // A pointer without a Down gets an empty press here, on which Move and Release have no
        // effect.
        Press& press = presses[event.Pointer];
        switch (event.Action) {
        case PointerAction::Down:
            press.Begin(point);
            break;
        case PointerAction::Move:
            press.Move(point);
            break;
        case PointerAction::Up:
            press.Release(point);
            presses.erase(event.Pointer);
            break;
        case PointerAction::Cancel:
            press.Cancel();
            presses.erase(event.Pointer);
            break;
        }
    }

    if (Input::WheelDelta() == Vec2(0))
        return;
    if (ScrollView* const view = NearestEnabled<ScrollView>(NodeAt(Screen::PixelToCanvas(Input::MousePosition()))))
        view->Scroll(Input::WheelDelta());
}

} // namespace zembrolt
