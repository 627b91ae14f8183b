#pragma once

#include "core/rewards/RewardTypes.h"
#include "engine/base/Records.h"
#include "engine/render/Sprite.h"

namespace zembrolt {

struct RewardElementVisualData {
    zembrolt::RewardElementType RewardElementType{};
    Sprite ElementView;
};
BOOST_DESCRIBE_STRUCT(RewardElementVisualData, (), (RewardElementType, ElementView))

/// The picture of each kind of element, from assets/data/reward_element_visuals.json.
struct RewardElementsVisualDataContainer {
    std::vector<RewardElementVisualData> Elements;

    static RewardElementsVisualDataContainer Load();
    /// Fails unless every element that is displayed has a picture.
    static RewardElementsVisualDataContainer Read(const JsonValue& json);

    /// No sprite if there is no row.
    Sprite GetView(RewardElementType elementType) const;
};
BOOST_DESCRIBE_STRUCT(RewardElementsVisualDataContainer, (), (Elements))

} // namespace zembrolt
