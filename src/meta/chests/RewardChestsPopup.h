/*
 * Declares the chest popup and the data that its opener must supply. The popup reads the chest
 * record through a const manager and leaves unlocking and claiming to callbacks in that data.
 */
#pragma once

#include "core/timers/TimerHandlerUtil.h"
#include "meta/chests/RewardChestItem.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
struct RewardResourcesData;

// The references are not owned, so what they name must outlast the popup. The callbacks are called
// without a check for empty ones.
struct RewardChestsPopupData : BasePopupData {
    ISoundManager& SoundManager;
    const IRewardResourcesDataManager& RewardResourcesDataManager;
    const IRewardsClaimManager& RewardsClaimManager;
    const zembrolt::ShopServerDataContainer& ShopServerDataContainer;
    std::function<void(RewardElementType)> UnlockChest;
    std::function<Sprite(RewardElementType)> GetElementView;
    std::function<void(RewardElementType)> GetChestRewards;
    ITimerHandlerUtil& ChestUnlockingTimer;
};

/// The player's chests by type, and one chosen chest, shown large, that can be unlocked, watched and then opened.
class RewardChestsPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    void Shutdown() override;

    // Valid only once StartUp has set _data, and the same holds for the methods that use it.
    const RewardResourcesData& Record() const;
    std::optional<RewardElementType> GetChestToShow() const;
    void SetChests();
    void SetView();
    void CheckTimer(TimeSpan timeSpan);

    void Choose(RewardElementType chestType, bool isOwned);
    void Unlock();
    void Open();

    std::shared_ptr<const RewardChestsPopupData> _data;
    RewardChestItem* _unlockingChest = nullptr;
    // Inventory slots only; the chosen chest is kept apart in _unlockingChest.
    std::vector<RewardChestItem*> _chestItems;
    Text* _timerText = nullptr;
    Node* _emptyHint = nullptr;
    Button* _unlockButton = nullptr;
    Button* _openButton = nullptr;
    Button* _closeButton = nullptr;
    /// The chosen chest shows no count.
    UpdatingValue<int> _noCount;
};

} // namespace zembrolt
