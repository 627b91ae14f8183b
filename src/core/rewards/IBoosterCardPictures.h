#pragma once

#include "core/rewards/BoosterTypes.h"
#include "engine/render/Sprite.h"

namespace zembrolt {

/// The face of each booster card, for whatever shows cards without knowing what they do.
class IBoosterCardPictures {
public:
    virtual ~IBoosterCardPictures() = default;

    virtual Sprite GetCardSprite(BoosterCardName cardName, BoosterCardType cardType) const = 0;
};

} // namespace zembrolt
