#pragma once

#include "core/commands/ICommand.h"
#include "core/observables/SafeAction.h"
#include "engine/tween/Ease.h"
#include "ui/camera/CommonCameraData.h"

namespace zembrolt {

class Camera;

/// The game's camera and its scripted moves, which are returned unstarted. A move or zoom stops at the edge of the
/// allowed ground unless it is forced. A zoom percent runs from 0, the nearest, to 1, the farthest.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    virtual Camera& GetCamera() const = 0;
    virtual float CameraZoomChatPercent() const = 0;
    virtual float CameraZoomDecorPlacementPercent() const = 0;

    /// Without a duration it moves at once, in `accuracy` steps.
    virtual CommandPtr MoveTo(Vec3 destination, float duration = 0.5f, Action callback = {}, float accuracy = 10,
                              Ease ease = Ease::Linear) = 0;
    virtual CommandPtr ZoomToWithPercent(float zoomPercent = 0.25f, float duration = 0.3f, Action callback = {},
                                         bool isForce = false) = 0;
    virtual CommandPtr ZoomToPointWithPercent(Vec2 pointOfInterest, float zoomPercent, float duration,
                                              bool isForce = false) = 0;
    /// Following takes the place of touch navigation until the target is set to none.
    virtual void SetFollowTargetData(std::optional<CommonCameraFollowTargetData> followTargetData) = 0;
    virtual CommandPtr ZoomOutToDefaultState(float duration = 1, bool isForce = false) = 0;

    virtual ISafeAction<float>& OnCameraOrthographicSizeChanged() const = 0;
    virtual float CameraOrthographicSize() const = 0;
};

} // namespace zembrolt
