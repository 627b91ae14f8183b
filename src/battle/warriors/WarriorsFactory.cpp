#include "battle/warriors/WarriorsFactory.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(WarriorsFactory);

void WarriorsFactory::Init()
{
    // Units take their place under this node for their place in the world.
    GetNode().SetWorldPosition({0, 0});
    ObjectPool::Init(&GetNode());
}

Warrior& WarriorsFactory::GetUnit(const WarriorUnitData& unitData, const WarriorElementData& elementData,
                                  WarriorOrders orders, WarriorQueries queries, const WarriorServices& services)
{
    Warrior& unit = Get();
    unit.Init(unitData, elementData, std::move(orders), std::move(queries), services);
    return unit;
}

void WarriorsFactory::ReturnUnit(Warrior* unit)
{
    if (!unit)
        return;
    unit->OnReturnUnit();
    ReturnObject(*unit);
}

} // namespace zembrolt
