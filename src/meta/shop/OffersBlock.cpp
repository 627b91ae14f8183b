/*
 * Shows each offer as a button with lines for its rewards, and opens a claim popup for them on a
 * click. An offer item asks the claim manager for the reward list at Init, to draw the lines, and
 * again at each click, for what is claimed. Currencies and elements enter a line through different
 * Init overloads, which meet in SetView. The click handlers refer to the shop record and the offer
 * row instead of copying them, so both must stay in place while the buttons can be clicked.
 */
#include "meta/shop/OffersBlock.h"

#include "core/commands/Run.h"
#include "core/rewards/CurrenciesVisualDataContainer.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "meta/rewards/RewardInfoPanel.h"
#include "meta/rewards/RewardTexts.h"
#include "meta/rewards/ShopServerDataContainer.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(OffersBlockRewardItem);
ZEMBROLT_COMPONENT(ShopOfferItem);
ZEMBROLT_COMPONENT(OffersBlock);

void OffersBlockRewardItem::Init(const ShopPopupData& shop, const RewardCurrencyData& reward)
{
    // The picture depends on the amount as well as on the currency. The last argument hides the
    // info button, which is why this overload sets no handler for it.
    SetView(shop.CurrenciesVisualDataContainer.GetViewByAmount(reward.CurrencyType, reward.Currency),
            fmt::format("Regular/{}", reward.CurrencyType), fmt::format("+{}", reward.Currency), false);
}

void OffersBlockRewardItem::Init(const ShopPopupData& shop, IElementItemCountingServerData& element)
{
    const RewardElementType elementType = element.ElementType;
    SetView(shop.ElementsVisualDataContainer.GetView(elementType), ElementNameTerm(elementType),
            ElementAmountText(element), true);
    // `elementType` is copied into the handler, because `element` is only lent for this call.
    _infoButton->SetOnClick(*this, [this, &shop, elementType] {
        if (elementType != RewardElementType::None)
            _rewardInfoPanel->ShowElement(elementType, shop.RewardsClaimManager, shop.ShopServerDataContainer);
    });
}

void OffersBlockRewardItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _icon = Require<Image>("rewardIcon");
    _countText = Require<Text>("countText");
    _infoButton = Require<Button>("infoButton");
    _rewardInfoPanel = Require<RewardInfoPanel>("rewardInfoPanel");
}

void OffersBlockRewardItem::SetView(Sprite picture, std::string_view nameTerm, std::string_view amount, bool hasInfo)
{
    // Only a line that receives a reward gets here, so each one switches itself on.
    SetActive(true);
    _icon->SetSprite(picture);
    _countText->SetText(fmt::format("<size=15>{}</size>\n<size=25>{}", Localization::Translate(nameTerm), amount));
    _infoButton->SetActive(hasInfo);
    _rewardInfoPanel->Init();
}

void ShopOfferItem::Init(const ShopPopupData& shop, const RewardsOfferDataContainer& offer)
{
    _packButton->SetOnClick(*this, [this, &shop, &offer] {
        // Read again, so that each claim draws its own random cards.
        if (std::optional<RewardList> rewards = shop.RewardsClaimManager.GetRewardsData(offer.RewardElementData))
            Run(*this, shop.RewardsClaimManager.ShowRewardsClaimPopup(std::move(*rewards)));
    });
    // An offer without reward data becomes an empty list and fills no line. A click on it opens no
    // popup either.
    SetView(shop, shop.RewardsClaimManager.GetRewardsData(offer.RewardElementData).value_or(RewardList()));
}

void ShopOfferItem::Dispose()
{
    _packButton->RemoveAllListeners();
}

void ShopOfferItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _packButton = Require<Button>("packButton");
    _rewardItems = GetNode().GetAll<OffersBlockRewardItem>();
}

void ShopOfferItem::SetView(const ShopPopupData& shop, const RewardList& rewards)
{
    // One iterator runs through the whole reward list: a currency followed by an element reward
    // with two entries fills the first three lines. Once the lines run out, further rewards are
    // not drawn, but a click still passes them to the claim popup.
    auto next = _rewardItems.begin();
    // The type of `content` picks the Init overload. The capture is by reference, so the copy of
    // this lambda that for_each takes still advances the same `next`.
    const auto addLine = [&](const auto& content) {
        if (next != _rewardItems.end())
            (*next++)->Init(shop, content);
    };
    for (const RewardBaseData& reward : rewards) {
        if (const auto* const currency = std::get_if<RewardCurrencyData>(&reward))
            addLine(*currency);
        else if (const auto* const elements = std::get_if<RewardElementData>(&reward))
            std::ranges::for_each(elements->RewardElements, addLine);
    }
}

void OffersBlock::Init(const ShopPopupData& shop)
{
    FillItems(_offerItems, shop.ShopServerDataContainer.OffersRewardData, shop);
}

void OffersBlock::Dispose()
{
    for (ShopOfferItem* const item : _offerItems)
        item->Dispose();
}

void OffersBlock::Load(const JsonValue& properties)
{
    ShopBaseBlock::Load(properties);
    _offerItems = GetNode().GetAll<ShopOfferItem>();
}

} // namespace zembrolt
