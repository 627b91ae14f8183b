/*
 * Finds the tuning for a type of screen and merges two positions axis by axis.
 */
#include "ui/camera/CommonCameraData.h"

#include "core/utils/FindRow.h"

namespace zembrolt {

const ScreenOptimizationByScreenData* ScreenOptimizationData::GetData(ScreenType screenType) const
{
    return FindRow(Data, &ScreenOptimizationByScreenData::ScreenType, screenType);
}

bool CommonCameraData::IsOptimizeScreenWidthNeeded() const
{
    // One entry of either type is enough; an empty list is not.
    return ScreenOptimizationData && (ScreenOptimizationData->GetData(ScreenType::TallScreen) ||
                                      ScreenOptimizationData->GetData(ScreenType::WideScreen));
}

Vec3 CommonCameraData::GetChangedData(Vec3 targetPosition, Vec3 currentPosition) const
{
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // With only x free, target (5, 7, 0) and current (1, 2, 3) give (5, 2, 3).
        if (IsAxisChangeable[axis] != 0)
            currentPosition[axis] = targetPosition[axis];
    }
    return currentPosition;
}

} // namespace zembrolt
