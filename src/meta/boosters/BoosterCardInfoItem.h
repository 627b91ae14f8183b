#pragma once

#include "engine/scene/Node.h"
#include "meta/boosters/PlayerBoostData.h"

namespace zembrolt {

class Image;
class Text;
struct PlayerBoosterAssetsDataContainer;

/// The row of one attribute: its multiplier now and at the next level. All cards that boost the attribute share it.
class BoosterCardInfoItem final : public Component {
public:
    // `nextLevelData` is null when the next level does not change the attribute, or there is none.

    void Init(IBoosterAttributeData& attributeData, const PlayerBoosterAssetsDataContainer& boosterAssetsDataContainer,
              const BoosterAttributeDataSafeFormat* nextLevelData);
    void UpdateView(IBoosterAttributeData& attributeData, const BoosterAttributeDataSafeFormat* nextLevelData);

    BoostedAttributeType AttributeType() const { return _attributeType; }

    void Load(const JsonValue& properties) override;

private:
    Image* _icon = nullptr;
    Text* _nameText = nullptr;
    Text* _valueText = nullptr;
    Text* _nextLevelText = nullptr;
    BoostedAttributeType _attributeType{};
};

} // namespace zembrolt
