/*
 * Animates a hand or arrow over a target, with two levels of motion: LateUpdate keeps the
 * component's own node on the target, while tweens move and scale the child _hand in local space.
 * SetUpFollowTarget comes before StartTap, which takes the camera and the target's size from it.
 * StartTap fades the hand in and then starts an endless tap loop, whereas StartPoint starts its
 * loop at once between two places. Each start first drops both running tweens. Reset also forgets
 * the target, so following it again needs another SetUpFollowTarget.
 */
#include "ui/tutorials/TutorialHandController.h"

#include "core/commands/Commands.h"
#include "engine/base/Records.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(TutorialHandController);

namespace {

constexpr float ShownScale = 0.85f;
constexpr float PressedScale = ShownScale * 0.9f;
constexpr float FadeInDuration = 0.7f;
constexpr float FlyInDuration = 0.75f;
constexpr float FadeOutDuration = 0.3f;

constexpr float TapDistance = 20;
// One way of a tap. Out and back take 1 s, so with TapPause the loop repeats every 1.5 s.
constexpr float TapDuration = 0.5f;
constexpr float TapPause = 0.5f;

constexpr float PointTilt = 10;
constexpr float PointTapDistance = 30;
constexpr float PointTapDuration = 0.3f;
constexpr float PointFadeDuration = 0.4f;
constexpr float PointPause = 0.2f;

} // namespace

void TutorialHandController::SetUpFollowTarget(Node& target, Camera* camera, bool isArrow)
{
    const Picture& picture = isArrow ? _arrowPicture : _handPicture;
    _handImage->SetSprite(picture.Sprite);
    // Has to follow SetSprite, because the size comes from the sprite now set.
    _handImage->SetNativeSize();
    _handImage->GetNode().SetAnchoredPosition(picture.Position);
    _handImage->GetNode().SetRotation(picture.Rotation);
    _targetToFollow = target;
    _currentCamera = camera;
}

void TutorialHandController::StartTap(Vec2 pos, float yShiftRatio, float xShiftRatio, float angle, bool isWorldSpace,
                                      bool startFromCenter)
{
    ResetLoop();
    // Without a camera, pos is taken as a place on the canvas even when isWorldSpace is set.
    GetNode().SetWorldPosition(isWorldSpace && _currentCamera ? _currentCamera->WorldToCanvas(pos) : pos);
    // With a target this replaces pos by the target's centre, and does so within the call, so the
    // hand does not spend a frame elsewhere.
    LateUpdate();
    _hand->SetRotation(angle);
    // The ratios count in half sizes from the centre, with y downwards: for a 200 x 100 target,
    // xShiftRatio 0.5 and yShiftRatio 1 give (50, -50), on the bottom edge.
    _hand->SetLocalPosition(TargetSize() * 0.5f * Vec2(xShiftRatio, -yShiftRatio));

    const Tween show = GetShowTween();
    if (startFromCenter) {
        _hand->SetWorldPosition(Screen::CanvasSize() * 0.5f);
        show.Join(TweenLocalMove(*_hand, Vec2(0), FlyInDuration));
    }
    // The loop taps about the place where the hand is when this ends, so it must wait for the
    // flight: 0.75 s with it, 0.7 s for the fade alone.
    _handAppearTween = show.OnComplete([this] { StartTapLoop(); }).Play();
}

void TutorialHandController::StartPoint(Vec2 from, Vec2 to, float duration, float yShiftRatio)
{
    ResetLoop();
    // A hand 120 high with a yShiftRatio of 1 is shifted 60 down from each place.
    const Vec2 shift(0, -_hand->Size().y * 0.5f * yShiftRatio);
    const Affine toLocal = GetNode().LocalToWorld().Inverse();
    const Vec2 start = toLocal.Point(from + shift);
    const Vec2 end = toLocal.Point(to + shift);
    _hand->SetLocalPosition(start);
    // Set before the tweens are built, because GetTapTween reads the rotation to find its
    // direction.
    _hand->SetRotation(from.x >= to.x ? PointTilt : -PointTilt);

    _handAppearTween = GetShowTween().Play();
    _handTween = Tween::Sequence()
                     .Append(TweenAlpha(*_handCanvas, 1, PointFadeDuration))
                     .Append(GetTapTween(start, PointTapDistance, PointTapDuration))
                     .Append(TweenLocalMove(*_hand, end, duration))
                     .Append(GetTapTween(end, PointTapDistance, PointTapDuration))
                     .Append(TweenAlpha(*_handCanvas, 1, PointPause))
                     .AppendInterval(PointPause)
                     .SetLoops(Tween::Forever)
                     .SetId("Point")
                     .Play();
}

CommandPtr TutorialHandController::HideHand()
{
    const auto fadeOut = [this] {
        Reset();
        _handCanvas->SetAlpha(1);
        _handAppearTween = TweenAlpha(*_handCanvas, 0, FadeOutDuration).OnComplete([this] { SetActive(false); }).Play();
    };
    // It waits for the time and not for the fade, which the next StartTap may cut short.
    return Sequence(Do(*this, fadeOut), Delay(FadeOutDuration));
}

void TutorialHandController::Dispose()
{
    Reset();
    SetActive(false);
}

void TutorialHandController::Load(const JsonValue& properties)
{
    properties.AllowOnly({"hand", "arrow"});
    _handPicture = ReadPicture(properties["hand"]);
    _arrowPicture = ReadPicture(properties["arrow"]);
    _hand = Require("hand");
    _handCanvas = Require<CanvasGroup>("hand");
    _handImage = Require<Image>("handImage");
}

void TutorialHandController::LateUpdate()
{
    // Aims at the middle of the rectangle, wherever the target's pivot lies.
    if (const Node* const target = _targetToFollow.Get())
        GetNode().SetWorldPosition(
            Canvas::NodeToCanvas(*target, _currentCamera.Get()).Point(target->LocalRect().Center()));
}

TutorialHandController::Picture TutorialHandController::ReadPicture(const JsonValue& json)
{
    json.AllowOnly({"sprite", "position", "rotation"});
    Picture picture{json.Get<Sprite>("sprite")};
    json.Read("position", picture.Position);
    json.Read("rotation", picture.Rotation);
    return picture;
}

void TutorialHandController::ResetLoop()
{
    _handTween.Reset();
    // Left running, the one from StartTap would start a tap loop when it ended.
    _handAppearTween.Reset();
}

void TutorialHandController::Reset()
{
    ResetLoop();
    _targetToFollow = {};
}

Vec2 TutorialHandController::TargetSize() const
{
    if (!_targetToFollow)
        return _hand->Size();
    const Affine toCanvas = Canvas::NodeToCanvas(*_targetToFollow, _currentCamera.Get());
    // The size is in the target's own units; the axis lengths turn it into canvas units, so a
    // width of 100 at a scale of 2 counts as 200.
    return _targetToFollow->Size() * Vec2(glm::length(toCanvas.X), glm::length(toCanvas.Y));
}

void TutorialHandController::StartTapLoop()
{
    _handTween = Tween::Sequence()
                     .Append(GetTapTween(_hand->LocalPosition(), TapDistance, TapDuration))
                     .AppendInterval(TapPause)
                     .SetLoops(Tween::Forever)
                     .SetId("Tap")
                     .Play();
}

Tween TutorialHandController::GetShowTween()
{
    _handCanvas->SetAlpha(0);
    _hand->SetScale(ShownScale);
    return Tween::Sequence().Append(TweenAlpha(*_handCanvas, 1, FadeInDuration));
}

Tween TutorialHandController::GetTapTween(Vec2 localPosition, float distance, float duration) const
{
    // The hand's own up axis, so a turned hand taps along its tilt. At rotation 0 a distance of 20
    // takes it 20 up and back.
    const Vec2 up = Affine::From(Vec2(0), _hand->Rotation(), Vec2(1)).Y;
    return Tween::Sequence()
        .Append(TweenLocalMove(*_hand, localPosition + up * distance, duration))
        .Join(TweenScale(*_hand, PressedScale, duration))
        .Append(TweenLocalMove(*_hand, localPosition, duration))
        .Join(TweenScale(*_hand, ShownScale, duration))
        .SetEase(Ease::OutCubic);
}

} // namespace zembrolt
