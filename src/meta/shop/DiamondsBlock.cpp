/*
 * Fills the diamonds tab from the shop's table of offers and ties each pack's button to a claim
 * popup. The block hands one offer row to each item that it found at load, and the item sets its
 * picture, amount and click handler from that row. Dispose takes the handlers off again.
 */
#include "meta/shop/DiamondsBlock.h"

#include "core/commands/Run.h"
#include "core/rewards/CurrenciesVisualDataContainer.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "meta/rewards/IRewardsClaimManager.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(DiamondsSectionItem);
ZEMBROLT_COMPONENT(DiamondsBlock);

void DiamondsSectionItem::Init(const ShopPopupData& shop, const RewardsCurrencyOfferData& pack)
{
    const RewardCurrencyData& reward = pack.RewardCurrencyData;
    _icon->SetSprite(shop.CurrenciesVisualDataContainer.GetViewByAmount(reward.CurrencyType, reward.Currency));
    _countText->SetText(reward.Currency.ToString());
    // `reward` is captured by value, so the handler keeps its own copy and no longer needs the
    // offer row. The claim manager is captured by reference and must outlive the handler.
    const auto take = [this, &claims = shop.RewardsClaimManager, reward] {
        Run(*this, claims.ShowRewardsClaimPopup(reward));
    };
    _packButton->SetOnClick(*this, WithClickSound(shop.SoundManager, take));
}

void DiamondsSectionItem::Dispose()
{
    _packButton->RemoveAllListeners();
}

void DiamondsSectionItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _packButton = Require<Button>("packButton");
    _icon = Require<Image>("icon");
    _countText = Require<Text>("countText");
}

void DiamondsBlock::Init(const ShopPopupData& shop)
{
    FillItems(_packItems, shop.ShopServerDataContainer.DiamondsOffersData, shop);
}

void DiamondsBlock::Dispose()
{
    // This also reaches the items that got no offer.
    for (DiamondsSectionItem* const item : _packItems)
        item->Dispose();
}

void DiamondsBlock::Load(const JsonValue& properties)
{
    ShopBaseBlock::Load(properties);
    _packItems = GetNode().GetAll<DiamondsSectionItem>();
}

} // namespace zembrolt
