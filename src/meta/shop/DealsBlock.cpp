/*
 * Fills the daily deals and the booster cards of the shop and keeps the deals in step with the
 * shop's record. Load finds the views and must run before Init. Init fills the card items once,
 * but fills the deals again whenever the time of the last reset changes. Each deal item also
 * watches its own claim flag and redraws through SetView. Dispose ends these subscriptions.
 */
#include "meta/shop/DealsBlock.h"

#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "meta/boosters/BoosterTexts.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"
#include "meta/rewards/RewardInfoPanel.h"
#include "meta/rewards/RewardTexts.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "meta/shop/ShopDataManager.h"
#include "meta/shop/ShopPrices.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(DailyDealsItem);
ZEMBROLT_COMPONENT(BoosterCardsSectionItem);
ZEMBROLT_COMPONENT(DealsBlock);

void DailyDealsItem::Init(const ShopPopupData& shop, const DailyDealState& deal)
{
    // Only the address is kept, and the button handlers read through it later, so the shop's data
    // must outlive their use.
    _shop = &shop;
    _dailyDealType = deal.ElementType;
    // The type is read when the button is pressed, so an item that has been filled again claims
    // its new deal. The view is redrawn after the call whether or not the claim flag has changed
    // by then.
    _innerButton->SetOnClick(*this, [this] {
        _shop->OnDailDealClaimed(_dailyDealType, _presentationType);
        SetView();
    });
    _infoButton->SetOnClick(*this, [this] { OnInfoPressed(); });
    _rewardInfoPanel->Init();
    SetView();
    // The new subscription takes the place of the one from an earlier Init, so the item follows
    // the flag of its present deal.
    _claimListener = deal.IsClaimed.Subscribe([this] { SetView(); });
}

void DailyDealsItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"presentation"});
    _presentationType = properties.Get<DealPresentationType>("presentation");
    _innerButton = Require<Button>("innerButton");
    _infoButton = Require<Button>("infoButton");
    _icon = Require<Image>("rewardIcon");
    _nameText = Require<Text>("nameText");
    _amountText = Require<Text>("amountText");
    _countText = Require<Text>("leftText");
    _buttonText = Require<Text>("innerButton/label");
    _claimedMark = Require("claimedMark");
    _rewardInfoPanel = Require<RewardInfoPanel>("rewardInfoPanel");
}

void DailyDealsItem::SetView()
{
    // The deal is looked up by type on each redraw instead of being kept, since a reset replaces
    // the flags. If the record no longer has it, the item keeps its last look.
    const DailyDealState* const deal = _shop->ShopDataManager.Data().FindDeal(_dailyDealType);
    if (!deal)
        return;

    // A price of 30 gives "<sprite=1> 30". Without a price the label says free, whatever the
    // presentation is.
    if (const auto price = GetDealPrice(_shop->ElementsServerDataContainer, _dailyDealType, _presentationType))
        _buttonText->SetText(fmt::format("<sprite=1> {}", *price));
    else
        _buttonText->SetTerm("Popups/Shop_Free");
    _icon->SetSprite(_shop->ElementsVisualDataContainer.GetView(_dailyDealType));
    _nameText->SetTerm(ElementNameTerm(_dailyDealType));
    const RewardElementData* const reward = _shop->ShopServerDataContainer.FindDailyDeal(_dailyDealType);
    // FindDailyDeal skips deals without entries, so front() is valid here. A deal that the shop's
    // table lacks gets a blank amount, and the rest is still drawn.
    _amountText->SetText(reward ? ElementAmountText(reward->RewardElements.front()) : "");

    const bool isClaimed = deal->IsClaimed.Value();
    // The button and the mark are never shown together, so a claimed deal offers nothing to press.
    _innerButton->SetActive(!isClaimed);
    _claimedMark->SetActive(isClaimed);
    _countText->SetTerm(isClaimed ? "Popups/Shop_NoneLeft" : "Popups/Shop_OneLeft");
}

void DailyDealsItem::OnInfoPressed()
{
    _rewardInfoPanel->ShowElement(_dailyDealType, _shop->RewardsClaimManager, _shop->ShopServerDataContainer);
}

void BoosterCardsSectionItem::Init(const ShopPopupData& shop)
{
    // bind_front stores copies of the callback and the rarity, so the handler does not read them
    // through this item.
    _buyButton->SetOnClick(*this, WithClickSound(shop.SoundManager, std::bind_front(shop.GetBoosterCard, _cardType)));
    _buttonText->SetText(fmt::format("<sprite=1>{}", GetBoosterCardPrice(shop.BoosterServerDataContainer, _cardType)));
    // The picture is chosen once per Init and stays until the next.
    _icon->SetSprite(shop.PlayerBoosterAssetsDataContainer.GetRandomBoosterAssetsData(_cardType).IconSprite);
    const std::string nameTerm = BoosterRarityTerm(_cardType);
    // A rarity whose name has no term gets a blank text.
    _nameText->SetText(Localization::Has(nameTerm) ? Localization::Translate(nameTerm) : "");
}

void BoosterCardsSectionItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"rarity"});
    _cardType = properties.Get<BoosterCardType>("rarity");
    _buyButton = Require<Button>("buyButton");
    _icon = Require<Image>("icon");
    _nameText = Require<Text>("nameText");
    _buttonText = Require<Text>("buyButton/label");
}

void DealsBlock::Init(const ShopPopupData& shop)
{
    for (BoosterCardsSectionItem* const item : _boosterCardItems)
        item->Init(shop);

    // Midnight replaces the flags that the items watch, so the items are filled again.
    IShopData& record = shop.ShopDataManager.Data();
    // This runs again long after Init has returned, so the record and the shop's data, captured by
    // reference, must live until Dispose.
    const auto showDeals = [this, &record, &shop] { FillItems(_dailyDealsItems, record.ClaimedDailyDeals, shop); };
    showDeals();
    // The call above does the first fill, and the subscription handles the resets that follow.
    _resetListener = record.LastResetTimeTicks.Subscribe(showDeals);

    IUpdatingValue<std::string>& timeLeft = shop.ShopDataManager.NewDayTimeString();
    const auto showTimeLeft = [this, &timeLeft] { _timerText->SetText(timeLeft.Value()); };
    // As with the deals, the text is set once by hand and then on each change.
    showTimeLeft();
    _timerListener = timeLeft.Subscribe(showTimeLeft);
}

void DealsBlock::Dispose()
{
    _timerListener.Reset();
    // This must go before the items are disposed, because a reset after that would fill them and
    // make them subscribe again.
    _resetListener.Reset();
    for (DailyDealsItem* const item : _dailyDealsItems)
        item->Dispose();
}

void DealsBlock::Load(const JsonValue& properties)
{
    ShopBaseBlock::Load(properties);
    _dailyDealsItems = GetNode().GetAll<DailyDealsItem>();
    _boosterCardItems = GetNode().GetAll<BoosterCardsSectionItem>();
    _timerText = Require<Text>("timerText");
}

} // namespace zembrolt
