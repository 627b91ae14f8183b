#pragma once

#include "engine/scene/Layout.h"
#include "meta/boosters/PlayerBoostData.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class ICurrenciesDataManager;
class PlayerBoostDataManager;
class PlayerBoosterCard;
class ScrollView;
class SelectedBoosterCardItem;
struct PlayerBoosterAssetsDataContainer;

struct PlayerBoostPopupData : BasePopupData {
    ISoundManager& SoundManager;
    ICurrenciesDataManager& CurrenciesDataManager;
    zembrolt::PlayerBoostDataManager& PlayerBoostDataManager;
    const PlayerBoosterAssetsDataContainer& BoosterAssetsDataContainer;
    const PlayerBoosterServerDataContainer& BoosterServerDataContainer;
};

/// The player's booster collection, highest rarity first, and the panel in which the selected card is levelled up.
///
///     "card"   the layout of one card in the grid
class PlayerBoostPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;
    void Dispose() override;

private:
    void StartUp() override;

    void SetBoosterCards();
    PlayerBoosterCard& GetCardView(IBoosterItemData& boosterItemData);
    void SortBoosterCardsByType();
    void UpdateSelectedCard(IBoosterItemData& boosterItemData);

    std::shared_ptr<const PlayerBoostPopupData> _data;
    Button* _closeButton = nullptr;
    ScrollView* _cardsView = nullptr;
    SelectedBoosterCardItem* _selectedCardItem = nullptr;
    Layout _cardLayout;
    std::vector<PlayerBoosterCard*> _cards;
    UpdatingValue<IBoosterItemData*> _selectedCard;
};

} // namespace zembrolt
