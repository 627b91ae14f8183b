/*
 * Builds the localization terms for booster texts from enum values, so the entries in the text
 * tables must match these patterns exactly.
 */
#pragma once

#include "core/rewards/BoosterTypes.h"

namespace zembrolt {

inline std::string BoosterRarityTerm(BoosterCardType cardType)
{
    return fmt::format("Boosters/BoosterCardType_{}", cardType);
}

inline std::string BoosterNameTerm(BoosterCardName cardName)
{
    return fmt::format("Boosters/BoosterName_{}", cardName);
}

inline std::string BoosterInfoTerm(BoosterCardName cardName, BoosterCardType cardType)
{
    return fmt::format("Boosters/BoosterInfo_{}_{}", cardName, cardType);
}

inline std::string BoostedAttributeTerm(BoostedAttributeType attributeType)
{
    // Uses the attribute's string value, not the enum value itself, so every attribute shown needs
    // one.
    return fmt::format("Boosters/BoostedAttributeType_{}", StringValueEnum::GetStringValue(attributeType).value());
}

} // namespace zembrolt
