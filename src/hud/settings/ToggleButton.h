#pragma once

#include "engine/toolkit/Button.h"

namespace zembrolt {

class Image;
class ISoundManager;

/// An on/off switch whose knob slides between the ends of its parent, laid out in Hud/Toggle. Its background has
/// "onColor" or "offColor".
class ToggleButton final : public Component {
public:
    using StateAction = std::function<void(bool isOn)>;

    /// The action is told the state whenever the knob has come to rest, the first state included.
    void Init(ISoundManager& soundManager, StateAction innerAction, bool state);
    /// Dropped while the knob is sliding. By force it takes no time.
    void PlayToggleAnimation(bool state, bool isForce);

    void Load(const JsonValue& properties) override;

private:
    void OnSwitched();

    Button* _innerButton = nullptr;
    Image* _bgImage = nullptr;
    Node* _toggleRect = nullptr;
    Color _onBgColor;
    Color _offBgColor;
    StateAction _innerAction;
    bool _isOn = false;
    Tie _slide;
};

} // namespace zembrolt
