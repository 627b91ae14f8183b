#pragma once

#include "core/rewards/RewardData.h"
#include "engine/scene/Node.h"

namespace zembrolt {

class Image;
class Text;
struct CurrenciesVisualDataContainer;
struct PlayerBoosterAssetsDataContainer;
struct RewardElementsVisualDataContainer;

/// The picture and the amount of one entry of a reward.
class RewardClaimPopupItem final : public Component {
public:
    /// How many of these views a reward takes.
    static std::size_t CountEntries(const RewardBaseData& reward);

    /// An info item tells what may be found, so it keeps a card's name to itself.
    void Set(std::size_t index, const RewardBaseData& reward, const PlayerBoosterAssetsDataContainer& boosterPictures,
             const CurrenciesVisualDataContainer& currencyPictures,
             const RewardElementsVisualDataContainer& elementPictures, bool isInfoItem);

    void Load(const JsonValue& properties) override;

private:
    void SetCard(IBoosterCardCountingData& card, const PlayerBoosterAssetsDataContainer& pictures, bool isInfoItem);

    Image* _image = nullptr;
    Image* _emblemImage = nullptr;
    Text* _countText = nullptr;
};

} // namespace zembrolt
