/*
 * Puts new units on the battlefield and answers the questions they later ask about the others.
 * Generating works out the boosted figures first and hands them, with the orders and two query
 * callbacks, to the generator, which keeps the list of each side. The callbacks lead back here and
 * read the generator's lists when they are called, so an answer reflects the units present at that
 * moment.
 */
#include "battle/warriors/WarriorGeneratorManager.h"

#include "battle/resources/BattleResourcesManager.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/IPlayerBoostManager.h"

#include <algorithm>
#include <limits>

namespace zembrolt {
namespace {

// Leaves out the square root, which does not change which of two units is nearer. An offset of 3
// and 4 gives 25, not 5.
float SquaredDistance(const Warrior& a, const Warrior& b)
{
    const Vec2 offset = a.Position() - b.Position();
    return offset.x * offset.x + offset.y * offset.y;
}

} // namespace

WarriorGeneratorManager::WarriorGeneratorManager(
    WarriorGenerator& warriorGenerator, IBattleResourcesManager& battleResourcesManager,
    const BattlefieldWarriorsDataContainer& battlefieldWarriorsDataContainer,
    const IPlayerBoostManager& playerBoostManager)
    : _warriorGenerator(warriorGenerator), _battleResourcesManager(battleResourcesManager),
      _battlefieldWarriorsDataContainer(battlefieldWarriorsDataContainer), _playerBoostManager(playerBoostManager)
{
}

void WarriorGeneratorManager::GenerateUnit(const WarriorUnitData& data, WarriorOrders orders)
{
    // Both lambdas capture this manager by its address, so it has to outlive whatever still holds
    // them.
    WarriorQueries queries{
        .FindNearestOpponent = [this](const Warrior& warrior) { return FindNearestOpponent(warrior); },
        .FindOpponentsByRadius = [this](const Warrior& target,
                                        float impactRadius) { return FindOpponentsByRadius(target, impactRadius); }};
    _warriorGenerator.GenerateUnit(data, GetBoostedWarriorData(data), std::move(orders), std::move(queries));
}

void WarriorGeneratorManager::ReturnAllUnits()
{
    for (const bool isAllie : {true, false}) {
        // The loop walks a copy, for Side gives a reference to the live list, and returning units
        // while walking that list could upset the iteration.
        for (Warrior* const warrior : std::vector(_warriorGenerator.Side(isAllie)))
            _warriorGenerator.ReturnUnit(*warrior);
    }
}

WarriorElementData WarriorGeneratorManager::GetBoostedWarriorData(const WarriorUnitData& data) const
{
    const auto* const owned =
        _battleResourcesManager.DataManager().Data().GetWarriorData(data.WarriorType, data.CultureType);
    const WarriorElementData base = owned ? owned->BattlefieldWarriorData.WarriorElementData
                                          : _battlefieldWarriorsDataContainer.GetWarriorElementData(data);
    return _playerBoostManager.GetBoostedData(data, base);
}

Warrior* WarriorGeneratorManager::FindNearestOpponent(const Warrior& warrior) const
{
    Warrior* nearest = nullptr;
    // Infinity lets the first finite distance win, and an empty side leaves the result null. With
    // distances 25, 9 and 9 the second unit is chosen, since the comparison is strict.
    float leastDistance = std::numeric_limits<float>::infinity();
    for (Warrior* const opponent : _warriorGenerator.Side(!warrior.WarriorUnitData().IsAllie)) {
        if (const float distance = SquaredDistance(warrior, *opponent); distance < leastDistance) {
            nearest = opponent;
            leastDistance = distance;
        }
    }
    return nearest;
}

std::vector<Warrior*> WarriorGeneratorManager::FindOpponentsByRadius(const Warrior& warrior, float impactRadius) const
{
    std::vector<Warrior*> found;
    std::ranges::copy_if(_warriorGenerator.Side(warrior.WarriorUnitData().IsAllie), std::back_inserter(found),
                         [&](const Warrior* comrade) { return SquaredDistance(warrior, *comrade) < impactRadius; });
    return found;
}

} // namespace zembrolt
