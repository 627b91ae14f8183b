/*
 * Finds a popup type in the common permanent list, whatever the location.
 */
#include "ui/popups/PopupData.h"

#include <algorithm>

namespace zembrolt {

bool CommonPopupData::IsPermanent(std::optional<GameLocation> /*gameLocation*/, PopupType popupType) const
{
    return std::ranges::count(CommonPermanentPopups(), popupType) > 0;
}

} // namespace zembrolt
