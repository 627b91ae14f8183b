#pragma once

#include "battle/types/BattleTypes.h"
#include "core/currency/CurrencyType.h"
#include "core/rewards/BoosterTypes.h"
#include "core/rewards/RewardTypes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zembrolt {

struct GameManagers;

/// What the player can see of a game, part by part, read from its managers. A part's name is a phrase such as
/// "warrior SpartanAge Archer stage" that begins with the name of the part it belongs to, if any, so that one name can
/// stand for a part and everything in it:
///
///     balance T                   each currency
///     level, experience, era
///     warrior C W                 each unlocked warrior, with its "stage", its "price" and its "figures"
///     squad C W                   each member of the squad
///     energy rate, energy limit, castle
///     card N R                    each card owned, with its "level", copies and multipliers
///     enemy strength
///     lesson S, skip offer        each lesson taken, and whether the offer to skip them was made
///     chests T, chest slot, tickets
///     deal T                      each of today's deals, "claimed" or "open"
///     double speed, premium
///     battle number, battle difficulty, battle streak
///     settings music, settings sounds, settings vibration, settings language
struct PlayerView {
    std::map<std::string, std::string> Parts;
    /// Each value that no play can lead to, such as a negative balance or a squad of seven.
    std::vector<std::string> Impossible;

    /// Empty for a part that is not there.
    std::string operator[](const std::string& part) const;
};

PlayerView SeePlayer(const GameManagers& game);

std::string BalancePart(CurrencyType type);
std::string WarriorPart(CultureType culture, WarriorType type);
std::string SquadPart(CultureType culture, WarriorType type);
std::string CardPart(BoosterCardName name, BoosterCardType rarity);
std::string LessonPart(std::string_view step);
std::string ChestsPart(RewardElementType type);
std::string DealPart(RewardElementType type);

/// A part and the name of a part that holds it or is it.
bool IsWithin(std::string_view part, std::string_view whole);

/// Each part whose value differs between the two, unless `mayChange` allows it, as "level 8 became 0".
std::vector<std::string> CompareViews(
    const PlayerView& before, const PlayerView& after,
    const std::function<bool(const std::string& part, const std::string& before, const std::string& after)>& mayChange);

} // namespace zembrolt
