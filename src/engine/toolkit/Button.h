#pragma once

#include "engine/base/Signal.h"
#include "engine/render/Visual.h"
#include "engine/scene/Node.h"

namespace zembrolt {

/// Makes its node's rectangle something to tap; it needs no graphic. A click is a press and a release on the button,
/// which must stay shown and interactable in between. One that is not interactable still covers what lies behind it.
/// Its looks apply to everything below its node when that is drawn, and never change a placement or a colour.
///
///     "interactable"   false to start disabled
///     "sink"           false for no pressed look (a dimmed background, say)
///     "grey"           false for no disabled look
class Button : public Visual {
public:
    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;
    void Modify(DrawState& state) const override;

    /// Removes all listeners and adds this one, which lasts as long as `owner`. An empty action adds none.
    void SetOnClick(Lifetime& owner, Action action);
    Tie AddListener(Action action);
    void RemoveAllListeners();
    /// Runs the listeners, whatever state the button is in.
    void InvokeClick();

    /// Its own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    /// Shown, interactable, and in no CanvasGroup that is not.
    bool CanBePressed() const;
    bool IsPressed() const { return _pressCount > 0; }

    /// The name by which scripts tap it: its node's, or the parent's for a node called "innerButton".
    const std::string& DriveName() const;

    /// Every Down is followed by an Up, also when the press is called off, unless the button is destroyed first.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    /// After the Up of a click. Runs the listeners.
    virtual void OnPointerClick();

private:
    friend class EventSystem;

    Signal<> _clicked;
    /// The pointers that hold it down and are still over it.
    int _pressCount = 0;
    /// Goes up whenever it is disabled, which calls off the presses made before.
    int _pressEpoch = 0;
    bool _isInteractable = true;
    bool _sinks = true;
    bool _greys = true;
};

} // namespace zembrolt
