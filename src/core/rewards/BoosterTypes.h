#pragma once

// Saved records hold these as numbers, so members are only ever added at the end.

#include "core/utils/StringValueEnum.h"
#include "engine/base/Enums.h"

namespace zembrolt {

/// A card is a name in a rarity, and the same name can be owned in several.
BOOST_DEFINE_ENUM_CLASS(BoosterCardName, HealthSwordsman, HealthArcher, HealthGuardian, AttackSwordsman, AttackArcher,
                        AttackGuardian, SpeedSwordsman, SpeedArcher, SpeedGuardian, DefenceAll, CoinPerKill, XpPerKill,
                        EnergyPerSecond, CastleHealth, EnergyMaxLimitation)

/// The rarity.
BOOST_DEFINE_ENUM_CLASS(BoosterCardType, Common, Silver, Gold, Epic)

/// What a card multiplies.
BOOST_DEFINE_ENUM_CLASS(BoostedAttributeType, Health, Attack, Speed, Defence, CoinPerKill, XpPerKill, EnergyPerSecond,
                        CastleHealth, EnergyMaxLimitation)

constexpr auto StringValues(BoostedAttributeType)
{
    using enum BoostedAttributeType;
    return std::to_array<StringValue<BoostedAttributeType>>({
        {Health, "WarriorsHealth"},
        {Attack, "WarriorsAttack"},
        {Speed, "WarriorsSpeed"},
        {Defence, "WarriorsDefence"},
        {CoinPerKill, "CoinPerKill"},
        {XpPerKill, "XpPerKill"},
        {EnergyPerSecond, "EnergyPerSecond"},
        {CastleHealth, "CastleHealth"},
        {EnergyMaxLimitation, "EnergyLimitation"},
    });
}

/// Every name has the same chance.
BoosterCardName DrawBoosterCardName();

} // namespace zembrolt
