/*
 * Records each battle's result, works out the next difficulty and the player's boost from it, and
 * tracks the enemies that the running wave has yet to spawn. OnBattleComplete updates the streaks
 * first, because the difficulty and the boost both depend on the new counts.
 */
#include "battle/runtime/EnemyBattleManager.h"

#include "battle/types/IPlayerBoostManager.h"

namespace zembrolt {
namespace {

constexpr int DefeatsBeforeRelief = 3;

WaveDifficulty GetNextDifficulty(IEnemyBattleData& data, bool isWin)
{
    // The defeat just suffered is already counted: at 3 the step is 0, at 4 it is -1.
    const int step = isWin ? 1 : data.PlayerDefeatsCount() > DefeatsBeforeRelief ? -1 : 0;
    const auto next = static_cast<WaveDifficulty>(static_cast<int>(data.WaveDifficulty()) + step);
    // A win at H stays at H, and relief at A stays at A.
    return std::clamp(next, WaveDifficulty::A, WaveDifficulty::H);
}

} // namespace

EnemyBattleManager::EnemyBattleManager(IDataManager& dataManager, IPlayerBoostManager& playerBoostManager)
    : _playerBoostManager(playerBoostManager), _dataManager(dataManager)
{
}

void EnemyBattleManager::OnBattleComplete(bool isWin)
{
    if (isWin) {
        _dataManager.IncreaseWaveIndex();
        _dataManager.IncreasePlayerWinCount();
    } else {
        _dataManager.IncreasePlayerDefeatsCount();
    }
    IEnemyBattleData& data = _dataManager.Data();
    _dataManager.SetWaveDifficulty(GetNextDifficulty(data, isWin));
    _playerBoostManager.SetEnemyBoostMultiplier(isWin, data.PlayerDefeatsCount(), data.PlayerWinCount());
}

void EnemyBattleManager::UpdateWaveWarriorsCount(double amount)
{
    _currentWaveWarriorsCount.SetValue(amount);
    _isAllWaveGenerated.SetValue(amount <= 0);
}

void EnemyBattleManager::SetWaveWarriorsMaxCount(double amount)
{
    _waveMaxWarriors = amount;
    UpdateWaveWarriorsCount(amount);
    // This has to come after the update, which sets the flag to true for an amount of 0.
    _isAllWaveGenerated.SetValue(false);
}

} // namespace zembrolt
