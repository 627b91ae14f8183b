#pragma once

#include "core/commands/ICommand.h"
#include "meta/shop/IShopManager.h"
#include "meta/shop/ShopDataManager.h"
#include "meta/shop/ShopPopupData.h"

namespace zembrolt {

class CurrenciesManager;
class IPopupManager;
class IUserProgressManager;

/// Opens the shop and sells its daily deals and booster cards. A purchase is paid at once and lasts until its claim
/// popup has closed; no other is accepted meanwhile.
class ShopManager final : public IShopManager, public Lifetime {
public:
    ShopManager(IDataManager& dataManager, ISoundManager& soundManager, IPopupManager& popupManager,
                const ICurrenciesDataManager& currenciesDataManager,
                const PlayerBoosterAssetsDataContainer& boosterPictures, IRewardsClaimManager& rewardsClaimManager,
                const IUserProgressManager& userProgressManager, CurrenciesManager& currenciesManager,
                const ShopServerDataContainer& shopServerDataContainer,
                const RewardElementsVisualDataContainer& elementPictures,
                const CurrenciesVisualDataContainer& currencyPictures,
                const RewardElementsServerDataContainer& elementPrices,
                const PlayerBoosterServerDataContainer& boosterPrices);

    void ShowShopPopup(ShopBlockType blockType) override;
    bool IsShopAvailable() const override;
    const ShopDataManager& DataManager() const { return _shopDataManager; }

    /// Does nothing for a deal that has been taken today.
    void OnDailyDealsClaimed(RewardElementType elementType, DealPresentationType presentationType);
    /// One card of that rarity, with a random name.
    void OnBoosterCardBought(BoosterCardType cardType);

private:
    bool TryPay(int diamonds);
    CommandPtr GetMarkClaimedCommand(RewardElementType elementType);

    IPopupManager& _popupManager;
    const IUserProgressManager& _userProgressManager;
    CurrenciesManager& _currenciesManager;
    ShopDataManager _shopDataManager;
    const ShopPopupData _shop;
    Tie _purchase;
};

} // namespace zembrolt
