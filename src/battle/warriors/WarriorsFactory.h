#pragma once

#include "battle/warriors/Warrior.h"
#include "core/utils/ObjectPool.h"

namespace zembrolt {

/// The pool of units, which hang under its node. Its layout is Battle/WarriorsFactory, and belongs in the world.
class WarriorsFactory final : public ObjectPool<Warrior> {
public:
    /// Once, at start-up.
    void Init();

    Warrior& GetUnit(const WarriorUnitData& unitData, const WarriorElementData& elementData, WarriorOrders orders,
                     WarriorQueries queries, const WarriorServices& services);
    /// Null is ignored.
    void ReturnUnit(Warrior* unit);
};

} // namespace zembrolt
