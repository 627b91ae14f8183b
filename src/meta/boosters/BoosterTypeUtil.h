#pragma once

#include "battle/types/BattleTypes.h"
#include "core/rewards/BoosterTypes.h"

#include <vector>

namespace zembrolt {

/// Which cards feed which attribute. A card counts only through the multiplier that its levels give for it. Asking
/// about an attribute in the wrong one of the two ways throws ArgumentOutOfRange.
class BoosterTypeUtil {
public:
    static constexpr auto BoosterCards = EnumMembers<BoosterCardName>();

    static BoosterCardName GetRandomBoosterCardName() { return DrawBoosterCardName(); }

    /// For health, attack and speed, which each warrior type has a card for.
    static std::vector<BoosterCardName> GetWarriorBoostCards(WarriorType warriorType,
                                                             BoostedAttributeType attributeType);
    /// For the other attributes.
    static std::vector<BoosterCardName> GetBoostCards(BoostedAttributeType attributeType);

    /// Nothing for a card that belongs to no one warrior type.
    static std::optional<WarriorType> GetBoosterWarriorType(BoosterCardName boosterCardName);
};

} // namespace zembrolt
