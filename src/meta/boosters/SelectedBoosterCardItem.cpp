/*
 * Shows the selected booster card and lets the player level it up. Init stores the collaborators
 * and subscribes to the selection; each change of selection, and each upgrade, ends in UpdateView,
 * which redraws everything from the card's current values. SetCardInfoItem then fills one row per
 * boosted attribute, reusing rows made for earlier cards.
 */
#include "meta/boosters/SelectedBoosterCardItem.h"

#include "core/utils/FindRow.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "meta/boosters/BoosterCardInfoItem.h"
#include "meta/boosters/BoosterTexts.h"
#include "meta/boosters/PlayerBoostDataManager.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SelectedBoosterCardItem);

void SelectedBoosterCardItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"row"});
    _rowLayout = properties.Get<Layout>("row");
    _upgradeButton = Require<Button>("upgradeButton");
    _maxLevelText = Require("maxLevelText");
    _cardImage = Require<Image>("cardImage");
    _typeText = Require<Text>("typeText");
    _levelText = Require<Text>("levelText");
    _infoText = Require<Text>("infoText");
    _collectedText = Require<Text>("collectedText");
    _progressImage = Require<Image>("progressImage");
    _rows = Require("rows");
}

void SelectedBoosterCardItem::Init(ISoundManager& soundManager, PlayerBoostDataManager& playerBoostDataManager,
                                   const PlayerBoosterAssetsDataContainer& boosterAssetsDataContainer,
                                   const PlayerBoosterServerDataContainer& boosterServerData,
                                   IUpdatingValue<IBoosterItemData*>& selectedBoosterCard)
{
    _playerBoostDataManager = &playerBoostDataManager;
    _pictures = &boosterAssetsDataContainer;
    _levels = &boosterServerData;
    _selectedCard = &selectedBoosterCard;
    _upgradeButton->SetOnClick(*this, WithClickSound(soundManager, [this] { UpgradeCard(); }));
    // Subscribed last, after the pointers that UpdateView reads are set.
    _selectionListener = selectedBoosterCard.Subscribe([this] { UpdateView(); });
}

void SelectedBoosterCardItem::UpgradeCard()
{
    IBoosterItemData& card = *_selectedCard->Value();
    _playerBoostDataManager->LevelUp(card.BoosterCardName, card.BoosterCardType);
    // An upgrade changes the card but leaves the selection pointing at it, so the view is redrawn
    // by hand.
    UpdateView();
}

void SelectedBoosterCardItem::UpdateView()
{
    // The selection must hold a card whenever this runs, because the pointer is dereferenced
    // unchecked.
    IBoosterItemData& card = *_selectedCard->Value();
    const int collected = card.AccumulatedAmount.Value();
    const bool isMaxLevel = _playerBoostDataManager->IsMaxLevel(card);
    // Enough copies enable the button, while the last level hides it altogether in favor of the
    // text.
    _upgradeButton->SetInteractable(collected >= card.MaxAmount);
    _upgradeButton->SetActive(!isMaxLevel);
    _maxLevelText->SetActive(isMaxLevel);
    _cardImage->SetSprite(_pictures->GetCardSprite(card.BoosterCardName, card.BoosterCardType));
    _typeText->SetText(Localization::Translate(BoosterRarityTerm(card.BoosterCardType)) + "\n" +
                       Localization::Translate(BoosterNameTerm(card.BoosterCardName)));
    _levelText->SetTerm("Popups/PlayerBoostPopup_Level_message", card.Level.Value());
    _infoText->SetTerm(BoosterInfoTerm(card.BoosterCardName, card.BoosterCardType));
    // At the last level the copies are kept, and there is nothing more to collect toward.
    _collectedText->SetText(isMaxLevel ? fmt::format("{}", collected)
                                       : fmt::format("{}/{}", collected, card.MaxAmount));
    // The bar is full at the last level or once there are enough copies, so 12 of 10 gives 1 and
    // not 1.2. Otherwise 3 of 10 gives 0.3; without the cast the integer division would give 0.
    // With 0 copies needed and 0 collected the first branch is taken, which avoids dividing by
    // zero.
    _progressImage->SetFillAmount(
        isMaxLevel || collected >= card.MaxAmount ? 1 : static_cast<float>(collected) / card.MaxAmount);
    SetCardInfoItem(card);
}

void SelectedBoosterCardItem::SetCardInfoItem(IBoosterItemData& card)
{
    // Hides all rows first, so attributes that only the previous card had do not stay on screen.
    for (BoosterCardInfoItem* const row : _infoItems)
        row->SetActive(false);

    // A card at level 3 looks up level 4. At the last level the result is null, and each row below
    // is then given a null next value.
    const BoosterLevelData* const nextLevel =
        _levels->GetTypeLevelData(card.BoosterCardName, card.BoosterCardType).FindLevel(card.Level.Value() + 1);
    for (IBoosterAttributeData& attribute : card.BoosterAttributesDataArray) {
        const BoostedAttributeType type = attribute.BoostedAttributeType;
        const BoosterAttributeDataSafeFormat* const next = nextLevel ? nextLevel->FindAttribute(type) : nullptr;
        // The list holds pointers, so a match is a pointer to a pointer. A row is kept for each
        // attribute type met so far and is not created twice.
        if (BoosterCardInfoItem* const* const row = FindRow(_infoItems, &BoosterCardInfoItem::AttributeType, type)) {
            (*row)->UpdateView(attribute, next);
            (*row)->GetNode().SetAsLastSibling();
        } else {
            // A new row joins the list, so a later card with the same attribute finds it.
            _infoItems.push_back(&_rowLayout.Instantiate<BoosterCardInfoItem>(*_rows));
            _infoItems.back()->Init(attribute, *_pictures, next);
        }
    }
}

} // namespace zembrolt
