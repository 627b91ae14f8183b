/*
 * Answers which cards feed an attribute and which warrior type a card belongs to. One compile-time
 * table serves both directions for the per-warrior cards, so the two answers cannot disagree,
 * while the attributes shared by all warriors are listed in a switch. PlayerBoostDataManager adds
 * up the multipliers of the returned cards into one.
 */
#include "meta/boosters/BoosterTypeUtil.h"

#include "core/utils/FindRow.h"
#include "engine/base/Errors.h"

namespace zembrolt {

namespace {

using enum BoosterCardName;

struct WarriorCards {
    WarriorType Warrior;
    BoosterCardName Health;
    BoosterCardName Attack;
    BoosterCardName Speed;
};

// A warrior type without a row here makes GetWarriorBoostCards throw, and GetBoosterWarriorType
// finds no owner for its cards.
constexpr std::array CardsByWarrior{
    WarriorCards{WarriorType::Swordsman, HealthSwordsman, AttackSwordsman, SpeedSwordsman},
    WarriorCards{WarriorType::Archer, HealthArcher, AttackArcher, SpeedArcher},
    WarriorCards{WarriorType::Guardian, HealthGuardian, AttackGuardian, SpeedGuardian},
};

} // namespace

std::vector<BoosterCardName> BoosterTypeUtil::GetWarriorBoostCards(WarriorType warriorType,
                                                                   BoostedAttributeType attributeType)
{
    const WarriorCards* const cards = FindRow(CardsByWarrior, &WarriorCards::Warrior, warriorType);
    if (!cards)
        throw ArgumentOutOfRange("warriorType", warriorType);
    switch (attributeType) {
    case BoostedAttributeType::Health:
        return {cards->Health};
    case BoostedAttributeType::Attack:
        return {cards->Attack};
    case BoostedAttributeType::Speed:
        return {cards->Speed};
    default:
        throw ArgumentOutOfRange("attributeType", attributeType);
    }
}

std::vector<BoosterCardName> BoosterTypeUtil::GetBoostCards(BoostedAttributeType attributeType)
{
    switch (attributeType) {
    case BoostedAttributeType::Defence:
        return {DefenceAll};
    case BoostedAttributeType::CoinPerKill:
        // A listed card that lacks this attribute adds nothing, since its multiplier counts as 1.
        // With CoinPerKill at 1.2, AttackArcher at 1.1 and the others at 1, the total is 1 + 0.2 +
        // 0.1 = 1.3.
        return {CoinPerKill, AttackSwordsman, AttackArcher, AttackGuardian, DefenceAll};
    case BoostedAttributeType::XpPerKill:
        return {XpPerKill, HealthSwordsman, HealthArcher, HealthGuardian};
    case BoostedAttributeType::EnergyPerSecond:
        return {EnergyPerSecond, SpeedSwordsman, SpeedArcher, SpeedGuardian};
    case BoostedAttributeType::CastleHealth:
        return {CastleHealth};
    case BoostedAttributeType::EnergyMaxLimitation:
        return {EnergyMaxLimitation};
    default:
        throw ArgumentOutOfRange("attributeType", attributeType);
    }
}

std::optional<WarriorType> BoosterTypeUtil::GetBoosterWarriorType(BoosterCardName boosterCardName)
{
    // A value without an enum name is rejected first, so an empty result means a named card
    // outside the table, such as DefenceAll.
    if (EnumName(boosterCardName).empty())
        throw ArgumentOutOfRange("boosterCardName", boosterCardName);
    for (const WarriorCards& cards : CardsByWarrior) {
        if (boosterCardName == cards.Health || boosterCardName == cards.Attack || boosterCardName == cards.Speed)
            return cards.Warrior;
    }
    return std::nullopt;
}

} // namespace zembrolt
