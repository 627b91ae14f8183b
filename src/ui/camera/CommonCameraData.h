#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace zembrolt {

enum class ScreenType { TallScreen, WideScreen };

/// How the camera's home differs on one shape of screen.
struct ScreenOptimizationByScreenData {
    zembrolt::ScreenType ScreenType = ScreenType::TallScreen;
    Vec3 PositionCoefficient{1};
    float OrthographicSizeCoefficient = 1;
};

struct ScreenOptimizationData {
    std::vector<ScreenOptimizationByScreenData> Data;

    /// The first entry of that type, or null.
    const ScreenOptimizationByScreenData* GetData(ScreenType screenType) const;
};

/// Where the camera is at home and how far it may go. The world is flat: depth is carried along but moves nothing,
/// and of the rotation only z turns the camera.
struct CommonCameraData {
    /// For each axis, 0 if it is fixed.
    Vec3 IsAxisChangeable{0};
    bool IsZoomChangeable = false;
    std::optional<zembrolt::ScreenOptimizationData> ScreenOptimizationData;
    Vec3 DefaultPosition{0};
    Vec3 CameraLocalPosition{0};
    Vec3 CameraLocalRotation{0};
    /// Half the view's height.
    float TargetOrthographicSize = 0;
    /// The nodes under it outline the allowed ground.
    Handle<Node> LimitItemsContainer;

    bool IsOptimizeScreenWidthNeeded() const;
    /// The target on the free axes and the home position on the fixed ones.
    Vec3 GetChangedData(Vec3 targetPosition) const { return GetChangedData(targetPosition, DefaultPosition); }
    /// The target on the free axes and the current position on the fixed ones.
    Vec3 GetChangedData(Vec3 targetPosition, Vec3 currentPosition) const;
};

/// A node for the camera to follow, at an offset.
class CommonCameraFollowTargetData {
public:
    explicit CommonCameraFollowTargetData(Node& target, Vec3 diff = Vec3(0)) : _target(target), _diff(diff) {}

    /// The origin once the node has gone.
    Vec3 GetTargetPosition() const { return _target ? Vec3(_target->WorldPosition(), 0) + _diff : Vec3(0); }

private:
    Handle<Node> _target;
    Vec3 _diff;
};

} // namespace zembrolt
