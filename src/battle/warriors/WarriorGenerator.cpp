/*
 * Puts units on the field and takes them off, keeping a list for each side and announcing both
 * events.
 */
#include "battle/warriors/WarriorGenerator.h"

namespace zembrolt {

// The services refer to this object's own events and capture its address, and units keep a pointer
// to them, so the generator must stay in place while units are out.
WarriorGenerator::WarriorGenerator(WarriorsFactory& factory, ICustomSoundManager& soundManager,
                                   const IEnemyBattleManager& enemyBattleManager,
                                   const WarriorsVisualDataContainer& visualDataContainer)
    : _factory(factory), _services{.SoundManager = soundManager,
                                   .EnemyBattleManager = enemyBattleManager,
                                   .VisualDataContainer = visualDataContainer,
                                   .ReturnUnit = [this](Warrior& warrior) { ReturnUnit(warrior); },
                                   .OnWarriorGenerate = _onWarriorGenerate,
                                   .OnWarriorReturn = _onWarriorReturn}
{
}

void WarriorGenerator::GenerateUnit(const WarriorUnitData& unitData, const WarriorElementData& elementData,
                                    WarriorOrders orders, WarriorQueries queries, WarriorsFactory* factory)
{
    WarriorsFactory& source = factory ? *factory : _factory;
    Warrior& warrior = source.GetUnit(unitData, elementData, std::move(orders), std::move(queries), _services);
    // Listed before the event, so listeners already find the newcomer on its side.
    SideOf(warrior).push_back(&warrior);
    _onWarriorGenerate.Invoke(warrior);
}

void WarriorGenerator::ReturnUnit(Warrior& warrior)
{
    _factory.ReturnUnit(&warrior);
    // The side is still readable, since a returned unit keeps its unit data. Erasing before the
    // event keeps it out of the lists that listeners may search.
    std::erase(SideOf(warrior), &warrior);
    _onWarriorReturn.Invoke(warrior);
}

std::vector<Warrior*>& WarriorGenerator::SideOf(const Warrior& warrior)
{
    return warrior.WarriorUnitData().IsAllie ? _allieWarriors : _enemyWarriors;
}

} // namespace zembrolt
