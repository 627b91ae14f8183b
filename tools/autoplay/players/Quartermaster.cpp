/*
 * Turns the roster and prices on the screen into purchases. Upgrade buys until neither a warrior
 * step nor energy can be had, then musters the squad and stores two flags that outlast the popup,
 * so that a player can ask later whether the army is complete. NextToUpgrade decides which warrior
 * gets the coins, and its empty answer is what completes the army and starts the saving. MoveOn
 * belongs to the eras' popup and shares no state with the rest.
 */
#include "players/Quartermaster.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr int AllStars = 3;
constexpr std::string_view SquadStrip = "selectedWarriorsContainer";

/// Of each type that is unlocked.
std::vector<SeenWarrior> NewestWarriors()
{
    // A later entry replaces an earlier one of its type, so this relies on the roster listing
    // older warriors before newer ones.
    std::vector<SeenWarrior> newest;
    for (const SeenWarrior& warrior : Eyes::Roster()) {
        std::erase_if(newest, [&](const SeenWarrior& older) { return older.Type == warrior.Type; });
        newest.push_back(warrior);
    }
    return newest;
}

/// The one who is furthest behind, unless all have reached the top of the era.
std::optional<SeenWarrior> NextToUpgrade()
{
    // The pairs compare by era first, so three stars in an older era still rank behind no stars in
    // a newer one. If even the lowest has three stars in the current era, so have all the others.
    // The roster must not be empty, because ranges::min needs at least one element.
    const SeenWarrior last = std::ranges::min(
        NewestWarriors(), {}, [](const SeenWarrior& warrior) { return std::pair(warrior.Culture, warrior.Stars); });
    return last.Culture == Eyes::Era() && last.Stars >= AllStars ? std::nullopt : std::optional(last);
}

bool IsAmong(const SeenWarrior& warrior, const std::vector<SeenWarrior>& others)
{
    return std::ranges::any_of(others, [&](const SeenWarrior& other) { return other.Is(warrior); });
}

} // namespace

Purchases Quartermaster::Upgrade(bool isAfterWin)
{
    const bool isLastEra = Eyes::Era() == EnumMembers<CultureType>().back();
    Purchases bought;
    const auto buyWarriorStep = [&] { return BuyWarriorStep() && ++bought.Warriors; };
    const auto buyEnergy = [&] {
        // Energy is held back only after a win, before the last era and with no warrior left to
        // upgrade.
        const bool isSaving = isAfterWin && !isLastEra && !NextToUpgrade();
        return !isSaving && Buy("energyUpgradeButton", "energyPerSecCost") && ++bought.Energy;
    };

    if (!isAfterWin && Buy("castleUpgradeButton", "castleHealthCost"))
        ++bought.Castle;
    // A coin toss decides which purchase is tried first, and the other is tried if that fails. The
    // loop ends when both fail in the same pass.
    while (_hands.Pick(2) == 0 ? buyWarriorStep() || buyEnergy() : buyEnergy() || buyWarriorStep()) {
    }
    MusterSquad();

    // Asked again after the purchases, which may have finished the last warrior.
    _isArmyComplete = !NextToUpgrade();
    _isEnergyComplete = Eyes::Shows("energyMaxLevelObject");
    return bought;
}

bool Quartermaster::MoveOn()
{
    const std::optional<CultureType> era = Eyes::Era();
    const std::optional<Vec2> way = Eyes::Button("eraCard/upgradeButton");
    const bool isAtEnd = Eyes::Shows("eraCard/travelButton") && !Eyes::Shows("eraCard/upgradeButton");
    // An upgrade button that is visible but takes no taps means that the next era can't be had
    // yet. Travel counts only when no upgrade button is shown at all.
    if (!way && !isAtEnd)
        return false;
    _hands.Tap(way ? "eraCard/upgradeButton" : "eraCard/travelButton");
    _hands.WaitUntil("the next era", [&] { return Eyes::Era() != era; });
    return true;
}

bool Quartermaster::BuyWarriorStep()
{
    const std::optional<SeenWarrior> warrior = NextToUpgrade();
    if (!warrior)
        return false;
    _hands.Tap(warrior->Pixel.value());
    // The upgrade button applies to the warrior selected by the tap before it. If it takes no
    // taps, nothing was bought, and Upgrade turns to energy.
    return _hands.TryTap("warriorUpgradeButton");
}

// These buttons take a tap whether or not the coins are there.
bool Quartermaster::Buy(std::string_view buttonName, std::string_view priceName)
{
    if (!Eyes::Button(buttonName) || Eyes::Amount(priceName) > Eyes::Amount("softCurrencyButton/counterText"))
        return false;
    _hands.Tap(buttonName);
    // The counter may still have been rolling down from the last purchase.
    return !_hands.TryTap("acceptButton");
}

void Quartermaster::MusterSquad()
{
    std::vector<SeenWarrior> wanted = NewestWarriors();
    std::erase_if(wanted,
                  [&](const SeenWarrior& warrior) { return std::ranges::count(_squadTypes, warrior.Type) == 0; });

    for (const SeenWarrior& warrior : wanted) {
        // The strip is read anew for each warrior, because every addition changes it.
        if (IsAmong(warrior, Eyes::Cards(SquadStrip)))
            continue;
        _hands.Tap(warrior.Pixel.value());
        _hands.Tap("warriorAddButton");
    }
    // From the end, so that the cards still to go stay where they were seen.
    std::vector<SeenWarrior> squad = Eyes::Cards(SquadStrip);
    std::ranges::reverse(squad);
    for (const SeenWarrior& member : squad) {
        if (IsAmong(member, wanted))
            continue;
        _hands.Tap(member.Pixel.value());
        _hands.Tap("warriorRemoveButton");
    }
}

} // namespace zembrolt
