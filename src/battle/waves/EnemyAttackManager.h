#pragma once

#include "battle/waves/EnemyWaveDataContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace zembrolt {

class IEnemyBattleManager;
class IPlayerBattleManager;
class RemoteConfigData;

/// Sends out the wave of the player's culture and difficulty, one set after each pause, and keeps the enemy battle
/// manager's count of those still to come.
class EnemyAttackManager final : public Component {
public:
    using GenerateWarrior = std::function<bool(const WarriorUnitData&)>;

    void Init(IPlayerBattleManager& playerBattleManager, IEnemyBattleManager& enemyBattleManager,
              const RemoteConfigData& remoteConfigData, GenerateWarrior generateWarrior);
    void StartAttack();
    void StopAttack() { _attack.Reset(); }

    /// The pause in game seconds, from the remote configuration. A value that is not a whole number of 0 or more
    /// gives a warning and the default.
    int WaveInterval() const;

    void Load(const JsonValue& properties) override;

private:
    Routine RunWave(EnemyWaveData wave);
    void Spawn(const WarriorCountingServerData& entry);

    EnemyWaveDataContainer _enemyWaveDataContainer;
    IPlayerBattleManager* _playerBattleManager = nullptr;
    IEnemyBattleManager* _enemyBattleManager = nullptr;
    const RemoteConfigData* _remoteConfigData = nullptr;
    GenerateWarrior _generateWarrior;
    int _currentWaveWarriorsAmount = 0;
    Tie _attack;
};

} // namespace zembrolt
