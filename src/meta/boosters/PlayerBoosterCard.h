/*
 * Declares a grid card that points at its booster data without owning it. Load and then Init must
 * run before the accessors are used.
 */
#pragma once

#include "engine/scene/Node.h"
#include "meta/boosters/PlayerBoostData.h"

namespace zembrolt {

class Button;
class ISoundManager;
class Image;
struct PlayerBoosterAssetsDataContainer;

/// One owned card in the collection's grid.
class PlayerBoosterCard final : public Component {
public:
    void Init(ISoundManager& soundManager, IBoosterItemData& boosterItemData,
              const PlayerBoosterAssetsDataContainer& boosterAssetsDataContainer,
              std::function<void(IBoosterItemData&)> updateSelectedCard);

    // Dereferences a pointer that is null until Init. The item must outlive the card's use of it,
    // taps included.
    IBoosterItemData& ItemData() const { return *_boosterItemData; }
    void SetSelected(bool isSelected) { _selectedFrame->SetActive(isSelected); }

    void Load(const JsonValue& properties) override;

private:
    void SetView(const PlayerBoosterAssetsDataContainer& pictures);

    Image* _image = nullptr;
    Image* _emblemImage = nullptr;
    Button* _innerButton = nullptr;
    Node* _selectedFrame = nullptr;
    IBoosterItemData* _boosterItemData = nullptr;
};

} // namespace zembrolt
