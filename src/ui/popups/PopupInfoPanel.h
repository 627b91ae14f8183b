#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace zembrolt {

/// A small pop-over that springs open, stays for a least time, and shrinks away at the next tap anywhere. It grows
/// about its node's pivot.
class PopupInfoPanel : public Component {
public:
    /// Hides it at once.
    void Init();
    /// Dropped while it is showing or hiding.
    void Show(float minDuration = 1.5f);
    /// Asked for while it is showing, it waits for that to end.
    void Hide();
    void SetState(bool state) { SetActive(state); }

    bool IsShowingInProcess() const { return _motion == Motion::Showing; }
    bool IsHidingInProcess() const { return _motion == Motion::Hiding; }

    void Update() override;

protected:
    /// Clears the content, once the panel has hidden.
    virtual void DisableItems() = 0;

private:
    enum class Motion { None, Showing, Hiding };

    Motion _motion = Motion::None;
    bool _isForceHide = false;
    std::uint64_t _showFrame = 0;
    Tie _animation;
};

} // namespace zembrolt
