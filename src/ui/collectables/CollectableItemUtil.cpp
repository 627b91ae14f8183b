/*
 * Decides how many icons an amount is worth and which kind of icon, if any, a currency or reward
 * element flies as.
 */
#include "ui/collectables/CollectableItemUtil.h"

namespace zembrolt {

int CollectableItemUtil::GetCollectableParticlesCount(int amount)
{
    // The upper bounds are inclusive: 20 gives 5 and 21 gives 7, 100 gives 10 and 101 gives 15.
    // Zero and negative amounts also give 5, so the result is never 0.
    if (amount <= 20)
        return 5;
    if (amount <= 50)
        return 7;
    return amount <= 100 ? 10 : 15;
}

CollectableItemType CollectableItemUtil::GetCollectableItemType(CurrencyType currencyType)
{
    switch (currencyType) {
    case CurrencyType::HardCurrency:
        return CollectableItemType::Diamond;
    case CurrencyType::SoftCurrency:
        return CollectableItemType::Coin;
    }
    return CollectableItemType::None;
}

CollectableItemType CollectableItemUtil::GetCollectableItemType(RewardElementType elementType)
{
    // The three chests share one kind and so one target. There is no default case, which lets a
    // compiler that checks enum switches point out a new element type.
    switch (elementType) {
    case RewardElementType::SilverChest:
    case RewardElementType::GoldChest:
    case RewardElementType::EpicChest:
        return CollectableItemType::Chests;
    case RewardElementType::InvasionTicket:
        return CollectableItemType::InvasionTicket;
    case RewardElementType::Game2xSpeed:
        return CollectableItemType::GameSpeed2x;
    case RewardElementType::Premium:
        return CollectableItemType::Premium;
    case RewardElementType::None:
        break;
    }
    return CollectableItemType::None;
}

} // namespace zembrolt
