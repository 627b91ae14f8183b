/*
 * Runs the unlocking and opening of chests and passes claimed elements to whichever manager keeps
 * them. UnlockChest stores a finish date, the timer reads that date and calls OnUnlockTimePassed,
 * and GetChestRewards frees the slot once the claim popup is done. The lasting state is in
 * _rewardResourcesDataManager, and the popup gets references to it and to the timer, along with
 * callbacks into this class.
 */
#include "meta/chests/RewardResourcesManager.h"

#include "battle/runtime/BattleProcessManager.h"
#include "core/commands/Commands.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "meta/chests/RewardChestsPopup.h"
#include "meta/rewards/IRewardsClaimManager.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {

// The timer asks for the date through a callback instead of holding a copy, so a new unlock needs
// no new timer. Both callbacks use _rewardResourcesDataManager, which is declared before
// _timerLocal and is therefore constructed before it and destroyed after it.
RewardResourcesManager::RewardResourcesManager(IDataManager& dataManager, ISoundManager& soundManager,
                                               IPopupManager& popupManager, IRewardsClaimManager& rewardsClaimManager,
                                               IBattleProcessManager& battleProcessManager,
                                               const RewardElementsVisualDataContainer& rewardElementVisualData,
                                               const ShopServerDataContainer& shopServerDataContainer)
    : _soundManager(soundManager), _popupManager(popupManager), _rewardsClaimManager(rewardsClaimManager),
      _battleProcessManager(battleProcessManager), _rewardElementVisualData(rewardElementVisualData),
      _shopServerDataContainer(shopServerDataContainer),
      _rewardResourcesDataManager(dataManager, shopServerDataContainer),
      _timerLocal([this] { return _rewardResourcesDataManager.Data().ChestUnlockFinishDate; },
                  [this] { OnUnlockTimePassed(); })
{
}

// The two callbacks that use this object go through Guard. The picture lookup captures only the
// table, by reference, so that table has to outlive the popup.
void RewardResourcesManager::ShowChestsPopup()
{
    _popupManager.ShowPopup<RewardChestsPopup>(
        RewardChestsPopupData{
            {},
            _soundManager,
            _rewardResourcesDataManager,
            _rewardsClaimManager,
            _shopServerDataContainer,
            Guard([this](RewardElementType chestType) { UnlockChest(chestType); }),
            [&pictures = _rewardElementVisualData](RewardElementType type) { return pictures.GetView(type); },
            Guard([this](RewardElementType chestType) { GetChestRewards(chestType); }),
            _timerLocal},
        true);
}

void RewardResourcesManager::UnlockChest(RewardElementType chestType)
{
    // Looked up before anything is changed, so if the lookup throws, the slot and the counts stay
    // as they were.
    const int minutes = _shopServerDataContainer.RequireChest(chestType).UnlockingMinuets;
    _rewardResourcesDataManager.SetUnlockingFinishDate(chestType, minutes);
    _rewardResourcesDataManager.RemoveChestItem(chestType);
    // Has to follow SetUnlockingFinishDate, because the timer reads the stored date and would
    // otherwise see that of the previous unlock.
    _timerLocal.CheckTimer(true);
}

void RewardResourcesManager::OnUnlockTimePassed()
{
    // The finish date isn't cleared after an unlock, so a date in the past says nothing by itself.
    // Without this test, a stale date could mark a chest as waiting again after its rewards were
    // claimed.
    if (_rewardResourcesDataManager.Data().IsChestUnlockingInProcess.Value())
        _rewardResourcesDataManager.OnChestUnlocked();
}

// The popup command does nothing until Run starts the sequence. The slot is freed as the second
// step, so the chest counts as waiting while its popup is open.
void RewardResourcesManager::GetChestRewards(RewardElementType chestType)
{
    Run(*this, Sequence(_rewardsClaimManager.ShowChestClaimPopup(chestType),
                        Do(*this, [this] { _rewardResourcesDataManager.OnChestRewardsClaimed(); })));
}

void RewardResourcesManager::ClaimRewardElement(IElementItemCountingServerData& elementData)
{
    switch (elementData.ElementType) {
    case RewardElementType::None:
        return;
    case RewardElementType::SilverChest:
    case RewardElementType::GoldChest:
    case RewardElementType::EpicChest:
        return _rewardResourcesDataManager.AddChestItem(elementData.ElementType, elementData.ElementCount);
    case RewardElementType::InvasionTicket:
        return _rewardResourcesDataManager.AddInvasionTickets(elementData.ElementCount);
    case RewardElementType::Game2xSpeed:
        // The speed bonus is passed on in seconds and premium time in minutes: a DurationMin of 5
        // becomes 300 here and stays 5 below.
        return _battleProcessManager.DataManager().IncreaseGame2xSpeed(elementData.DurationMin * 60);
    case RewardElementType::Premium:
        return _battleProcessManager.DataManager().IncreasePremiumMinutes(elementData.DurationMin);
    }
    // Reached only by a value that none of the cases names. A new element type needs a case of its
    // own, or claiming it throws.
    throw ArgumentOutOfRange("ElementType", elementData.ElementType);
}

} // namespace zembrolt
