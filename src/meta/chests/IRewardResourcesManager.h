#pragma once

#include "core/save/MainDataManager.h"
#include "meta/chests/RewardResourcesData.h"

namespace zembrolt {

class IRewardResourcesDataManager : public virtual IMainDataManager<RewardResourcesData> {
public:
    /// Fired whenever chests are added.
    virtual ISafeAction<>& OnChestItemClaimed() const = 0;
};

/// The player's chests and invasion tickets.
class IRewardResourcesManager {
public:
    virtual ~IRewardResourcesManager() = default;

    virtual const IRewardResourcesDataManager& DataManager() const = 0;
    virtual void ShowChestsPopup() = 0;
};

} // namespace zembrolt
