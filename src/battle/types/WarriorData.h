#pragma once

// The records that describe a warrior. They are plain values, the same in the tables, in a save and in play.

#include "battle/types/BattleTypes.h"
#include "engine/base/Records.h"

namespace zembrolt {

/// Who a unit is.
struct WarriorUnitData {
    zembrolt::UniverseType UniverseType{};
    zembrolt::CultureType CultureType{};
    zembrolt::WarriorType WarriorType{};
    /// True for the player's units.
    bool IsAllie = false;

    std::string ToString() const;
    bool operator==(const WarriorUnitData&) const = default;
};
/// The warrior type is stored as "WarriorUnitType".
void ReadJson(const JsonValue& json, WarriorUnitData& unit);
void WriteJson(JsonWriter& writer, const WarriorUnitData& unit);

/// How a kind of warrior fights. Distances are in world units.
struct PersonalAttributesData {
    float Health = 0;
    /// Armour, which is used up before health.
    float Defence = 0;
    float AttackDamage = 0;
    float Speed = 0;
    float AttackRange = 0;
    /// The square of the distance to which a blow splashes; 0 for none.
    float ImpactRadius = 0;

    void Upgrade(float health, float defence, float damage);
    /// Whether a unit can be made of it: alive, able to move and reach, with no defence or damage below 0.
    bool IsSound() const;
    std::string ToString() const;
    bool operator==(const PersonalAttributesData&) const = default;
};
/// The attack damage is stored as "Damage".
void ReadJson(const JsonValue& json, PersonalAttributesData& attributes);
void WriteJson(JsonWriter& writer, const PersonalAttributesData& attributes);

/// What a kind of warrior costs and earns.
struct WarriorsMarketData {
    /// Never paid itself: its difference from the next culture's sets the price of an upgrade.
    float UnlockCost = 0;
    /// The coins and the experience for each enemy that it kills.
    float KillRewardCost = 0;
    float ProgressXp = 0;
    int EnergyCost = 0;

    std::string ToString() const;
    bool operator==(const WarriorsMarketData&) const = default;
};
BOOST_DESCRIBE_STRUCT(WarriorsMarketData, (), (UnlockCost, KillRewardCost, ProgressXp, EnergyCost))

struct WarriorElementData {
    PersonalAttributesData AttributesData;
    zembrolt::WarriorsMarketData WarriorsMarketData;

    /// Sound attributes, and no cost or reward below 0.
    bool IsSound() const;
    std::string ToString() const;
    bool operator==(const WarriorElementData&) const = default;
};
BOOST_DESCRIBE_STRUCT(WarriorElementData, (), (AttributesData, WarriorsMarketData))
/// In a save the figures stand or fall together: if one of them does not read, none is taken, and the record that holds
/// them can rebuild them all.
void ReadJson(const JsonValue& json, WarriorElementData& data);

/// One row of the warrior table, or of the player's upgraded warriors.
struct BattlefieldWarriorsDataArray {
    zembrolt::CultureType CultureType{};
    zembrolt::WarriorType WarriorType{};
    zembrolt::WarriorElementData WarriorElementData;
};
BOOST_DESCRIBE_STRUCT(BattlefieldWarriorsDataArray, (), (CultureType, WarriorType, WarriorElementData))

/// So many enemies of one kind, in a wave.
struct WarriorCountingServerData {
    zembrolt::CultureType CultureType{};
    zembrolt::WarriorType WarriorType{};
    int Count = 0;

    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(WarriorCountingServerData, (), (CultureType, WarriorType, Count))

using IWarriorUnitData = const WarriorUnitData;
using IPersonalAttributesData = const PersonalAttributesData;
using IWarriorsMarketData = const WarriorsMarketData;
using IWarriorElementData = const WarriorElementData;
using IBattlefieldWarriorsDataArray = const BattlefieldWarriorsDataArray;
using IWarriorCountingServerData = const WarriorCountingServerData;

} // namespace zembrolt
