#pragma once

#include "battle/runtime/EnemyBattleDataManager.h"

namespace zembrolt {

class IPlayerBoostManager;

/// The enemy's side: the running wave, and the record of past battles.
class IEnemyBattleManager {
public:
    virtual ~IEnemyBattleManager() = default;

    virtual IEnemyBattleDataManager& EnemyBattleDataManager() = 0;

    /// The running wave's enemies that have not yet been spawned.
    virtual IUpdatingValue<double>& CurrentWaveEnemiesCount() const = 0;
    virtual IUpdatingValue<bool>& IsAllWaveGenerated() const = 0;
    virtual double WaveMaxWarriors() const = 0;

    /// Once for each battle. Quitting one is a loss.
    virtual void OnBattleComplete(bool isWin) = 0;
    virtual void UpdateWaveWarriorsCount(double amount) = 0;
    /// Begins a wave. Even an empty one is not all generated until its count is updated.
    virtual void SetWaveWarriorsMaxCount(double amount) = 0;
};

/// Every win makes the next wave harder; from the fourth defeat in a row, each one makes it easier.
class EnemyBattleManager final : public IEnemyBattleManager {
public:
    EnemyBattleManager(IDataManager& dataManager, IPlayerBoostManager& playerBoostManager);

    IEnemyBattleDataManager& EnemyBattleDataManager() override { return _dataManager; }

    IUpdatingValue<double>& CurrentWaveEnemiesCount() const override { return _currentWaveWarriorsCount; }
    IUpdatingValue<bool>& IsAllWaveGenerated() const override { return _isAllWaveGenerated; }
    double WaveMaxWarriors() const override { return _waveMaxWarriors; }

    void OnBattleComplete(bool isWin) override;
    void UpdateWaveWarriorsCount(double amount) override;
    void SetWaveWarriorsMaxCount(double amount) override;

private:
    IPlayerBoostManager& _playerBoostManager;
    zembrolt::EnemyBattleDataManager _dataManager;
    UpdatingValue<double> _currentWaveWarriorsCount;
    UpdatingValue<bool> _isAllWaveGenerated;
    double _waveMaxWarriors = 0;
};

} // namespace zembrolt
