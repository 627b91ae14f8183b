/*
 * Fills the row of one attribute. Init sets the icon and name, which depend on the attribute
 * alone, and leaves the numbers to UpdateView. Later changes of the multiplier need only
 * UpdateView, which must be given the same attribute, as it touches neither icon nor name.
 */
#include "meta/boosters/BoosterCardInfoItem.h"

#include "core/utils/StringExtensions.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "meta/boosters/BoosterTexts.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(BoosterCardInfoItem);

void BoosterCardInfoItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _icon = Require<Image>("icon");
    _nameText = Require<Text>("nameText");
    _valueText = Require<Text>("valueText");
    _nextLevelText = Require<Text>("nextLevelText");
}

void BoosterCardInfoItem::Init(IBoosterAttributeData& attributeData,
                               const PlayerBoosterAssetsDataContainer& boosterAssetsDataContainer,
                               const BoosterAttributeDataSafeFormat* nextLevelData)
{
    _attributeType = attributeData.BoostedAttributeType;
    _icon->SetSprite(boosterAssetsDataContainer.GetBoosterAttributeAssetsData(_attributeType).IconSprite);
    // Follows SetSprite because the native size is that of the sprite now shown.
    _icon->SetNativeSize();
    _nameText->SetTerm(BoostedAttributeTerm(_attributeType));
    UpdateView(attributeData, nextLevelData);
}

void BoosterCardInfoItem::UpdateView(IBoosterAttributeData& attributeData,
                                     const BoosterAttributeDataSafeFormat* nextLevelData)
{
    _valueText->SetText("x" + ToCompactString(attributeData.BoosterMultiplier.Value()));
    // With no next level data the old text stays in place, but the line below hides it.
    if (nextLevelData)
        _nextLevelText->SetText("x" + ToCompactString(nextLevelData->BoosterMultiplier));
    _nextLevelText->SetActive(nextLevelData != nullptr);
    // Every update also shows the row, so a caller that wants it hidden must do that afterwards.
    SetActive(true);
}

} // namespace zembrolt
