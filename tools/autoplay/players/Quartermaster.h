#pragma once

#include "players/Chronicle.h"
#include "players/Eyes.h"
#include "players/Hands.h"

namespace zembrolt {

/// Spends a player's coins between battles. It buys warriors and energy in whatever order it fancies, adds to the
/// castle after a defeat, and once the warriors are fully upgraded saves for the next era for as long as it wins.
class Quartermaster {
public:
    /// The squad is kept to the newest warrior of each of these types.
    Quartermaster(Hands& hands, std::vector<WarriorType> squadTypes) : _hands(hands), _squadTypes(std::move(squadTypes))
    {
    }

    /// In the army's popup.
    Purchases Upgrade(bool isAfterWin);
    /// As the army's popup last showed it.
    bool IsArmyComplete() const { return _isArmyComplete; }
    bool IsEnergyComplete() const { return _isEnergyComplete; }

    /// In the eras' popup: evolves or travels, if it can.
    bool MoveOn();

private:
    bool BuyWarriorStep();
    bool Buy(std::string_view buttonName, std::string_view priceName);
    void MusterSquad();

    Hands& _hands;
    std::vector<WarriorType> _squadTypes;
    bool _isArmyComplete = false;
    bool _isEnergyComplete = false;
};

} // namespace zembrolt
