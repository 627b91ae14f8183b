#include "battle/runtime/EnemyBattleDataManager.h"

namespace zembrolt {
namespace {

/// More battles than anybody fights, and far enough from the end of 32 bits to go on counting.
constexpr int MostBattles = 1'000'000'000;

void ValidateEnemyBattle(EnemyBattleDataSaveFormat& record, RecordRepairs& repairs)
{
    repairs.Clamp(record.WaveIndex, 0, MostBattles, "the wave index");
    repairs.Clamp(record.PlayerDefeatsCount, 0, MostBattles, "the defeats in a row");
    repairs.Clamp(record.PlayerWinCount, 0, MostBattles, "the wins in a row");
}

} // namespace

EnemyBattleData::EnemyBattleData(const EnemyBattleDataSaveFormat& data)
    : WaveIndexLocal(data.WaveIndex), WaveDifficultyLocal(data.WaveDifficulty),
      PlayerDefeatsCountLocal(data.PlayerDefeatsCount), PlayerWinCountLocal(data.PlayerWinCount)
{
}

EnemyBattleData::operator EnemyBattleDataSaveFormat() const
{
    return {WaveIndexLocal.Value(), WaveDifficultyLocal, PlayerDefeatsCountLocal, PlayerWinCountLocal};
}

EnemyBattleDataManager::EnemyBattleDataManager(IDataManager& dataManager)
    : BaseDataManager(dataManager, "EnemyBattleDataManager", ValidateEnemyBattle)
{
}

void EnemyBattleDataManager::IncreaseWaveIndex()
{
    LocalData().WaveIndexLocal.SetValue(Data().WaveIndex().Value() + 1);
    SaveData();
}

void EnemyBattleDataManager::IncreasePlayerWinCount()
{
    LocalData().PlayerDefeatsCountLocal = 0;
    ++LocalData().PlayerWinCountLocal;
    SaveData();
}

void EnemyBattleDataManager::IncreasePlayerDefeatsCount()
{
    ++LocalData().PlayerDefeatsCountLocal;
    LocalData().PlayerWinCountLocal = 0;
    SaveData();
}

void EnemyBattleDataManager::SetWaveDifficulty(WaveDifficulty difficulty)
{
    LocalData().WaveDifficultyLocal = difficulty;
    SaveData();
}

} // namespace zembrolt
