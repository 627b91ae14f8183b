#pragma once

#include "battle/warriors/WarriorsFactory.h"

namespace zembrolt {

/// Keeps the live units of each side, in the order in which they came, and tells them all when one comes or goes.
class WarriorGenerator {
public:
    WarriorGenerator(WarriorsFactory& factory, ICustomSoundManager& soundManager,
                     const IEnemyBattleManager& enemyBattleManager,
                     const WarriorsVisualDataContainer& visualDataContainer);
    WarriorGenerator(const WarriorGenerator&) = delete;
    WarriorGenerator& operator=(const WarriorGenerator&) = delete;

    /// Takes the unit from the generator's own factory unless another is given.
    void GenerateUnit(const WarriorUnitData& unitData, const WarriorElementData& elementData, WarriorOrders orders,
                      WarriorQueries queries, WarriorsFactory* factory = nullptr);
    void ReturnUnit(Warrior& warrior);

    const std::vector<Warrior*>& AllieWarriors() const { return _allieWarriors; }
    const std::vector<Warrior*>& EnemyWarriors() const { return _enemyWarriors; }
    const std::vector<Warrior*>& Side(bool isAllie) const { return isAllie ? _allieWarriors : _enemyWarriors; }

private:
    std::vector<Warrior*>& SideOf(const Warrior& warrior);

    WarriorsFactory& _factory;
    SafeAction<Warrior&> _onWarriorGenerate;
    SafeAction<Warrior&> _onWarriorReturn;
    const WarriorServices _services;
    std::vector<Warrior*> _allieWarriors;
    std::vector<Warrior*> _enemyWarriors;
};

} // namespace zembrolt
