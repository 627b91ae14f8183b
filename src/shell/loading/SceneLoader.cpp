/*
 * Shows and hides the loading screen through commands that others put into their own chains.
 * StartLoader picks a view, takes the blocker and covers the screen; EndLoader uncovers it, hides
 * the views and lets the blocker go. Both must get the same two flags, or the view taken down is
 * not the one put up. Without a location change there is no animation, only the title picture with
 * its bar.
 */
#include "shell/loading/SceneLoader.h"

#include "core/commands/Commands.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/contracts/IBlocker.h"

namespace zembrolt {
namespace {

// 0.9 * 0.4 = 0.36 s, so the curtain's rise ends slightly before the rest of the uncovering.
constexpr float CurtainRiseDuration = 0.9f * SceneLoader::CurtainAnimationDuration;

} // namespace

ZEMBROLT_COMPONENT(SceneLoader);

CommandPtr SceneLoader::StartLoader(bool isLocationChange, bool isChangeWithBlackScreen)
{
    // The blocker is read as the command is built, so one built before Init leaves that step out,
    // as a null step does in a Sequence.
    return Sequence(Do(*this, [this, isLocationChange] { ShowView(isLocationChange); }),
                    _blocker ? _blocker->Increase("StartLoader") : nullptr,
                    isLocationChange ? Animate(Cover(isChangeWithBlackScreen), "StartLoader") : nullptr);
}

CommandPtr SceneLoader::EndLoader(bool isLocationChange, bool isChangeWithBlackScreen)
{
    // Deferred so that the tween is made from the sizes and scale that hold when the loader ends,
    // not when the whole chain was built.
    return Defer(*this, [this, isLocationChange, isChangeWithBlackScreen] {
        return Sequence(Delay(0, 1),
                        isLocationChange ? Animate(Uncover(isChangeWithBlackScreen), "EndLoader") : nullptr,
                        Do(*this, [this] { HideViews(); }), _blocker ? _blocker->Decrease("EndLoader") : nullptr);
    });
}

void SceneLoader::ChangeProgressBar(float progress)
{
    _progressImage->SetFillAmount(progress);
}

void SceneLoader::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _gameStartView = Require("gameStartView");
    _locationChangeView = Require("locationChangeView");
    _curtain = Require("curtain");
    _progressImage = Require<Image>("progressImage");
    _blackScreen = Require<CanvasGroup>("blackScreen");
}

void SceneLoader::ShowView(bool isLocationChange)
{
    _gameStartView->SetActive(!isLocationChange);
    _locationChangeView->SetActive(isLocationChange);
    // Reset on each start, so that a fade begins from clear; Cover switches the black screen on
    // again if it is wanted.
    _blackScreen->SetActive(false);
    _blackScreen->SetAlpha(0);
    _isActive = true;
}

void SceneLoader::HideViews()
{
    _gameStartView->SetActive(false);
    _locationChangeView->SetActive(false);
    _isActive = false;
}

// The curtain is anchored to the top edge by its middle.
Tween SceneLoader::Cover(bool isBlackScreen)
{
    if (isBlackScreen)
        return TweenAlpha(*_blackScreen, 1, CurtainAnimationDuration).OnStart(Guard([this] {
            // Done at the tween's start because the tween is built before ShowView runs, and
            // ShowView would switch the screen off again.
            _blackScreen->SetActive(true);
        }));
    // For a height of 1000 the curtain grows to 1000 and its middle goes to -500, so it spans from
    // the top edge at 0 down to -1000, the whole node.
    const float height = GetNode().Size().y;
    return Tween::Sequence()
        .Append(TweenSizeDelta(*_curtain, {_curtain->SizeDelta().x, height}, CurtainAnimationDuration))
        .Join(TweenAnchoredY(*_curtain, -height / 2, CurtainAnimationDuration));
}

Tween SceneLoader::Uncover(bool isBlackScreen)
{
    if (isBlackScreen)
        return TweenAlpha(*_blackScreen, 0, CurtainAnimationDuration).OnComplete(Guard([this] {
            // Switched off only once it is clear, so the fade can be seen to its end.
            _blackScreen->SetActive(false);
        }));
    // At a height of 1000 the middle rises to 1000, so a curtain of that height at scale 1 has its
    // lower edge at 500 above the top, out of view.
    return Tween::Sequence()
        .Append(TweenScale(*_curtain, Vec2(_curtain->Scale().x, 1), CurtainAnimationDuration))
        .Join(TweenAnchoredY(*_curtain, GetNode().Size().y, CurtainRiseDuration));
}

} // namespace zembrolt
