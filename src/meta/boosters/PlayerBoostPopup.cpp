/*
 * Fills the collection popup with one view per owned card and keeps the selection in step between
 * the grid and the detail panel. StartUp fetches the popup data, hands the panel the observable
 * selection and then builds the grid. From there a card view reports back through
 * UpdateSelectedCard. Views and cards are matched by address, which works because owned cards
 * never move.
 */
#include "meta/boosters/PlayerBoostPopup.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/LayoutGroup.h"
#include "engine/toolkit/ScrollView.h"
#include "meta/boosters/PlayerBoostDataManager.h"
#include "meta/boosters/PlayerBoosterCard.h"
#include "meta/boosters/SelectedBoosterCardItem.h"
#include "ui/sound/ISoundManager.h"

#include <algorithm>

namespace zembrolt {

ZEMBROLT_COMPONENT(PlayerBoostPopup);

void PlayerBoostPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({"card"});
    _cardLayout = properties.Get<Layout>("card");
    _closeButton = Require<Button>("closeButton");
    _cardsView = Require<ScrollView>("cardsView");
    _selectedCardItem = Require<SelectedBoosterCardItem>("selectedCardItem");
}

void PlayerBoostPopup::StartUp()
{
    Popup::StartUp();
    _data = GetPopupData<PlayerBoostPopupData>();
    _selectedCardItem->Init(_data->SoundManager, _data->PlayerBoostDataManager, _data->BoosterAssetsDataContainer,
                            _data->BoosterServerDataContainer, _selectedCard);
    _closeButton->SetOnClick(*this, [this] { CloseWithSound(); });
    SetBoosterCards();
}

void PlayerBoostPopup::Dispose()
{
    Popup::Dispose();
    _selectedCardItem->Dispose();
}

void PlayerBoostPopup::SetBoosterCards()
{
    const auto& items = _data->PlayerBoostDataManager.Data().BoosterItemsData;
    // Without cards the panel is hidden and nothing gets selected, so items.front() below is
    // reached only when a card exists.
    _selectedCardItem->SetActive(!items.empty());
    if (items.empty())
        return;

    for (IBoosterItemData& item : items) {
        // Init has to follow at once, because the search in GetCardView for the next card reads
        // ItemData of each view made so far.
        GetCardView(item).Init(_data->SoundManager, item, _data->BoosterAssetsDataContainer,
                               Guard(std::bind_front(&PlayerBoostPopup::UpdateSelectedCard, this)));
    }
    SortBoosterCardsByType();
    RebuildLayout(_cardsView->Content());
    _cardsView->ScrollToStart();
    // The card granted first is selected, which need not be the first one in the sorted grid.
    UpdateSelectedCard(items.front());
}

PlayerBoosterCard& PlayerBoostPopup::GetCardView(IBoosterItemData& boosterItemData)
{
    for (PlayerBoosterCard* const card : _cards) {
        if (&card->ItemData() == &boosterItemData)
            return *card;
    }
    return *_cards.emplace_back(&_cardLayout.Instantiate<PlayerBoosterCard>(_cardsView->Content()));
}

void PlayerBoostPopup::SortBoosterCardsByType()
{
    // Higher rarities come first, and the stable sort keeps views of equal rarity in their
    // previous order.
    std::ranges::stable_sort(_cards, std::greater(), [](const auto* card) { return card->ItemData().BoosterCardType; });
    // Moving each view to the end in turn leaves the nodes in the order of _cards: for A, B, C the
    // last move puts C behind B.
    for (const PlayerBoosterCard* const card : _cards)
        card->GetNode().SetAsLastSibling();
}

void PlayerBoostPopup::UpdateSelectedCard(IBoosterItemData& boosterItemData)
{
    for (PlayerBoosterCard* const card : _cards)
        card->SetSelected(&card->ItemData() == &boosterItemData);
    // The grid marks are already updated when the new selection is published.
    _selectedCard.SetValue(&boosterItemData);
}

} // namespace zembrolt
