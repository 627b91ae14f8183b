/*
 * Collects mouse, finger, wheel and key input between frames and turns it into a state that holds
 * still for a whole frame. The Queue calls only store actions; BeginFrame clears what belonged to
 * the last frame, runs the actions in order and then publishes the touches. Pointer actions go
 * through InputState::Take, which keeps the list of events in step with the held state. The
 * getters read that shared state, so their answers change only in BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/base/Errors.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Process.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace zembrolt {
namespace {

// A button or key with its changes in this frame. Down and up within one frame leave both edges
// set and IsHeld false, so a quick press still shows.
struct Switch {
    void Set(bool isDown)
    {
        // Only a real change makes an edge: a repeated down while held does not count as another
        // press.
        if (isDown != IsHeld)
            (isDown ? WasPressed : WasReleased) = true;
        IsHeld = isDown;
    }
    void ForgetEdges() { WasPressed = WasReleased = false; }

    bool IsHeld = false;
    bool WasPressed = false;
    bool WasReleased = false;
};

struct Finger {
    PointerId Pointer;
    zembrolt::Touch Touch;
    /// Set once it is off the glass. One that came and went within a frame is still listed as Began in that frame.
    std::optional<TouchPhase> Ending;
};

bool IsEnding(PointerAction action)
{
    return action == PointerAction::Up || action == PointerAction::Cancel;
}

struct InputState {
    void AgeFingers();
    void Take(const PointerEvent& event);
    bool TakeMouse(const PointerEvent& event);
    bool TakeFinger(const PointerEvent& event);
    bool AddFinger(const PointerEvent& event);
    Finger* FindHeldFinger(PointerId pointer);
    void CancelPress(PointerId pointer);
    void LoseFocus();
    Switch Key(std::string_view name) const;

    std::vector<Action> Queue;
    bool IsMultiTouchEnabled = true;

    Vec2 MousePosition{0};
    Switch MouseButton;
    Vec2 Wheel{0};
    std::map<std::string, Switch, std::less<>> Keys;
    std::vector<Finger> Fingers;
    std::vector<Touch> Touches;
    std::vector<PointerEvent> Events;
    bool HasLostFocus = false;
    Signal<> FocusLost;
};

InputState& State()
{
    return Process::Local<InputState>();
}

void InputState::AgeFingers()
{
    // A finger leaves the list only after a frame has shown its ending. One that taps within frame
    // 1 is Began there, Ended in frame 2 and gone in frame 3. While Ending is empty it equals no
    // phase, so held fingers stay.
    std::erase_if(Fingers, [](const Finger& finger) { return finger.Touch.Phase == finger.Ending; });
    for (Finger& finger : Fingers) {
        finger.Touch.Phase = finger.Ending.value_or(TouchPhase::Stationary);
        finger.Touch.DeltaPosition = Vec2(0);
    }
}

void InputState::Take(const PointerEvent& event)
{
    // A second Down means that the Up between them was lost.
    if (event.Action == PointerAction::Down)
        CancelPress(event.Pointer);
    // Only accepted actions become events, so a Move or an Up without a Down before it never
    // reaches the readers.
    if (event.Pointer == Input::Mouse ? TakeMouse(event) : TakeFinger(event))
        Events.push_back(event);
}

bool InputState::TakeMouse(const PointerEvent& event)
{
    MousePosition = event.Pixel;
    // Hovering still moves MousePosition, but it is no part of a press and makes no event.
    if (event.Action != PointerAction::Down && !MouseButton.IsHeld)
        return false;
    MouseButton.Set(!IsEnding(event.Action));
    return true;
}

bool InputState::TakeFinger(const PointerEvent& event)
{
    if (event.Action == PointerAction::Down)
        return AddFinger(event);
    Finger* const finger = FindHeldFinger(event.Pointer);
    if (!finger)
        return false;
    Touch& touch = finger->Touch;
    // The exchange yields the old position, so moves within one frame add up: from 10 to 14 to 20
    // gives 4 + 6 = 10.
    touch.DeltaPosition += event.Pixel - std::exchange(touch.Position, event.Pixel);
    if (IsEnding(event.Action))
        finger->Ending = event.Action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    // Began lasts for its whole frame even if the finger moves or lifts; AgeFingers brings out the
    // ending in the next.
    if (touch.Phase != TouchPhase::Began)
        touch.Phase = finger->Ending.value_or(TouchPhase::Moved);
    return true;
}

bool InputState::AddFinger(const PointerEvent& event)
{
    // A finger that has lifted but is still listed does not block a new one.
    if (!IsMultiTouchEnabled && std::ranges::any_of(Fingers, [](const Finger& finger) { return !finger.Ending; }))
        return false;
    int id = 0;
    // Fingers that have ended but are still listed keep their numbers. With 0 and 2 taken, the new
    // finger gets 1.
    while (std::ranges::any_of(Fingers, [id](const Finger& finger) { return finger.Touch.FingerId == id; }))
        ++id;
    Fingers.push_back({event.Pointer, {.FingerId = id, .Position = event.Pixel}});
    return true;
}

Finger* InputState::FindHeldFinger(PointerId pointer)
{
    // Ended fingers are passed over, because the same pointer may come down again while its last
    // touch is still listed.
    const auto found = std::ranges::find_if(
        Fingers, [pointer](const Finger& finger) { return finger.Pointer == pointer && !finger.Ending; });
    return found == Fingers.end() ? nullptr : &*found;
}

void InputState::CancelPress(PointerId pointer)
{
    // Cancels at the last known position, so the cancel adds no movement. If the pointer is not
    // held, nothing happens.
    if (pointer == Input::Mouse)
        Take({PointerAction::Cancel, pointer, MousePosition});
    else if (const Finger* const finger = FindHeldFinger(pointer))
        Take({PointerAction::Cancel, pointer, finger->Touch.Position});
}

void InputState::LoseFocus()
{
    // Only noted here; BeginFrame fires the signal once the whole queue has been taken in.
    HasLostFocus = true;
    CancelPress(Input::Mouse);
    // Cancelling marks a finger but neither adds nor removes one, so the loop over Fingers stays
    // valid.
    for (const Finger& finger : Fingers)
        CancelPress(finger.Pointer);
    for (auto& [name, key] : Keys)
        key.Set(false);
}

Switch InputState::Key(std::string_view name) const
{
    // Looks up without inserting, so asking about a key that was never pressed adds no entry and
    // answers false throughout.
    const auto found = Keys.find(name);
    return found == Keys.end() ? Switch() : found->second;
}

} // namespace

const std::vector<Touch>& Input::Touches()
{
    return State().Touches;
}

void Input::SetMultiTouchEnabled(bool isEnabled)
{
    // Takes effect at once rather than through the queue, and fingers already down carry on.
    State().IsMultiTouchEnabled = isEnabled;
}

Vec2 Input::MousePosition()
{
    return State().MousePosition;
}

bool Input::IsMouseHeld()
{
    return State().MouseButton.IsHeld;
}

bool Input::WasMousePressed()
{
    return State().MouseButton.WasPressed;
}

bool Input::WasMouseReleased()
{
    return State().MouseButton.WasReleased;
}

Vec2 Input::WheelDelta()
{
    return State().Wheel;
}

bool Input::IsKeyHeld(std::string_view key)
{
    return State().Key(key).IsHeld;
}

bool Input::WasKeyPressed(std::string_view key)
{
    return State().Key(key).WasPressed;
}

bool Input::WasKeyReleased(std::string_view key)
{
    return State().Key(key).WasReleased;
}

const std::vector<PointerEvent>& Input::PointerEvents()
{
    return State().Events;
}

Signal<>& Input::FocusLost()
{
    return State().FocusLost;
}

void Input::QueuePointer(PointerAction action, PointerId pointer, Vec2 pixel)
{
    State().Queue.push_back([=] { State().Take({action, pointer, pixel}); });
}

void Input::QueueWheel(Vec2 notches)
{
    State().Queue.push_back([notches] { State().Wheel += notches; });
}

void Input::QueueKey(std::string key, bool isDown)
{
    State().Queue.push_back([key = std::move(key), isDown] { State().Keys[key].Set(isDown); });
}

void Input::QueueFocusLoss()
{
    State().Queue.push_back([] { State().LoseFocus(); });
}

void Input::BeginFrame()
{
    // The order matters: the old edges, events and wheel must go before the queue runs, or they
    // would wipe out what it brings.
    InputState& state = State();
    state.Events.clear();
    state.Wheel = Vec2(0);
    state.MouseButton.ForgetEdges();
    for (auto& [name, key] : state.Keys)
        key.ForgetEdges();
    state.AgeFingers();

    for (const Action& take : state.Queue)
        take();
    state.Queue.clear();

    state.Touches.clear();
    for (const Finger& finger : state.Fingers)
        state.Touches.push_back(finger.Touch);
    // The flag is cleared before the signal fires, and the listeners already see the new touches
    // and released keys.
    if (std::exchange(state.HasLostFocus, false))
        RunGuarded([&] { state.FocusLost.Fire(); });
}

} // namespace zembrolt
