/*
 * Builds the opening and closing animations of popups as commands, one strategy per component:
 * fading, scaling with a fade, sliding, or no movement. Load reads the settings and finds the
 * CanvasGroup where one is needed, so it has to run before Open or Close. These return a command
 * for the caller to start; where something moves or fades, its first step sets the start value and
 * the tween follows.
 */
#include "ui/popups/PopupVisibilityUpdater.h"

#include "core/commands/Commands.h"
#include "engine/base/Records.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(AlphaPopupVisibilityUpdater);
ZEMBROLT_COMPONENT(ScalePopupVisibilityUpdater);
ZEMBROLT_COMPONENT(SlidingPopupVisibilityUpdater);
ZEMBROLT_COMPONENT(EmptyPopupVisibilityUpdater);

namespace {

CommandPtr Slide(Node& content, Vec2 from, Vec2 to, float duration, std::string name)
{
    // The start position is set by a step of the command and not here, so building the command
    // does not yet move the content.
    return Sequence(Do(content, [&content, from] { content.SetAnchoredPosition(from); }),
                    Animate(TweenAnchoredPosition(content, to, duration).SetEase(Ease::InOutSine), std::move(name)));
}

} // namespace

void PopupVisibilityUpdater::Load(const JsonValue& properties)
{
    // Names the whole set of accepted properties, so a subclass with more of its own calls
    // LoadDurations and not this method.
    properties.AllowOnly({"duration", "closeDurationRatio"});
    LoadDurations(properties);
}

void PopupVisibilityUpdater::LoadDurations(const JsonValue& properties)
{
    properties.Read("duration", _duration);
    properties.Read("closeDurationRatio", _closeDurationRatio);
}

CommandPtr AlphaVisibilityUpdaterUtil::Fade(float from, float to, float duration, Ease easeType, std::string name) const
{
    return Sequence(Do(_canvasGroup, [&group = _canvasGroup, from] { group.SetAlpha(from); }),
                    Animate(TweenAlpha(_canvasGroup, to, duration).SetEase(easeType), std::move(name)));
}

CommandPtr AlphaPopupVisibilityUpdater::Open(Popup& /*popup*/)
{
    return _alphaVisibilityUpdaterUtil->Open(GetOpenDuration(), Ease::InOutSine);
}

CommandPtr AlphaPopupVisibilityUpdater::Close(Popup& /*popup*/, bool isForce)
{
    return _alphaVisibilityUpdaterUtil->Close(GetCloseDuration(isForce), Ease::InOutSine);
}

void AlphaPopupVisibilityUpdater::Load(const JsonValue& properties)
{
    PopupVisibilityUpdater::Load(properties);
    // The helper is built around the group, so it stays empty until the group has been found.
    _alphaVisibilityUpdaterUtil.emplace(*Require<CanvasGroup>());
}

CommandPtr ScalePopupVisibilityUpdater::Open(Popup& popup)
{
    return ScaleAndFade(popup.PopupContent(), 0, 1, GetOpenDuration(), "Open");
}

CommandPtr ScalePopupVisibilityUpdater::Close(Popup& popup, bool isForce)
{
    return ScaleAndFade(popup.PopupContent(), 1, 0, GetCloseDuration(isForce), "Close");
}

void ScalePopupVisibilityUpdater::Load(const JsonValue& properties)
{
    PopupVisibilityUpdater::Load(properties);
    _canvasGroup = Require<CanvasGroup>();
}

CommandPtr ScalePopupVisibilityUpdater::ScaleAndFade(Node& content, float from, float to, float scaleDuration,
                                                     std::string name)
{
    const auto setStart = [this, &content, from] {
        content.SetScale(from);
        _canvasGroup->SetAlpha(from);
    };
    // Both tweens share one sequence, so the command completes when the longer of them has ended.
    const Tween tween = Tween::Sequence()
                            .Append(TweenScale(content, to, scaleDuration))
                            .Join(TweenAlpha(*_canvasGroup, to, GetOpenDuration()))
                            .SetEase(Ease::InOutSine);
    return Sequence(Do(*this, setStart), Animate(tween, std::move(name)));
}

CommandPtr SlidingPopupVisibilityUpdater::Open(Popup& popup)
{
    return Slide(popup.PopupContent(), _closedPosition, _openPosition, GetOpenDuration(), "Open");
}

CommandPtr SlidingPopupVisibilityUpdater::Close(Popup& popup, bool isForce)
{
    // The positions of Open swapped. The content starts from the open position even if the opening
    // was cut short.
    return Slide(popup.PopupContent(), _openPosition, _closedPosition, GetCloseDuration(isForce), "Close");
}

void SlidingPopupVisibilityUpdater::Load(const JsonValue& properties)
{
    properties.AllowOnly({"duration", "closeDurationRatio", "openPosition", "closedPosition"});
    LoadDurations(properties);
    properties.Read("openPosition", _openPosition);
    properties.Read("closedPosition", _closedPosition);
}

CommandPtr EmptyPopupVisibilityUpdater::Open(Popup& /*popup*/)
{
    // An empty sequence still gives the caller a command to run, as the other strategies do.
    return Animate(Tween::Sequence(), "Open");
}

CommandPtr EmptyPopupVisibilityUpdater::Close(Popup& /*popup*/, bool /*isForce*/)
{
    return Animate(Tween::Sequence(), "Close");
}

} // namespace zembrolt
