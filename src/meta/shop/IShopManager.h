#pragma once

#include "core/rewards/ShopTypes.h"

namespace zembrolt {

class IShopManager {
public:
    virtual ~IShopManager() = default;

    /// Opens the shop on that tab, over any other popup.
    virtual void ShowShopPopup(ShopBlockType blockType) = 0;
    /// From level 2.
    virtual bool IsShopAvailable() const = 0;
};

} // namespace zembrolt
