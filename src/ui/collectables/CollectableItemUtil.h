#pragma once

#include "core/currency/CurrencyType.h"
#include "core/rewards/BoosterTypes.h"
#include "core/rewards/RewardTypes.h"

namespace zembrolt {

/// What can fly to the HUD. Each kind but None has a target there.
BOOST_DEFINE_ENUM_CLASS(CollectableItemType, None, Coin, Diamond, BoosterCard, Chests, InvasionTicket, GameSpeed2x,
                        Premium)

class CollectableItemUtil {
public:
    /// How many icons stand for an amount of a currency.
    static int GetCollectableParticlesCount(int amount);

    // Each gives None for a value that does not fly.

    static CollectableItemType GetCollectableItemType(CurrencyType currencyType);
    static CollectableItemType GetCollectableItemType(RewardElementType elementType);
    static CollectableItemType GetCollectableItemType(BoosterCardType) { return CollectableItemType::BoosterCard; }
};

} // namespace zembrolt
