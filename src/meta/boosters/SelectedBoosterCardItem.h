#pragma once

#include "engine/scene/Layout.h"
#include "meta/boosters/PlayerBoostData.h"

namespace zembrolt {

class BoosterCardInfoItem;
class Button;
class ISoundManager;
class Image;
class PlayerBoostDataManager;
class Text;
struct PlayerBoosterAssetsDataContainer;

/// Everything about the selected card, and the button that spends its copies on the next level, if there is one.
///
///     "row"   the layout of one attribute's row
class SelectedBoosterCardItem final : public Component {
public:
    /// Draws nothing until the selection is next set.
    void Init(ISoundManager& soundManager, PlayerBoostDataManager& playerBoostDataManager,
              const PlayerBoosterAssetsDataContainer& boosterAssetsDataContainer,
              const PlayerBoosterServerDataContainer& boosterServerData,
              IUpdatingValue<IBoosterItemData*>& selectedBoosterCard);
    void Dispose() { _selectionListener.Reset(); }

    void Load(const JsonValue& properties) override;

private:
    void UpgradeCard();
    void UpdateView();
    void SetCardInfoItem(IBoosterItemData& card);

    Button* _upgradeButton = nullptr;
    /// Stands in the place of the button at the last level.
    Node* _maxLevelText = nullptr;
    Image* _cardImage = nullptr;
    Text* _typeText = nullptr;
    Text* _levelText = nullptr;
    Text* _infoText = nullptr;
    Text* _collectedText = nullptr;
    Image* _progressImage = nullptr;
    Node* _rows = nullptr;
    Layout _rowLayout;
    std::vector<BoosterCardInfoItem*> _infoItems;

    PlayerBoostDataManager* _playerBoostDataManager = nullptr;
    const PlayerBoosterAssetsDataContainer* _pictures = nullptr;
    const PlayerBoosterServerDataContainer* _levels = nullptr;
    IUpdatingValue<IBoosterItemData*>* _selectedCard = nullptr;
    Tie _selectionListener;
};

} // namespace zembrolt
