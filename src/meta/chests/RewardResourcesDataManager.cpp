#include "meta/chests/RewardResourcesDataManager.h"

#include "core/utils/FindRow.h"

namespace zembrolt {

RewardResourcesDataManager::RewardResourcesDataManager(IDataManager& dataManager)
    : BaseDataManager(dataManager, "RewardResourcesDataManager")
{
}

void RewardResourcesDataManager::SetUnlockingFinishDate(RewardElementType chestType, int minutes)
{
    RewardResourcesData& data = LocalData();
    data.ChestUnlockFinishDate = DateTime::Now() + FromSeconds(minutes * 60.0);
    data.IsChestUnlockingInProcess.SetValue(true);
    data.HasUnclaimedChest.ChestType = chestType;
    data.HasUnclaimedChest.Value.SetValue(false);
    SaveData();
}

void RewardResourcesDataManager::OnChestUnlocked()
{
    LocalData().IsChestUnlockingInProcess.SetValue(false);
    LocalData().HasUnclaimedChest.Value.SetValue(true);
    SaveData();
}

void RewardResourcesDataManager::OnChestRewardsClaimed()
{
    LocalData().HasUnclaimedChest.Value.SetValue(false);
    SaveData();
}

void RewardResourcesDataManager::AddChestItem(RewardElementType chestType, int count)
{
    if (ChestValue<int>* const item = FindChestItem(chestType))
        item->Value.SetValue((Currency(item->Value.Value()) + count).ToClampedInt());
    else
        LocalData().ChestItems.push_back({chestType, UpdatingValue<int>(count)});
    _onChestItemClaimed.Invoke();
    SaveData();
}

void RewardResourcesDataManager::RemoveChestItem(RewardElementType chestType, int count)
{
    if (ChestValue<int>* const item = FindChestItem(chestType))
        item->Value.SetValue(item->Value.Value() - count);
    SaveData();
}

void RewardResourcesDataManager::AddInvasionTickets(const Currency& amount)
{
    LocalData().InvasionTickets.SetValue(Data().InvasionTickets.Value() + amount);
    SaveData();
}

void RewardResourcesDataManager::RemoveInvasionTickets(int count)
{
    AddInvasionTickets(-Currency(count));
}

ChestValue<int>* RewardResourcesDataManager::FindChestItem(RewardElementType chestType)
{
    return FindRow(LocalData().ChestItems, &ChestValue<int>::ChestType, chestType);
}

} // namespace zembrolt
