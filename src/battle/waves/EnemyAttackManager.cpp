/*
 * Runs the enemy's attack as a timed routine. StartAttack picks the wave by culture and
 * difficulty, announces its size and starts RunWave, which pauses before each set and then spawns
 * its entries through the callback given to Init. Init and Load must both have run before
 * StartAttack, which uses the stored pointers and the wave table.
 */
#include "battle/waves/EnemyAttackManager.h"

#include "battle/runtime/EnemyBattleManager.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "shell/remote/RemoteConfigData.h"

#include <charconv>

namespace zembrolt {
namespace {

constexpr int DefaultWaveInterval = 10;

} // namespace

ZEMBROLT_COMPONENT(EnemyAttackManager);

void EnemyAttackManager::Init(IPlayerBattleManager& playerBattleManager, IEnemyBattleManager& enemyBattleManager,
                              const RemoteConfigData& remoteConfigData, GenerateWarrior generateWarrior)
{
    _playerBattleManager = &playerBattleManager;
    _enemyBattleManager = &enemyBattleManager;
    _remoteConfigData = &remoteConfigData;
    _generateWarrior = std::move(generateWarrior);
}

void EnemyAttackManager::StartAttack()
{
    const CultureType culture = _playerBattleManager->CurrentCulture();
    const WaveDifficulty difficulty = _enemyBattleManager->EnemyBattleDataManager().Data().WaveDifficulty();
    _currentWaveWarriorsAmount = _enemyWaveDataContainer.GetWaveWarriorsCount(culture, difficulty);
    _enemyBattleManager->SetWaveWarriorsMaxCount(_currentWaveWarriorsAmount);
    // Reading the table fails if a culture lacks a wave of a listed difficulty, which is what
    // allows the dereference. RunWave takes the wave by value, so the routine keeps its own copy
    // across its pauses.
    _attack = StartRoutine(RunWave(*_enemyWaveDataContainer.GetData(culture, difficulty)));
}

int EnemyAttackManager::WaveInterval() const
{
    const std::string& text = _remoteConfigData->GetData(RemoteConfigDataCustomKey::EnemyWaveInterval).Value;
    const char* const end = text.data() + text.size();
    int seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // The whole text must be the number: "10s" stops early, "-3" parses but is below 0, and a
    // figure too large for an int reports an error.
    if (error == std::errc() && stop == end && seconds >= 0)
        return seconds;
    Log::Warning("EnemyWaveInterval is \"{}\", not a whole number of seconds; using {}", text, DefaultWaveInterval);
    return DefaultWaveInterval;
}

void EnemyAttackManager::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _enemyWaveDataContainer = EnemyWaveDataContainer::Load();
}

Routine EnemyAttackManager::RunWave(EnemyWaveData wave)
{
    for (const EnemyWaveDataSet& set : wave.WaveDataSet) {
        // The interval is read anew for each set. The battle is checked after the pause, so one
        // that ended meanwhile gets no more enemies.
        co_await WaitForSeconds{static_cast<double>(WaveInterval())};
        if (!_playerBattleManager->IsBattleOngoing().Value())
            co_return;
        for (const WarriorCountingServerData& entry : set.WaveAmountData)
            Spawn(entry);
    }
}

void EnemyAttackManager::Spawn(const WarriorCountingServerData& entry)
{
    // The whole entry leaves the count before its units appear. A wave of 4 with entries of 2, 1
    // and 1 reports 2, 1 and 0.
    _currentWaveWarriorsAmount -= entry.Count;
    _enemyBattleManager->UpdateWaveWarriorsCount(_currentWaveWarriorsAmount);

    const UniverseType universe = _playerBattleManager->CurrentUniverse();
    for (int i = 0; i < entry.Count; ++i)
        _generateWarrior({universe, entry.CultureType, entry.WarriorType, false});
}

} // namespace zembrolt
