#pragma once

#include "core/commands/ICommand.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zembrolt {

class Button;
class CanvasGroup;

/// The dimmed background behind a popup or a tutorial step.
class PopupBlocker : public Component {
public:
    /// Whether it is fading.
    virtual bool IsOnProcess() const = 0;
    /// The caller starts the command. It never completes if another fade takes over.
    virtual CommandPtr ShowPopupBlocker(float duration) = 0;
    /// Starts by itself.
    virtual void HidePopupBlocker(float duration) = 0;
};

/// Fades the CanvasGroup of its own node, and hides that node once it has faded out. A Button there is the way to
/// close a popup by its background.
///
///     "openAlpha", "closeAlpha"   0.8 and 0 unless given
///     "secondGroup"               a node below, whose CanvasGroup fades along and opens to full alpha
class CustomPopupBlocker final : public PopupBlocker {
public:
    bool IsOnProcess() const override { return _sequence.IsPlaying(); }
    CommandPtr ShowPopupBlocker(float duration) override;
    void HidePopupBlocker(float duration) override;
    void SetBackgroundCloseAction(Lifetime& owner, Action action);

    void Load(const JsonValue& properties) override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void PrepareFade(float from, float to, float secondTo, float duration);

    float _openAlpha = 0.8f;
    float _closeAlpha = 0;
    CanvasGroup* _group = nullptr;
    CanvasGroup* _secondGroup = nullptr;
    Button* _backgroundCloseButton = nullptr;
    Tween _sequence;
    Tie _hiding;
};

} // namespace zembrolt
