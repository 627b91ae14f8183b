/*
 * Steers the camera by moving its rig node and changing its orthographic size, driven by touches,
 * a followed target or scripted commands. Load finds the corner nodes, and SetData builds the
 * ground polygon and takes the rig home. Size changes made here pass through
 * SetCameraOrthographicSize, which puts the corner nodes in their new places; IsCameraInside then
 * tests those nodes against the polygon. A running script is remembered by a weak pointer, which
 * keeps touches from moving or zooming against it.
 */
#include "ui/camera/CameraController.h"

#include "core/commands/Commands.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "ui/camera/CameraCommonUtil.h"
#include "ui/contracts/IBlocker.h"
#include "ui/contracts/IPopupBaseManager.h"
#include "ui/contracts/ITutorialBaseManager.h"
#include "ui/input/TouchManager.h"

#include <algorithm>

namespace zembrolt {
namespace {

/// Units of the ground's polygon to a world unit.
constexpr float CameraBoundariesAccuracy = 100;
/// How far the ground reaches from the origin when nothing outlines it.
constexpr float OpenGroundReach = 100;
// Taken off a finger's movement on each axis, so that a trembling finger does not pan.
constexpr float DeadZonePixels = 3;
// At or below this on both axes the glide counts as finished.
constexpr float RestingInertia = 0.2f;
constexpr float PanRate = 20;

struct PanTuning {
    float SpeedCoefficient = 1;
    // Applied when a touch is read, so a change does not alter a glide already under way.
    float InertiaCoefficient = 1;
};

// Lists each parent before its children. The order matters for the ground, whose vertices are
// joined in the order found.
void CollectDescendants(const Node& node, std::vector<Node*>& found)
{
    for (const auto& child : node.Children()) {
        found.push_back(child.get());
        CollectDescendants(*child, found);
    }
}

// The factor keeps two decimals in a polygon of whole numbers: 1.234 becomes 123. Positions are
// read once, so moving the limit nodes later has no effect until the next SetData. With a
// container of fewer than three descendants no view counts as inside.
CustomPolygon MakeGround(const Node* limitItemsContainer)
{
    std::vector<Vec2> outline;
    if (limitItemsContainer) {
        std::vector<Node*> items;
        CollectDescendants(*limitItemsContainer, items);
        for (const Node* item : items)
            outline.push_back(item->WorldPosition() * CameraBoundariesAccuracy);
    } else {
        for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
            outline.push_back(corner * OpenGroundReach * CameraBoundariesAccuracy);
    }
    return CustomPolygon(outline);
}

/// Plays a change for which `tryApply` gets each eased share of the way. When that fails, it jumps to the end.
CommandPtr AnimateUntilBlocked(float duration, Ease ease, std::string name, LifeToken target,
                               std::function<bool(float)> tryApply)
{
    // The callback needs the command that is only created from it, so it gets a slot to be filled
    // afterwards. The slot is weak because the command would otherwise own itself and never be
    // freed.
    const auto self = std::make_shared<std::weak_ptr<ICommand>>();
    const auto apply = [self, tryApply = std::move(tryApply)](float way) {
        if (tryApply(way))
            return;
        if (const CommandPtr command = self->lock())
            command->TrySkip(command->SkipLevel());
    };
    const CommandPtr command =
        Animate(Tween(duration, {}, apply).SetEase(ease).SetTarget("camera", std::move(target)), std::move(name));
    *self = command;
    return command;
}

} // namespace

ZEMBROLT_COMPONENT(CustomCameraController);

void CameraController::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _camera = Require<Camera>("camera");
    CollectDescendants(_camera->GetNode(), _cornerPoints);
}

// Only pointers are kept, so all four objects must outlive the navigation that uses them.
void CameraController::Init(ITouchManager& touchManager, IPopupBaseManager& popupManager,
                            ITutorialBaseManager& tutorialBaseManager, IBlocker& blocker)
{
    _touchManager = &touchManager;
    _popupManager = &popupManager;
    _tutorialBaseManager = &tutorialBaseManager;
    _blocker = &blocker;
}

void CameraController::SetData(CommonCameraData cameraData, Action callback)
{
    _cameraData = std::move(cameraData);
    _customPolygon = MakeGround(_cameraData.LimitItemsContainer.Get());
    _camera->GetNode().SetLocalPosition(_cameraData.CameraLocalPosition);
    _camera->GetNode().SetRotation(_cameraData.CameraLocalRotation.z);
    GetNode().SetWorldPosition(_cameraData.DefaultPosition);

    // The tuned path sets size and position through a command and runs the callback at its end.
    // The plain path below runs the callback at once, ahead of the size.
    if (_cameraData.IsOptimizeScreenWidthNeeded()) {
        Keep(Run(CheckCameraOptimization(std::move(callback))));
        return;
    }
    if (callback)
        callback();
    SetCameraOrthographicSize(_cameraData.TargetOrthographicSize);
}

void CameraController::ChangeSpeedCoefficient(float value)
{
    Process::Local<PanTuning>().SpeedCoefficient = value;
}

void CameraController::ChangeInertiaCoefficient(float value)
{
    Process::Local<PanTuning>().InertiaCoefficient = value;
}

float CameraController::CameraOrthographicSize() const
{
    return _camera->OrthographicSize();
}

// Takes any size unchecked: Pinch keeps the range, and TryChangeCameraOrthographicSize keeps to
// the ground. The corner nodes must follow each change, since the bounds test reads their
// positions.
void CameraController::SetCameraOrthographicSize(float size)
{
    _camera->SetOrthographicSize(size);
    _onCameraOrthographicSizeChanged.Invoke(size);
    CheckCameraBoundaries();
}

float CameraController::CameraZoomChatPercent() const
{
    // Shares of the zoom range: by ZoomToWithPercent 0.15 gives a size of about 4.83, and 0.09
    // about 4.27.
    return CameraCommonUtil::IsTallScreen() ? 0.15f : 0.09f;
}

void CameraController::SetFollowTargetData(std::optional<CommonCameraFollowTargetData> followTargetData)
{
    _followTargetData = std::move(followTargetData);
}

// Following and touch navigation

void CameraController::FixedUpdate()
{
    if (!_followTargetData) {
        CheckNavigation();
        return;
    }
    // Fixed axes aim at home. Each step covers the share FixedDelta of the remaining way, so the
    // camera slows as it nears the target; at 0.02 that is 2 percent a step. Neither the ground
    // nor the blocker is consulted while following.
    const Vec2 wanted = _cameraData.GetChangedData(_followTargetData->GetTargetPosition());
    GetNode().SetWorldPosition(Lerp(GetNode().WorldPosition(), wanted, Time::FixedDelta));
}

void CameraController::CheckNavigation()
{
    // Leaving here keeps the inertia, so an interrupted glide goes on once navigation is free
    // again.
    if (_blocker->IsBlocked().Value() || !_camera->GetNode().IsActiveInHierarchy() ||
        _popupManager->IsAnyPopupShown() || _tutorialBaseManager->IsInHardTutorial())
        return;

    // Pinch goes before Pan, which reads the pinch's latest change to tell a zoom from a drag. A
    // scripted zoom holds back only the pinch, and a scripted move only the pan.
    const std::vector<Touch> touches = _touchManager->GetTouches();
    if (_cameraData.IsZoomChangeable && _autoZoom.expired())
        Pinch(touches);
    if (Vec2(_cameraData.IsAxisChangeable) != Vec2(0) && _autoMove.expired())
        Pan(touches);
}

void CustomCameraController::CheckNavigation()
{
    if (HasTouchManager())
        CameraController::CheckNavigation();
}

void CameraController::Pinch(const std::vector<Touch>& touches)
{
    if (touches.size() < 2) {
        _lastZoomDelta = 0;
        _lastZoomMoveDelta = 0;
        return;
    }
    const float distance = glm::distance(touches[0].Position, touches[1].Position);
    // Between pinches the stored distance is 0. The first step of a pinch therefore only records
    // the distance; otherwise the whole gap between the fingers would count as a change.
    const bool isNewPinch = std::abs(_lastZoomDelta) <= 0.1f;
    _lastZoomMoveDelta = isNewPinch ? 0 : _lastZoomDelta - distance;
    _lastZoomDelta = distance;
    // Closing fingers zoom out: from 200 to 180 pixels the change is 20, and the size grows by 20
    // * FixedDelta. The result may reach over the ground's edge, from where TakePanOffset draws
    // the rig home.
    const float size = CameraOrthographicSize() + _lastZoomMoveDelta * Time::FixedDelta;
    SetCameraOrthographicSize(std::clamp(size, ZoomMinSize, ZoomMaxSize));
}

void CameraController::Pan(const std::vector<Touch>& touches)
{
    if (!touches.empty()) {
        // Pixels count downwards and the world upwards.
        const Vec2 movement = touches[0].DeltaPosition * Vec2(1, -1);
        // A movement of 10 pixels counts as 7, and one of 2 as 0. Without a touch the last value
        // stays and the view glides on.
        _movementInertia = (movement - glm::clamp(movement, -DeadZonePixels, DeadZonePixels)) *
                           Process::Local<PanTuning>().InertiaCoefficient;
    }
    const Vec2 offset = TakePanOffset();
    if (glm::length(offset) >= 1e-5f)
        GetNode().SetWorldPosition(GetNode().WorldPosition() + offset * Time::FixedDelta * PanRate);
}

Vec2 CameraController::TakePanOffset()
{
    // Outside the ground the glide is dropped and the rig is drawn towards home. After Pan's
    // factors each step covers 2 * FixedDelta of the remaining way.
    if (!IsCameraInside()) {
        _movementInertia = Vec2(0);
        return (Vec2(_cameraData.DefaultPosition) - GetNode().WorldPosition()) / 10.0f;
    }
    // On a screen 1080 pixels wide, a change of more than 18 pixels between the fingers in one
    // step suspends the pan.
    const bool isPinching = std::abs(_lastZoomMoveDelta) > static_cast<float>(Screen::Width()) / 60;
    if (isPinching || std::max(std::abs(_movementInertia.x), std::abs(_movementInertia.y)) <= RestingInertia)
        return Vec2(0);

    Vec2 offset(0);
    // Each axis is tested alone, so a view that meets an edge can still slide along it. The sign
    // is reversed because the camera must move against the finger for the ground to follow it.
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        Vec2 step(0);
        step[axis] = -Time::FixedDelta * _movementInertia[axis] * Process::Local<PanTuning>().SpeedCoefficient;
        if (IsCameraInside(step))
            offset += step;
        else
            _movementInertia[axis] = 0;
    }
    // At a step of 0.02 an inertia of 7 falls to 6.86, and so on down to the resting value.
    _movementInertia *= 1 - Time::FixedDelta;
    // With zero as the current position, fixed axes get no offset.
    return _cameraData.GetChangedData(Vec3(offset, 0), Vec3(0));
}

// Scripted moves and zooms

CommandPtr CameraController::MoveTo(Vec3 destination, float duration, Action callback, float accuracy, Ease ease)
{
    // Deferred so that the start position is read when the command's turn comes, which may be long
    // after it was made.
    return Defer(*this, [=, this] {
        return Script(_autoMove, GetMoveCommand(_cameraData.GetChangedData(destination), duration, accuracy, ease),
                      callback);
    });
}

CommandPtr CameraController::ZoomTo(float targetSize, float duration, float accuracy, Action callback, bool isForce)
{
    if (!_cameraData.IsZoomChangeable)
        return Do();
    return Defer(*this, [=, this] {
        // The accuracy counts only without a duration. The target is not clamped to the range that
        // Pinch keeps.
        return Script(_autoZoom,
                      duration > 0 ? GetZoomCommand(targetSize, duration, isForce)
                                   : GetInstantChangeCameraSizeCommand(targetSize, accuracy),
                      callback);
    });
}

CommandPtr CameraController::ZoomToWithPercent(float zoomPercent, float duration, Action callback, bool isForce)
{
    return Defer(*this, [=, this] {
        // A percent of 0.25 gives 3.42 + 0.25 * 9.405, about 5.77. With an accuracy of 1, a change
        // without duration is made whole or not at all.
        return ZoomTo(Lerp(ZoomMinSize, ZoomMaxSize, zoomPercent), duration, 1, callback, isForce);
    });
}

CommandPtr CameraController::ZoomToPoint(Vec2 pointOfInterest, float size)
{
    // The two halves stop independently: a blocked zoom does not end the move, and with the zoom
    // fixed only the move happens.
    return Parallel(MoveTo(Vec3(pointOfInterest, _cameraData.DefaultPosition.z), 1), ZoomTo(size, 1));
}

CommandPtr CameraController::ZoomToPointWithPercent(Vec2 pointOfInterest, float zoomPercent, float duration,
                                                    bool isForce)
{
    return Parallel(MoveTo(Vec3(pointOfInterest, _cameraData.DefaultPosition.z), duration),
                    ZoomToWithPercent(zoomPercent, duration, {}, isForce));
}

CommandPtr CameraController::FocusOnDefaultCenter(float duration)
{
    return Parallel(MoveTo(_cameraData.DefaultPosition, duration), ZoomOutToDefaultState(duration));
}

CommandPtr CameraController::ZoomOutToDefaultState(float duration, bool isForce)
{
    return ZoomTo(_cameraData.TargetOrthographicSize, duration, 100, {}, isForce);
}

CommandPtr CameraController::GetInstantChangeCameraSizeCommand(float targetSize, float accuracy)
{
    return Do(*this, [=, this] {
        // Worked out once, before the loop changes the size. From 5 to 7 in 100 steps a part is
        // 0.02; if the ground has room up to 6.01, the size ends near 6 and the later steps are
        // undone.
        const float part = (targetSize - CameraOrthographicSize()) / accuracy;
        for (float step = 0; step < accuracy; ++step)
            TryChangeCameraOrthographicSize(part, false);
    });
}

CommandPtr CameraController::CheckCameraOptimization(Action callback)
{
    const auto goTo = [this](Vec2 position) { return Do(*this, [=, this] { GetNode().SetWorldPosition(position); }); };
    // A screen that is both tall and wide takes the tall entry.
    const bool isTall = CameraCommonUtil::IsTallScreen();
    const auto& tuning = _cameraData.ScreenOptimizationData;
    const auto* const entry =
        tuning ? tuning->GetData(isTall ? ScreenType::TallScreen : ScreenType::WideScreen) : nullptr;
    // Reached when only the other type of screen has an entry, since one of either type is enough
    // to bring SetData here.
    if (!entry) {
        return Sequence(Do(*this, [this] { SetCameraOrthographicSize(_cameraData.TargetOrthographicSize); }),
                        goTo(_cameraData.DefaultPosition), Do(std::move(callback)));
    }

    // The ratio keeps the visible width: on a 1080 by 2160 screen a target of 5.7 with coefficient
    // 1 becomes about 6.41, and half the width stays about 3.21.
    const float size = _cameraData.TargetOrthographicSize * entry->OrthographicSizeCoefficient *
                       CameraCommonUtil::GetDifference(isTall);
    return Sequence(GetInstantChangeCameraSizeCommand(size), Delay(0, 1),
                    goTo(_cameraData.DefaultPosition * entry->PositionCoefficient), Do(std::move(callback)));
}

CommandPtr CameraController::Script(std::weak_ptr<ICommand>& running, CommandPtr change, Action callback)
{
    // The sequence owns the change and the member only observes it. The member is cleared before
    // the callback, which thus finds touch navigation no longer held back by this script.
    return Sequence(Do(*this, [&running, started = std::weak_ptr(change)] { running = started; }), change,
                    Do(*this, [&running] { running.reset(); }), Do(std::move(callback)));
}

CommandPtr CameraController::GetMoveCommand(Vec2 destination, float duration, float accuracy, Ease ease)
{
    // Each try is a point on the line from the captured start, not a step from wherever the rig is
    // now.
    const auto tryMove = [this, start = GetNode().WorldPosition(), destination](float way) {
        return TryChangeCameraPosition(Lerp(start, destination, way));
    };
    if (duration > 0)
        return AnimateUntilBlocked(duration, ease, "MoveTo", Token(), tryMove);
    return Do(*this, [tryMove, accuracy] {
        // An accuracy of 10 tries 0.1, 0.2 and so on up to 1. Unlike the animation, a blocked try
        // does not end the loop.
        for (float step = 0; step < accuracy; ++step)
            tryMove((step + 1) / accuracy);
    });
}

CommandPtr CameraController::GetZoomCommand(float targetSize, float duration, bool isForce)
{
    // The change is taken from the present size, so each try aims at its own point between start
    // and target and errors do not add up.
    const auto tryZoom = [=, this, start = CameraOrthographicSize()](float way) {
        return TryChangeCameraOrthographicSize(Lerp(start, targetSize, way) - CameraOrthographicSize(), isForce);
    };
    return AnimateUntilBlocked(duration, Ease::OutQuad, "ZoomTo", Token(), tryZoom);
}

// The bounds

void CameraController::CheckCameraBoundaries()
{
    // The view fills the canvas, which on a very wide or tall screen is not the whole window.
    const Vec2 canvas = Screen::CanvasSize();
    // Half the view: 1080 by 1920 at size 5.7 gives about 3.21 by 5.7.
    const Vec2 reach = Vec2(canvas.x / canvas.y, 1) * CameraOrthographicSize();
    // Each call sends a point to the opposite corner, such as from (3, 5) to (-3, -5), which is
    // harmless as the test needs only the set of corners. The points must start in different
    // quarters, because two in the same one would stay together.
    for (Node* const point : _cornerPoints) {
        const Vec2 previous = point->LocalPosition();
        point->SetLocalPosition(reach * Vec2(previous.x > 0 ? -1 : 1, previous.y > 0 ? -1 : 1));
    }
    _boundaries = glm::abs(reach) * 2.0f;
}

bool CameraController::IsCameraInside(Vec2 shift) const
{
    // The shift is in world units and is tried without moving a node. With no corner nodes the
    // view always counts as inside.
    return std::ranges::all_of(_cornerPoints, [&](const Node* point) {
        return _customPolygon.IsInside(
            CustomPolygon::Point::Truncate((point->WorldPosition() + shift) * CameraBoundariesAccuracy));
    });
}

bool CameraController::TryChangeCameraPosition(Vec2 position)
{
    const Vec2 current = GetNode().WorldPosition();
    // If only x is blocked, a move from (0, 0) to (5, 3) ends at (0, 3) and still succeeds, so a
    // script slides along the edge.
    const bool fitsX = IsCameraInside({position.x - current.x, 0});
    const bool fitsY = IsCameraInside({0, position.y - current.y});
    GetNode().SetWorldPosition({fitsX ? position.x : current.x, fitsY ? position.y : current.y});
    return fitsX || fitsY;
}

bool CameraController::TryChangeCameraOrthographicSize(float delta, bool isForce)
{
    const float previous = CameraOrthographicSize();
    // The size has to be changed before the test, as only that moves the corner nodes. Listeners
    // therefore hear of a failed try and of its undoing.
    SetCameraOrthographicSize(previous + delta);
    if (isForce || IsCameraInside())
        return true;
    SetCameraOrthographicSize(previous);
    return false;
}

} // namespace zembrolt
