#pragma once

#include "engine/scene/Node.h"

namespace zembrolt {

class CanvasGroup;

/// A panel that shows itself for a moment and refuses to start again meanwhile. It animates the node "content", which
/// has a CanvasGroup. A subclass that overrides Load calls this one's too.
///
///     "popScale", "popSeconds"   the fade-in also grows the content from this scale, overshooting a little, within
///                                that time; without them it fades in at its own size
class AnimatedPanel : public Component {
public:
    void Load(const JsonValue& properties) override;

protected:
    /// Hides the content.
    void Init();
    /// Fades in, runs `internalAction`, stays for `interval` and fades out. Either action may be empty. The panel
    /// still counts as busy during `callback`.
    void ShowWithFadeAnimation(Action callback, Action internalAction, float duration, float interval);
    /// Fades in while it rises by half of its height on the screen, then fades out.
    void ShowWithRisingAnimation(Action callback, float duration);
    Node& DescriptionContainer() const;

    /// It was asked to animate while it was busy.
    virtual void OnAnimationStartFailed() = 0;

private:
    bool TryBegin();

    CanvasGroup* _canvasGroup = nullptr;
    float _popScale = 1;
    float _popSeconds = 0;
    bool _isDisplayingInProcess = false;
};

} // namespace zembrolt
