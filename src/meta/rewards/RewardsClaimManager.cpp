/*
 * Parses reward groups into typed rewards, opens the popups that show them and books each reward
 * when a popup asks for it. MakePopupData packs the managers, the list and a callback into one
 * struct. The callback leads back to ClaimReward, which picks the Grant overload for the type that
 * the reward holds. Cards go to the boost manager, money to the currencies manager, and elements
 * to the function given to the constructor.
 */
#include "meta/rewards/RewardsClaimManager.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/types/IPlayerBoostManager.h"
#include "engine/base/Log.h"
#include "meta/rewards/ChestClaimPopup.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "ui/popups/PopupCommands.h"

namespace zembrolt {
namespace {

void DrawRandomNames(RewardCardData& reward)
{
    // The names are drawn once, in the parsed list, so the popup can show the same card that is
    // granted later. Parsing the same group again may draw others.
    for (BoosterCardCountingData& card : reward.RewardBoosterCards) {
        if (card.IsRandomName)
            card.SetRandomCardName();
    }
}

} // namespace

RewardsClaimManager::RewardsClaimManager(ISoundManager& soundManager, IPlayerBoostManager& playerBoostManager,
                                         ICurrenciesManager& currenciesManager, IPopupManager& popupManager,
                                         CollectableAnimationUiFactory& collectableAnimationUiFactory,
                                         const ShopServerDataContainer& shopServerDataContainer,
                                         const CurrenciesVisualDataContainer& currenciesVisualDataContainer,
                                         ElementClaim claimElementRewards)
    : _soundManager(soundManager), _playerBoostManager(playerBoostManager), _currenciesManager(currenciesManager),
      _popupManager(popupManager), _collectableAnimationUiFactory(collectableAnimationUiFactory),
      _shopServerDataContainer(shopServerDataContainer), _currenciesVisualDataContainer(currenciesVisualDataContainer),
      _claimElementRewards(std::move(claimElementRewards))
{
}

CommandPtr RewardsClaimManager::ShowRewardsClaimPopup(RewardList rewardsData)
{
    return OpenPopup<RewardsClaimPopup>(_popupManager, MakePopupData(std::move(rewardsData)), true);
}

CommandPtr RewardsClaimManager::ShowChestClaimPopup(RewardElementType chestType)
{
    const RewardsGroupData& contents = _shopServerDataContainer.RequireChest(chestType).RewardElementData;
    // Contents that cannot be parsed open the popup with an empty list, after GetRewardsData has
    // logged why. A chest without a row does not get this far, since RequireChest throws.
    const ChestClaimPopupData data{MakePopupData(GetRewardsData(contents).value_or(RewardList())), chestType};
    return OpenPopup<ChestClaimPopup>(_popupManager, data, true);
}

RewardsClaimBasePopupData RewardsClaimManager::MakePopupData(RewardList rewardsData)
{
    // The values follow the order of the struct's members, and the leading braces stand for its
    // base. The callback holds a pointer to this manager, which is why it passes through Guard.
    return {{},
            _playerBoostManager,
            _currenciesManager,
            _collectableAnimationUiFactory,
            _currenciesVisualDataContainer,
            std::move(rewardsData),
            Guard([this](const RewardBaseData& reward) { ClaimReward(reward); }),
            _soundManager};
}

std::optional<RewardList> RewardsClaimManager::GetRewardsData(const RewardsGroupData& rewardsGroupData) const
{
    // It is all or nothing: if the second of three entries fails, the first is dropped too and the
    // result is null. A group without entries gives an empty list instead, which is not a failure.
    try {
        RewardList rewards;
        for (const RewardAdvancedData& entry : rewardsGroupData.RewardsData) {
            // emplace_back returns the stored reward, so the names are drawn in the list itself.
            // The pointer is used up before the next entry can make the vector move its elements.
            if (auto* const cards = std::get_if<RewardCardData>(&rewards.emplace_back(entry.Parse())))
                DrawRandomNames(*cards);
        }
        return rewards;
    } catch (const std::exception& error) {
        Log::Error("RewardsClaimManager.GetRewardsData() \n{}", error.what());
        return std::nullopt;
    }
}

void RewardsClaimManager::ClaimReward(const RewardBaseData& rewardBaseData)
{
    // The overload is chosen by the type held, so a type added to RewardBaseData needs a Grant of
    // its own.
    std::visit([this](const auto& reward) { Grant(reward); }, rewardBaseData);
}

void RewardsClaimManager::Grant(const RewardCardData& reward)
{
    for (IBoosterCardCountingData& card : reward.RewardBoosterCards)
        _playerBoostManager.AddBoosterCard(card.CardName, card.CardType, card.CardsCount);
}

void RewardsClaimManager::Grant(const RewardCurrencyData& reward)
{
    _currenciesManager.AddCurrency(reward.CurrencyType, reward.Currency);
}

void RewardsClaimManager::Grant(const RewardElementData& reward)
{
    for (IElementItemCountingServerData& element : reward.RewardElements)
        _claimElementRewards(element);
}

} // namespace zembrolt
