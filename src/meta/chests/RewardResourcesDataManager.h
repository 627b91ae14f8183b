#pragma once

#include "core/save/BaseDataManager.h"
#include "meta/chests/IRewardResourcesManager.h"

namespace zembrolt {

struct ShopServerDataContainer;

/// Keeps the record of chests and tickets, and saves every change to it.
class RewardResourcesDataManager final : public BaseDataManager<RewardResourcesData, RewardResourcesDataSaveFormat>,
                                         public IRewardResourcesDataManager {
public:
    /// The shop's table says how long an unlock can take.
    RewardResourcesDataManager(IDataManager& dataManager, const ShopServerDataContainer& shop);

    ISafeAction<>& OnChestItemClaimed() const override { return _onChestItemClaimed; }

    // The life of the one chest that unlocks.

    void SetUnlockingFinishDate(RewardElementType chestType, int minutes);
    void OnChestUnlocked();
    void OnChestRewardsClaimed();

    void AddChestItem(RewardElementType chestType, int count = 1);
    void RemoveChestItem(RewardElementType chestType, int count = 1);
    void AddInvasionTickets(const Currency& amount);
    void RemoveInvasionTickets(int count = 1);

private:
    ChestValue<int>* FindChestItem(RewardElementType chestType);

    SafeAction<> _onChestItemClaimed;
};

} // namespace zembrolt
