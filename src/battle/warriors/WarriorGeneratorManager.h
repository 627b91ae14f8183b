#pragma once

#include "battle/warriors/WarriorGenerator.h"

namespace zembrolt {

class IBattleResourcesManager;
class IPlayerBoostManager;
struct BattlefieldWarriorsDataContainer;

/// Decides how strong a new unit is, and answers the units' questions about who stands where.
class WarriorGeneratorManager {
public:
    WarriorGeneratorManager(WarriorGenerator& warriorGenerator, IBattleResourcesManager& battleResourcesManager,
                            const BattlefieldWarriorsDataContainer& battlefieldWarriorsDataContainer,
                            const IPlayerBoostManager& playerBoostManager);
    WarriorGeneratorManager(const WarriorGeneratorManager&) = delete;
    WarriorGeneratorManager& operator=(const WarriorGeneratorManager&) = delete;

    void GenerateUnit(const WarriorUnitData& data, WarriorOrders orders);
    /// The player's units first.
    void ReturnAllUnits();

    /// The player's upgraded figures for that kind, or else the table's, with the boosters applied. An enemy of a
    /// kind that the player owns has the upgrades too.
    WarriorElementData GetBoostedWarriorData(const WarriorUnitData& data) const;
    /// At any distance. Of two equally near, the one that came first.
    Warrior* FindNearestOpponent(const Warrior& warrior) const;
    /// The unit and those of its own side whose squared distance from it is less than the figure.
    std::vector<Warrior*> FindOpponentsByRadius(const Warrior& warrior, float impactRadius) const;

private:
    WarriorGenerator& _warriorGenerator;
    IBattleResourcesManager& _battleResourcesManager;
    const BattlefieldWarriorsDataContainer& _battlefieldWarriorsDataContainer;
    const IPlayerBoostManager& _playerBoostManager;
};

} // namespace zembrolt
