/*
 * Shows a text banner that grows in and shrinks out, and offers both as commands that last until
 * their tween has ended. ShowHint and HideHintWithAnimation put their tween in the one _animation
 * tie, so a later call takes over from an earlier one. Closing by button, by animation or by
 * direct call ends in HideHint, which stops the animation, switches the banner off and then tells
 * the callback and the listeners. The derived banner adds the rule for when the player may close
 * it.
 */
#include "ui/tutorials/TutorialHintBanner.h"

#include "core/commands/Commands.h"
#include "engine/base/Errors.h"
#include "engine/base/Records.h"
#include "engine/localization/Localization.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Routine.h"
#include "engine/toolkit/Button.h"
#include "engine/tween/Tweens.h"
#include "ui/tutorials/ITutorialManager.h"
#include "ui/widgets/AnchorPresetsUtil.h"
#include "ui/widgets/TextAnimationsUtil.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(BasicTutorialHintBanner);
ZEMBROLT_COMPONENT(TutorialHintBanner);

namespace {

constexpr float ScaleDuration = 0.3f;
constexpr float TextFadeDuration = 0.2f;

/// Ends however the tween does: by itself, killed or cut.
Routine AwaitEnd(Tween tween)
{
    while (tween.IsActive())
        co_await NextFrame{};
}

} // namespace

void BasicTutorialHintBanner::Init(std::function<void(bool)> onShowHintBanner)
{
    _onShowHintBanner = std::move(onShowHintBanner);
    _hintText->SetText("");
}

CommandPtr BasicTutorialHintBanner::ShowHint(TutorialsStepName /*stepName*/, std::string localizationKey,
                                             TutorialHintBannerPosition position)
{
    return Defer(*this, [this, key = std::move(localizationKey), position] {
        _closeButton->SetOnClick(*this, [this] { HideHint(); });
        Place(position);
        // A closed banner starts from nothing, while one that is already up goes on from its
        // present scale and alpha and changes its text.
        if (!IsActiveSelf()) {
            GetNode().SetScale(0);
            _canvasGroup->SetAlpha(0);
            _hintText->SetText("");
            SetActive(true);
        }
        if (_onShowHintBanner)
            _onShowHintBanner(true);
        return Play(GetShowTween(key));
    });
}

CommandPtr BasicTutorialHintBanner::HideHintWithAnimation()
{
    return Defer(*this, [this] {
        // HideHint hangs on the tween's own completion, so a shrink that a new show cuts short
        // does not close the banner.
        return Play(TweenScale(GetNode(), 0, ScaleDuration).SetEase(Ease::InBack).OnComplete([this] { HideHint(); }));
    });
}

void BasicTutorialHintBanner::HideHint()
{
    _animation.Reset();
    SetActive(false);
    if (_onShowHintBanner)
        _onShowHintBanner(false);
    _onBannerClosed.Invoke();
}

void BasicTutorialHintBanner::SetCloseObjectsState(bool state)
{
    _closeButton->SetActive(state);
}

void BasicTutorialHintBanner::Load(const JsonValue& properties)
{
    properties.AllowOnly({"topDistance", "bottomDistance"});
    properties.Read("topDistance", _topDistance);
    properties.Read("bottomDistance", _bottomDistance);
    _hintText = Require<Text>("hintText");
    _canvasGroup = Require<CanvasGroup>();
    _closeButton = Require<Button>("hintCloseButton");
    // Read before any hint fades the text, so that a text replaced half way through its fade still
    // has the full colour to come back to.
    _hintTextColor = _hintText->GetColor();
}

void BasicTutorialHintBanner::Place(TutorialHintBannerPosition position)
{
    using enum AnchorPresetsUtil::Preset;
    const auto placeAt = [this](AnchorPresetsUtil::Preset preset, float y) {
        AnchorPresetsUtil::ChangePreset(GetNode(), preset, false);
        GetNode().SetAnchoredPosition({0, y});
    };
    switch (position) {
    case TutorialHintBannerPosition::Top:
        return placeAt(TopMiddle, _topDistance);
    case TutorialHintBannerPosition::UpTop:
        // Half the usual distance: 80 becomes 40.
        return placeAt(TopMiddle, _topDistance / 2);
    case TutorialHintBannerPosition::Bottom:
        return placeAt(BottomMiddle, _bottomDistance);
    case TutorialHintBannerPosition::Center:
        return placeAt(MiddleMiddle, 0);
    case TutorialHintBannerPosition::Custom:
        // Leaves the banner where it already is.
        return;
    }
    throw ArgumentOutOfRange("tutorialHintBannerPosition", position);
}

// It always scales, since a banner that is already showing may have begun to shrink. The banner itself appears with
// the new text.
Tween BasicTutorialHintBanner::GetShowTween(const std::string& localizationKey)
{
    const auto [fadeOut, fadeIn] = TextAnimationsUtil::GetChangeTextAlphaTween(
        *_hintText, Localization::Translate("TutorialHints/" + localizationKey), _hintTextColor, TextFadeDuration);
    // With 0.2 s for each text fade, the scale is full at 0.3 s, and the banner's alpha rises from
    // 0.2 s to 0.4 s along with the new text.
    return Tween::Sequence()
        .Append(fadeOut)
        .Append(fadeIn)
        .Insert(0, TweenScale(GetNode(), 1, ScaleDuration))
        .Insert(TextFadeDuration, TweenAlpha(*_canvasGroup, 1, TextFadeDuration).SetEase(Ease::Linear));
}

CommandPtr BasicTutorialHintBanner::Play(Tween animation)
{
    _animation = animation.Play();
    // The strand only watches the tween, which _animation holds. When HideHint resets that tie,
    // the wait ends too, and a sequence behind this command can go on.
    return Strand(Unowned, [animation] { return AwaitEnd(animation); });
}

void TutorialHintBanner::Init(const ITutorialManager& tutorialManager, std::function<void(bool)> onShowHintBanner)
{
    _tutorialManager = &tutorialManager;
    BasicTutorialHintBanner::Init(std::move(onShowHintBanner));
}

CommandPtr TutorialHintBanner::ShowHint(TutorialsStepName stepName, std::string localizationKey,
                                        TutorialHintBannerPosition position)
{
    // Settled when the command is made, not when it runs. Before Init there is no manager, and the
    // banner then gets no close button, just as for a hard tutorial.
    const bool canBeClosed = _tutorialManager && !_tutorialManager->IsHardTutorial(stepName);
    return SkippableSequence(1, Do(*this, [this, canBeClosed] { SetCloseObjectsState(canBeClosed); }),
                             BasicTutorialHintBanner::ShowHint(stepName, std::move(localizationKey), position));
}

} // namespace zembrolt
