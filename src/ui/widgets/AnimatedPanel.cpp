/*
 * Plays one of two timed shows on the content node: a fade in and out, or a rise with a fade. Both
 * begin with TryBegin, which claims the panel and resets the content, and the last action of each
 * sequence releases it. A call in between is refused and reported through OnAnimationStartFailed.
 */
#include "ui/widgets/AnimatedPanel.h"

#include "core/commands/Commands.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"

namespace zembrolt {

namespace {

constexpr float FadeInPause = 0.1f;
// Multiplies the world y: a start at 400 rises to 600, while one at 0 does not move.
constexpr float RiseFactor = 1.5f;
constexpr float RiseDuration = 1;
constexpr float RisePause = 0.5f;

} // namespace

void AnimatedPanel::Load(const JsonValue& properties)
{
    properties.AllowOnly({"popScale", "popSeconds"});
    properties.Read("popScale", _popScale);
    properties.Read("popSeconds", _popSeconds);
    _canvasGroup = Require<CanvasGroup>("content");
}

void AnimatedPanel::Init()
{
    _canvasGroup->SetActive(false);
}

// A refused call runs neither action, so a caller cannot count on `callback`. In an accepted one
// the content is already inactive when `callback` runs.
void AnimatedPanel::ShowWithFadeAnimation(Action callback, Action internalAction, float duration, float interval)
{
    if (!TryBegin())
        return;
    Tween fadeIn = Tween::Sequence().Append(TweenAlpha(*_canvasGroup, 1, duration));
    if (_popSeconds > 0) {
        DescriptionContainer().SetScale(_popScale);
        // Inserted at 0 to run beside the fade, not after it.
        fadeIn = fadeIn.Insert(0, TweenScale(DescriptionContainer(), 1, _popSeconds).SetEase(Ease::OutBack));
    }
    fadeIn = fadeIn.AppendInterval(FadeInPause);
    // A change of location skips it to its end, since a tween that is stopped would hold it, and its callback, for
    // ever.
    Run(*this, SkippableSequence(1, Animate(fadeIn, "FadeIn"), Do(std::move(internalAction)), Delay(interval),
                                 Animate(TweenAlpha(*_canvasGroup, 0, duration), "FadeOut"),
                                 Do(*this, [this] { _canvasGroup->SetActive(false); }), Do(std::move(callback)),
                                 Do(*this, [this] { _isDisplayingInProcess = false; })));
}

void AnimatedPanel::ShowWithRisingAnimation(Action callback, float duration)
{
    if (!TryBegin())
        return;
    Node& content = DescriptionContainer();
    // Taken before the move so that the last step can restore it; otherwise each show would start
    // from where the previous one ended.
    const Vec2 start = content.WorldPosition();
    // The move takes its own fixed time, whatever `duration` the fades get.
    const Tween timeline = Tween::Sequence()
                               .Append(TweenScale(content, 1, duration))
                               .Join(TweenMove(content, {start.x, start.y * RiseFactor}, RiseDuration))
                               .Join(TweenAlpha(*_canvasGroup, 1, duration))
                               .AppendInterval(RisePause)
                               .Append(TweenAlpha(*_canvasGroup, 0, duration))
                               .OnComplete([&content] { content.SetActive(false); });
    // The content goes back once it is hidden, so the jump is not seen, and before the flag
    // clears, so the next show reads the right start.
    Run(*this, Sequence(Animate(timeline, "Rise"), Do(std::move(callback)), Do(*this, [this, &content, start] {
                            content.SetWorldPosition(start);
                            _isDisplayingInProcess = false;
                        })));
}

Node& AnimatedPanel::DescriptionContainer() const
{
    return _canvasGroup->GetNode();
}

bool AnimatedPanel::TryBegin()
{
    // The exchange sets the flag and returns its old value in one step. A refused call leaves it
    // true for the show that is running.
    if (std::exchange(_isDisplayingInProcess, true)) {
        OnAnimationStartFailed();
        return false;
    }
    _canvasGroup->SetActive(true);
    // Clears what an earlier show left, so that each one starts transparent and at full size.
    _canvasGroup->SetAlpha(0);
    DescriptionContainer().SetScale(1);
    return true;
}

} // namespace zembrolt
