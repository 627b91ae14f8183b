/*
 * Holds references to the managers and tables it works with, so these must outlive it; only the
 * function that grants elements is stored by value. A list goes in through one of the Show
 * methods, travels in the popup's data and comes back one reward at a time through ClaimReward.
 */
#pragma once

#include "meta/rewards/IRewardsClaimManager.h"

namespace zembrolt {

class CollectableAnimationUiFactory;
class ICurrenciesManager;
class IPlayerBoostManager;
class IPopupManager;
class ISoundManager;
struct CurrenciesVisualDataContainer;
struct RewardsClaimBasePopupData;
struct ShopServerDataContainer;

/// Turns rewards into popups, and what is collected in them into cards, balances and elements.
class RewardsClaimManager final : public IRewardsClaimManager, public Lifetime {
public:
    using ElementClaim = std::function<void(IElementItemCountingServerData&)>;

    RewardsClaimManager(ISoundManager& soundManager, IPlayerBoostManager& playerBoostManager,
                        ICurrenciesManager& currenciesManager, IPopupManager& popupManager,
                        CollectableAnimationUiFactory& collectableAnimationUiFactory,
                        const ShopServerDataContainer& shopServerDataContainer,
                        const CurrenciesVisualDataContainer& currenciesVisualDataContainer,
                        ElementClaim claimElementRewards);

    using IRewardsClaimManager::ShowRewardsClaimPopup;
    CommandPtr ShowRewardsClaimPopup(RewardList rewardsData) override;
    // Throws ArgumentOutOfRange, before a popup is opened, if the chest has no row in the shop's
    // table.
    CommandPtr ShowChestClaimPopup(RewardElementType chestType) override;
    // Parses the entries anew on each call and draws the random card names. Null if an entry
    // cannot be read.
    std::optional<RewardList> GetRewardsData(const RewardsGroupData& rewardsGroupData) const override;

    /// Grants it at once.
    void ClaimReward(const RewardBaseData& rewardBaseData);

private:
    // Takes the list by value, so that a caller can move it into the popup's data.
    RewardsClaimBasePopupData MakePopupData(RewardList rewardsData);
    void Grant(const RewardCardData& reward);
    void Grant(const RewardCurrencyData& reward);
    void Grant(const RewardElementData& reward);

    ISoundManager& _soundManager;
    IPlayerBoostManager& _playerBoostManager;
    ICurrenciesManager& _currenciesManager;
    IPopupManager& _popupManager;
    CollectableAnimationUiFactory& _collectableAnimationUiFactory;
    const ShopServerDataContainer& _shopServerDataContainer;
    const CurrenciesVisualDataContainer& _currenciesVisualDataContainer;
    // Called once for each element of a RewardElementData, so a reward with two elements makes two
    // calls.
    ElementClaim _claimElementRewards;
};

} // namespace zembrolt
