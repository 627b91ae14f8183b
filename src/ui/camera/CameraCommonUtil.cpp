/*
 * Compares the screen's present shape with 9:16. With width priority, 1080 by 2160 pixels give
 * 0.5625 / 0.5 = 1.125.
 */
#include "ui/camera/CameraCommonUtil.h"

#include "engine/scene/Screen.h"

namespace zembrolt {

float CameraCommonUtil::GetCurrentAspectRatio(bool isWidthPriority)
{
    const Vec2 size(Screen::Width(), Screen::Height());
    return isWidthPriority ? size.x / size.y : size.y / size.x;
}

float CameraCommonUtil::GetDifference(bool isWidthPriority)
{
    return GetNormalAspectRatio(isWidthPriority) / GetCurrentAspectRatio(isWidthPriority);
}

} // namespace zembrolt
