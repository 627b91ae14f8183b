/*
 * Builds the text keys for universes, cultures and warriors by putting the enum's string value, or
 * for an era's description the enum itself, into a fixed pattern.
 */
#include "battle/resources/NameTerms.h"

namespace zembrolt {

std::string NameTerm(UniverseType universeType)
{
    return fmt::format("Regular/UniverseType_{}", StringValueEnum::GetStringValue(universeType).value());
}

std::string NameTerm(CultureType cultureType)
{
    return fmt::format("Regular/CultureType_{}", StringValueEnum::GetStringValue(cultureType).value());
}

std::string NameTerm(WarriorType warriorType)
{
    return fmt::format("Regular/WarriorType_{}", StringValueEnum::GetStringValue(warriorType).value());
}

// Formats the enum directly and not through GetStringValue, so this key and NameTerm's may spell
// the same culture differently.
std::string AgeInfoTerm(CultureType cultureType)
{
    return fmt::format("AgeInfo/{}_Info", cultureType);
}

} // namespace zembrolt
