#pragma once

#include "core/rewards/RewardData.h"
#include "core/timers/TimerHandlerUtil.h"
#include "meta/chests/RewardResourcesDataManager.h"

namespace zembrolt {

class IBattleProcessManager;
class IPopupManager;
class IRewardsClaimManager;
class ISoundManager;
struct RewardElementsVisualDataContainer;
struct ShopServerDataContainer;

/// Unlocks chests one at a time by the wall clock, opens them, and hands every element reward to its owner.
class RewardResourcesManager final : public IRewardResourcesManager, public Lifetime {
public:
    RewardResourcesManager(IDataManager& dataManager, ISoundManager& soundManager, IPopupManager& popupManager,
                           IRewardsClaimManager& rewardsClaimManager, IBattleProcessManager& battleProcessManager,
                           const RewardElementsVisualDataContainer& rewardElementVisualData,
                           const ShopServerDataContainer& shopServerDataContainer);

    const IRewardResourcesDataManager& DataManager() const override { return _rewardResourcesDataManager; }
    void ShowChestsPopup() override;

    /// Takes one chest of that type from the counts and starts its countdown.
    void UnlockChest(RewardElementType chestType);
    /// Opens the unlocked chest in its popup. It counts as waiting until that has closed.
    void GetChestRewards(RewardElementType chestType);
    void ClaimRewardElement(IElementItemCountingServerData& elementData);

private:
    void OnUnlockTimePassed();

    ISoundManager& _soundManager;
    IPopupManager& _popupManager;
    IRewardsClaimManager& _rewardsClaimManager;
    IBattleProcessManager& _battleProcessManager;
    const RewardElementsVisualDataContainer& _rewardElementVisualData;
    const ShopServerDataContainer& _shopServerDataContainer;
    RewardResourcesDataManager _rewardResourcesDataManager;
    TimerHandlerUtil _timerLocal;
};

} // namespace zembrolt
