/*
 * Defines which cultures belong to which universe and in what order, and answers membership, last
 * and next from those lists. A new culture therefore has to be entered in its universe's list
 * before the other methods know it. One template finds the successor for cultures, universes and
 * warrior types alike.
 */
#include "battle/types/BattleTypeUtil.h"

#include "core/utils/EnumParserUtil.h"
#include "engine/base/Log.h"

namespace zembrolt {

namespace {

template <class Sequence, class Enum>
Enum GetNext(const Sequence& sequence, Enum current, fmt::format_string<Enum&> lastWarning)
{
    const auto place = std::ranges::find(sequence, current);
    // This test has to come before std::next, which must not advance past the end.
    if (place == sequence.end())
        throw std::invalid_argument(fmt::format("{} next type is not declared!", current));
    if (std::next(place) != sequence.end())
        return *std::next(place);
    Log::Warning(lastWarning, current);
    return current;
}

} // namespace

std::vector<CultureType> BattleTypeUtil::GetUniverseCultureTypes(UniverseType universeType)
{
    using enum CultureType;
    // The order is the campaign's: travel enters at the front and evolving stops at the back. The
    // universes without cultures are named so that walks over all universes get an empty list, and
    // the throw is left to values outside the enum.
    switch (universeType) {
    case UniverseType::UniverseN1:
        return {StoneAge, FarmAge, SpartanAge, Renaissance, ModernAge, SpaceAge};
    case UniverseType::UniverseN2:
        return {NeolithicAge, BronzeAge, SamuraiAge, BritishEmpire, WorldWar, RobotAge};
    case UniverseType::UniverseN3:
    case UniverseType::UniverseN4:
    case UniverseType::UniverseN5:
        return {};
    }
    throw ArgumentOutOfRange("universeType", universeType);
}

UniverseType BattleTypeUtil::GetCultureUniverse(CultureType cultureType)
{
    // Each culture stands in one list, so the first match is the only one: BronzeAge is not found
    // in UniverseN1 and gives UniverseN2.
    for (const UniverseType universe : ParallelUniverses) {
        if (IsUniverseCulture(universe, cultureType))
            return universe;
    }
    throw ArgumentOutOfRange("cultureType", cultureType);
}

bool BattleTypeUtil::IsUniverseCulture(UniverseType universeType, CultureType cultureType)
{
    return std::ranges::count(GetUniverseCultureTypes(universeType), cultureType) > 0;
}

bool BattleTypeUtil::IsUniverseLastCulture(UniverseType universeType, CultureType currentType)
{
    const std::vector<CultureType> cultures = GetUniverseCultureTypes(universeType);
    // Calling back() on an empty vector is undefined, hence the first test. A universe without
    // cultures has no last one and gives false.
    return !cultures.empty() && cultures.back() == currentType;
}

std::vector<std::tuple<UniverseType, CultureType, WarriorType>> BattleTypeUtil::GetWarriorKinds()
{
    // Two universes of six cultures with three warriors each make 36 kinds; the empty universes
    // add none.
    std::vector<std::tuple<UniverseType, CultureType, WarriorType>> kinds;
    for (const UniverseType universe : ParallelUniverses) {
        for (const CultureType culture : GetUniverseCultureTypes(universe)) {
            for (const WarriorType warrior : WarriorTypes)
                kinds.emplace_back(universe, culture, warrior);
        }
    }
    return kinds;
}

CultureType BattleTypeUtil::GetNextCultureType(UniverseType universeType, CultureType currentType)
{
    // The temporary list lives until the call ends, and the result is returned by value, so
    // nothing refers to it afterwards.
    return GetNext(GetUniverseCultureTypes(universeType), currentType, "{} is the last culture type of this universe");
}

UniverseType BattleTypeUtil::GetNextUniverse(UniverseType universeType)
{
    return GetNext(ParallelUniverses, universeType, "{} is the last universe!");
}

WarriorType BattleTypeUtil::GetNextWarriorType(WarriorType warriorType)
{
    return GetNext(WarriorTypes, warriorType, "{} is the last warriorType!");
}

WarriorType BattleTypeUtil::Parse(std::string_view data)
{
    return EnumParserUtil::Parse<WarriorType>(data);
}

} // namespace zembrolt
