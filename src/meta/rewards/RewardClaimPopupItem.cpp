/*
 * Shows one entry of a reward as a picture and an amount. A caller asks CountEntries how many
 * views a reward takes and calls Set on one view for each index below that number. Both branch on
 * the kind of reward in the same way, so a new kind has to be handled in both.
 */
#include "meta/rewards/RewardClaimPopupItem.h"

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "meta/boosters/BoosterTypeUtil.h"
#include "meta/rewards/RewardPictures.h"
#include "meta/rewards/RewardTexts.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(RewardClaimPopupItem);

// Cards and elements take one view for each entry, so three cards take 3 and an empty list takes
// none. Anything else takes a single view.
std::size_t RewardClaimPopupItem::CountEntries(const RewardBaseData& reward)
{
    if (const auto* const cards = std::get_if<RewardCardData>(&reward))
        return cards->RewardBoosterCards.size();
    if (const auto* const elements = std::get_if<RewardElementData>(&reward))
        return elements->RewardElements.size();
    return 1;
}

void RewardClaimPopupItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _image = Require<Image>("image");
    _emblemImage = Require<Image>("emblemImage");
    _countText = Require<Text>("countText");
}

void RewardClaimPopupItem::Set(std::size_t index, const RewardBaseData& reward,
                               const PlayerBoosterAssetsDataContainer& boosterPictures,
                               const CurrenciesVisualDataContainer& currencyPictures,
                               const RewardElementsVisualDataContainer& elementPictures, bool isInfoItem)
{
    // Hidden first because a view may have shown a warrior's card before, and only SetCard can
    // show the emblem again.
    _emblemImage->SetActive(false);
    if (const auto* const cards = std::get_if<RewardCardData>(&reward)) {
        SetCard(cards->RewardBoosterCards.at(index), boosterPictures, isInfoItem);
    } else if (const auto* const elements = std::get_if<RewardElementData>(&reward)) {
        IElementItemCountingServerData& element = elements->RewardElements.at(index);
        _image->SetSprite(elementPictures.GetView(element.ElementType));
        _countText->SetText(ElementAmountText(element));
    } else {
        // The remaining kind is taken to be currency. std::get throws std::bad_variant_access for
        // any other, so a new kind needs a branch above. The index isn't used here.
        const auto& money = std::get<RewardCurrencyData>(reward);
        // The picture depends on the amount as well as on the currency.
        _image->SetSprite(currencyPictures.GetViewByAmount(money.CurrencyType, money.Currency));
        _countText->SetText(fmt::format("+{}", money.Currency));
    }
}

void RewardClaimPopupItem::SetCard(IBoosterCardCountingData& card, const PlayerBoosterAssetsDataContainer& pictures,
                                   bool isInfoItem)
{
    // An info item knows only the type of card, so it takes a random icon of that type. A real
    // reward shows the picture of the named card.
    _image->SetSprite(isInfoItem ? pictures.GetRandomBoosterAssetsData(card.CardType).IconSprite
                                 : pictures.GetCardSprite(card.CardName, card.CardType));
    _countText->SetText(fmt::format("+{}", card.CardsCount));
    // Only a card that belongs to a warrior type has an emblem; for others it stays hidden, as Set
    // left it. An info item keeps it hidden too, since the emblem would hint at the card.
    if (const std::optional<WarriorType> warriorType = BoosterTypeUtil::GetBoosterWarriorType(card.CardName)) {
        _emblemImage->SetSprite(pictures.GetWarriorBoosterAssetsData(*warriorType).EmblemSprite);
        _emblemImage->SetActive(!isInfoItem);
    }
}

} // namespace zembrolt
