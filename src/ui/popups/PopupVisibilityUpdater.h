#pragma once

#include "core/commands/ICommand.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace zembrolt {

class CanvasGroup;
class Popup;

/// How a popup comes and goes; its top node carries one of the kinds below. The commands are not started.
///
///     "duration"             seconds to open, 0.5 unless given
///     "closeDurationRatio"   the share of that which closing takes, 0.8 unless given
class PopupVisibilityUpdater : public Component {
public:
    virtual CommandPtr Open(Popup& popup) = 0;
    virtual CommandPtr Close(Popup& popup, bool isForce) = 0;

    float GetOpenDuration() const { return _duration; }
    float GetCloseDuration(bool isForce) const { return isForce ? 0 : _duration * _closeDurationRatio; }

    void Load(const JsonValue& properties) override;

protected:
    void LoadDurations(const JsonValue& properties);

private:
    float _duration = 0.5f;
    float _closeDurationRatio = 0.8f;
};

/// Fades a group fully in or out.
class AlphaVisibilityUpdaterUtil {
public:
    explicit AlphaVisibilityUpdaterUtil(CanvasGroup& canvasGroup) : _canvasGroup(canvasGroup) {}

    CommandPtr Open(float duration, Ease easeType) const { return Fade(0, 1, duration, easeType, "Open"); }
    CommandPtr Close(float duration, Ease easeType) const { return Fade(1, 0, duration, easeType, "Close"); }

private:
    CommandPtr Fade(float from, float to, float duration, Ease easeType, std::string name) const;

    CanvasGroup& _canvasGroup;
};

/// Fades the CanvasGroup of its node.
class AlphaPopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override;
    CommandPtr Close(Popup& popup, bool isForce) override;

    void Load(const JsonValue& properties) override;

private:
    std::optional<AlphaVisibilityUpdaterUtil> _alphaVisibilityUpdaterUtil;
};

/// Scales the content while it fades the CanvasGroup of its node. The fade always takes the full opening time.
class ScalePopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override;
    CommandPtr Close(Popup& popup, bool isForce) override;

    void Load(const JsonValue& properties) override;

private:
    CommandPtr ScaleAndFade(Node& content, float from, float to, float scaleDuration, std::string name);

    CanvasGroup* _canvasGroup = nullptr;
};

/// Slides the content between "closedPosition", a screen's height below unless given, and "openPosition".
class SlidingPopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override;
    CommandPtr Close(Popup& popup, bool isForce) override;

    void Load(const JsonValue& properties) override;

private:
    Vec2 _openPosition{0};
    Vec2 _closedPosition{0, -1920};
};

/// For a popup that appears at once.
class EmptyPopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override;
    CommandPtr Close(Popup& popup, bool isForce) override;
};

} // namespace zembrolt
