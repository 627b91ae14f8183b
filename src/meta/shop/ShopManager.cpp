/*
 * Opens the shop popup and carries out the purchases that are reported through the two callbacks
 * in the shared record. A purchase first checks that no other is running, then takes the diamonds,
 * and then runs the claim popup as a command held in `_purchase`. While that command is active,
 * further purchases are turned away. A daily deal must also be claimable, and it is marked as
 * taken only after its popup's command has finished.
 */
#include "meta/shop/ShopManager.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/progress/UserProgressManager.h"
#include "core/commands/Commands.h"
#include "meta/boosters/BoosterTypeUtil.h"
#include "meta/rewards/IRewardsClaimManager.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/ShopPrices.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {
namespace {

constexpr int OpeningLevel = 2;

} // namespace

// `_shop` is built from `_shopDataManager`, so that member has to stay declared before it. Both
// callbacks are bound to this object.
ShopManager::ShopManager(IDataManager& dataManager, ISoundManager& soundManager, IPopupManager& popupManager,
                         const ICurrenciesDataManager& currenciesDataManager,
                         const PlayerBoosterAssetsDataContainer& boosterPictures,
                         IRewardsClaimManager& rewardsClaimManager, const IUserProgressManager& userProgressManager,
                         CurrenciesManager& currenciesManager, const ShopServerDataContainer& shopServerDataContainer,
                         const RewardElementsVisualDataContainer& elementPictures,
                         const CurrenciesVisualDataContainer& currencyPictures,
                         const RewardElementsServerDataContainer& elementPrices,
                         const PlayerBoosterServerDataContainer& boosterPrices)
    : _popupManager(popupManager), _userProgressManager(userProgressManager), _currenciesManager(currenciesManager),
      _shopDataManager(dataManager, shopServerDataContainer),
      _shop{.SoundManager = soundManager,
            .ShopDataManager = _shopDataManager,
            .CurrenciesDataManager = currenciesDataManager,
            .PlayerBoosterAssetsDataContainer = boosterPictures,
            .RewardsClaimManager = rewardsClaimManager,
            .ElementsVisualDataContainer = elementPictures,
            .ShopServerDataContainer = shopServerDataContainer,
            .CurrenciesVisualDataContainer = currencyPictures,
            .ElementsServerDataContainer = elementPrices,
            .BoosterServerDataContainer = boosterPrices,
            .GetBoosterCard = Guard(std::bind_front(&ShopManager::OnBoosterCardBought, this)),
            .OnDailDealClaimed = Guard(std::bind_front(&ShopManager::OnDailyDealsClaimed, this))}
{
}

void ShopManager::ShowShopPopup(ShopBlockType blockType)
{
    // Each opening works on its own copy, so the chosen tab never gets into `_shop`.
    ShopPopupData data = _shop;
    data.DefaultBlock = blockType;
    _popupManager.ShowPopup<ShopPopup>(std::move(data), true);
}

bool ShopManager::IsShopAvailable() const
{
    return _userProgressManager.DataManager().Data().Level().Value() >= OpeningLevel;
}

void ShopManager::OnDailyDealsClaimed(RewardElementType elementType, DealPresentationType presentationType)
{
    // These checks have to come before TryPay, which takes the diamonds: a second click during a
    // purchase, or one on a claimed deal, must cost nothing.
    if (_purchase.IsActive() || !_shopDataManager.Data().CanClaim(elementType))
        return;
    const RewardElementData deal = _shop.ShopServerDataContainer.GetDailyDealData(elementType);
    // No price means that nothing is charged: TryPay is skipped and the deal goes straight to its
    // claim popup.
    const std::optional<int> price = GetDealPrice(_shop.ElementsServerDataContainer, elementType, presentationType);
    if (price && !TryPay(*price))
        return;
    // The mark is the second step of the sequence, so it waits for the claim popup. The command
    // for it is built right here, though, and so notes the reset time of the moment of purchase.
    Run(_purchase, Sequence(_shop.RewardsClaimManager.ShowRewardsClaimPopup(deal), GetMarkClaimedCommand(elementType)));
}

void ShopManager::OnBoosterCardBought(BoosterCardType cardType)
{
    // The order within the condition matters: with a purchase under way, TryPay is not even
    // called.
    if (_purchase.IsActive() || !TryPay(GetBoosterCardPrice(_shop.BoosterServerDataContainer, cardType)))
        return;
    // The buyer picks only the card type. The name is drawn once, after the payment, so a refused
    // payment draws nothing.
    const BoosterCardCountingData card{
        .CardName = BoosterTypeUtil::GetRandomBoosterCardName(), .CardType = cardType, .CardsCount = 1};
    Run(_purchase, _shop.RewardsClaimManager.ShowRewardsClaimPopup(RewardCardData{{card}}));
}

bool ShopManager::TryPay(int diamonds)
{
    return _currenciesManager.TryGetCurrency(CurrencyType::HardCurrency, diamonds);
}

// A deal that was bought before midnight and collected after it was yesterday's, and leaves today's alone.
CommandPtr ShopManager::GetMarkClaimedCommand(RewardElementType elementType)
{
    // Read while the command is being built, not when it runs, so that the two moments can be
    // compared.
    const std::int64_t resetTicks = _shopDataManager.Data().LastResetTimeTicks.Value();
    return Do(*this, [this, elementType, resetTicks] {
        // A reset writes a new time, so equal ticks mean that the deals are still the ones bought
        // from. Without this check, OnDailyDealClaim would mark the new day's deal, or throw if
        // the new list lacks the element.
        if (_shopDataManager.Data().LastResetTimeTicks.Value() == resetTicks)
            _shopDataManager.OnDailyDealClaim(elementType);
    });
}

} // namespace zembrolt
