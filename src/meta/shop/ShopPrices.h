#pragma once

// What the shop charges, in diamonds. The buttons and the till both ask here.

#include "core/rewards/BoosterTypes.h"
#include "core/rewards/RewardTypes.h"
#include "core/rewards/ShopTypes.h"

namespace zembrolt {

struct PlayerBoosterServerDataContainer;
struct RewardElementsServerDataContainer;

/// Nothing for a free deal.
std::optional<int> GetDealPrice(const RewardElementsServerDataContainer& prices, RewardElementType elementType,
                                DealPresentationType presentationType);
int GetBoosterCardPrice(const PlayerBoosterServerDataContainer& prices, BoosterCardType cardType);

} // namespace zembrolt
