/*
 * Draws one booster card and reports taps on it. Load finds the child nodes, and Init, which needs
 * them, binds the card's data, wires the button and draws the pictures once. Nothing here redraws
 * the card afterwards.
 */
#include "meta/boosters/PlayerBoosterCard.h"

#include "engine/render/Image.h"
#include "engine/toolkit/Button.h"
#include "meta/boosters/BoosterTypeUtil.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(PlayerBoosterCard);

void PlayerBoosterCard::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _image = Require<Image>("image");
    _emblemImage = Require<Image>("emblemImage");
    _innerButton = Require<Button>("innerButton");
    _selectedFrame = Require("selectedFrame");
}

void PlayerBoosterCard::Init(ISoundManager& soundManager, IBoosterItemData& boosterItemData,
                             const PlayerBoosterAssetsDataContainer& boosterAssetsDataContainer,
                             std::function<void(IBoosterItemData&)> updateSelectedCard)
{
    _boosterItemData = &boosterItemData;
    // ItemData() is read at the time of the tap, so the callback gets whichever item the last Init
    // bound.
    const auto select = [this, updateSelectedCard = std::move(updateSelectedCard)] { updateSelectedCard(ItemData()); };
    _innerButton->SetOnClick(*this, WithClickSound(soundManager, select));
    SetView(boosterAssetsDataContainer);
}

void PlayerBoosterCard::SetView(const PlayerBoosterAssetsDataContainer& pictures)
{
    _image->SetSprite(pictures.GetCardSprite(ItemData().BoosterCardName, ItemData().BoosterCardType));
    const std::optional<WarriorType> warriorType = BoosterTypeUtil::GetBoosterWarriorType(ItemData().BoosterCardName);
    if (warriorType)
        _emblemImage->SetSprite(pictures.GetWarriorBoosterAssetsData(*warriorType).EmblemSprite);
    // A card with no warrior type hides the emblem, so a sprite left from an earlier Init cannot
    // show.
    _emblemImage->SetActive(warriorType.has_value());
}

} // namespace zembrolt
