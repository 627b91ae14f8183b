/*
 * Keeps the saved record of battles: the wave index, the difficulty and the two streaks.
 * ValidateEnemyBattle mends the counts of a record, and the two conversions carry it between its
 * saved and its live form. Each change is made to the live data and saved at once, with the counts
 * held to the same limit as in the validation.
 */
#include "battle/runtime/EnemyBattleDataManager.h"

#include <algorithm>

namespace zembrolt {
namespace {

/// More battles than anybody fights. The counts stop there, so that what was mended to it stays true.
constexpr int MostBattles = 1'000'000'000;

int CountOneMore(int count)
{
    // A count never exceeds MostBattles here, so adding 1 cannot overflow: 7 becomes 8, and
    // 1,000,000,000 stays.
    return std::min(count + 1, MostBattles);
}

void ValidateEnemyBattle(EnemyBattleDataSaveFormat& record, RecordRepairs& repairs)
{
    repairs.Clamp(record.WaveIndex, 0, MostBattles, "the wave index", "/WaveIndex");
    repairs.Clamp(record.PlayerDefeatsCount, 0, MostBattles, "the defeats in a row", "/PlayerDefeatsCount");
    repairs.Clamp(record.PlayerWinCount, 0, MostBattles, "the wins in a row", "/PlayerWinCount");
}

} // namespace

EnemyBattleData::EnemyBattleData(const EnemyBattleDataSaveFormat& data)
    : WaveIndexLocal(data.WaveIndex), WaveDifficultyLocal(data.WaveDifficulty),
      PlayerDefeatsCountLocal(data.PlayerDefeatsCount), PlayerWinCountLocal(data.PlayerWinCount)
{
}

EnemyBattleData::operator EnemyBattleDataSaveFormat() const
{
    // The braces fill the save format by position, so the order has to follow its members.
    return {WaveIndexLocal.Value(), WaveDifficultyLocal, PlayerDefeatsCountLocal, PlayerWinCountLocal};
}

EnemyBattleDataManager::EnemyBattleDataManager(IDataManager& dataManager)
    : BaseDataManager(dataManager, "EnemyBattleDataManager", ValidateEnemyBattle)
{
}

void EnemyBattleDataManager::IncreaseWaveIndex()
{
    LocalData().WaveIndexLocal.SetValue(CountOneMore(Data().WaveIndex().Value()));
    SaveData();
}

void EnemyBattleDataManager::IncreasePlayerWinCount()
{
    // Both streaks change before the one save, so a win after three defeats is written as 0
    // defeats and 1 win.
    LocalData().PlayerDefeatsCountLocal = 0;
    LocalData().PlayerWinCountLocal = CountOneMore(LocalData().PlayerWinCountLocal);
    SaveData();
}

void EnemyBattleDataManager::IncreasePlayerDefeatsCount()
{
    LocalData().PlayerDefeatsCountLocal = CountOneMore(LocalData().PlayerDefeatsCountLocal);
    LocalData().PlayerWinCountLocal = 0;
    SaveData();
}

void EnemyBattleDataManager::SetWaveDifficulty(WaveDifficulty difficulty)
{
    LocalData().WaveDifficultyLocal = difficulty;
    SaveData();
}

} // namespace zembrolt
