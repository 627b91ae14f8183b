#pragma once

// Saved records hold these as numbers, so members are only ever added at the end.

#include "core/utils/StringValueEnum.h"
#include "engine/base/Enums.h"

namespace zembrolt {

/// The eras: six of the first universe, then six of the second.
BOOST_DEFINE_ENUM_CLASS(CultureType, StoneAge, FarmAge, SpartanAge, Renaissance, ModernAge, SpaceAge, NeolithicAge,
                        BronzeAge, SamuraiAge, BritishEmpire, WorldWar, RobotAge)

/// Only the first two hold cultures.
BOOST_DEFINE_ENUM_CLASS(UniverseType, UniverseN1, UniverseN2, UniverseN3, UniverseN4, UniverseN5)

BOOST_DEFINE_ENUM_CLASS(WarriorType, Swordsman, Archer, Guardian)

/// How a unit enters the field: an invader from its side's field point, making for the castle; a protector from its
/// own castle.
BOOST_DEFINE_ENUM_CLASS(BattleType, Invasion, Protection)

/// The tier of an enemy wave.
BOOST_DEFINE_ENUM_CLASS(WaveDifficulty, A, B, C, D, E, F, G, H)

constexpr auto StringValues(CultureType)
{
    return NamesAsStringValues<CultureType>();
}

constexpr auto StringValues(UniverseType)
{
    return NamesAsStringValues<UniverseType>();
}

/// The stems of the animation names.
constexpr auto StringValues(WarriorType)
{
    using enum WarriorType;
    return std::to_array<StringValue<WarriorType>>(
        {{Swordsman, "swordsman"}, {Archer, "archer"}, {Guardian, "guardian"}});
}

constexpr auto StringValues(BattleType)
{
    return NamesAsStringValues<BattleType>();
}

} // namespace zembrolt
