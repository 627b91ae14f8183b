/*
 * Holds the record of battles in two forms, a plain one for saving and a live one whose wave index
 * can be observed, and the manager that changes and saves it. The interface adds only the setting
 * of the difficulty; the counts are changed through the concrete class, which EnemyBattleManager
 * owns.
 */
#pragma once

#include "battle/types/BattleTypes.h"
#include "core/observables/UpdatingValue.h"
#include "core/save/BaseDataManager.h"

namespace zembrolt {

struct EnemyBattleDataSaveFormat {
    int WaveIndex = 0;
    // The member shares its type's name, so the type is written with its namespace.
    zembrolt::WaveDifficulty WaveDifficulty = zembrolt::WaveDifficulty::A;
    int PlayerDefeatsCount = 0;
    int PlayerWinCount = 0;
};
// A member added to the struct has to be named here too, or the description leaves it out.
BOOST_DESCRIBE_STRUCT(EnemyBattleDataSaveFormat, (), (WaveIndex, WaveDifficulty, PlayerDefeatsCount, PlayerWinCount))

/// How the player's battles have gone. The two counts are streaks: each result ends the other's.
class EnemyBattleData {
public:
    EnemyBattleData() = default;
    explicit EnemyBattleData(const EnemyBattleDataSaveFormat& data);
    // Implicit, unlike the constructor above, so live data can be given wherever the save format
    // is wanted.
    operator EnemyBattleDataSaveFormat() const;

    /// The number of battles won.
    IUpdatingValue<int>& WaveIndex() const { return WaveIndexLocal; }
    zembrolt::WaveDifficulty WaveDifficulty() const { return WaveDifficultyLocal; }
    int PlayerDefeatsCount() const { return PlayerDefeatsCountLocal; }
    int PlayerWinCount() const { return PlayerWinCountLocal; }

    // Only this value can be observed; the difficulty and the streaks are plain, so nobody is told
    // when they change.
    UpdatingValue<int> WaveIndexLocal;
    zembrolt::WaveDifficulty WaveDifficultyLocal = zembrolt::WaveDifficulty::A;
    int PlayerDefeatsCountLocal = 0;
    int PlayerWinCountLocal = 0;
};
using IEnemyBattleData = const EnemyBattleData;

class IEnemyBattleDataManager : public virtual IMainDataManager<EnemyBattleData> {
public:
    virtual void SetWaveDifficulty(WaveDifficulty difficulty) = 0;
};

class EnemyBattleDataManager final : public BaseDataManager<EnemyBattleData, EnemyBattleDataSaveFormat>,
                                     public IEnemyBattleDataManager {
public:
    explicit EnemyBattleDataManager(IDataManager& dataManager);

    void IncreaseWaveIndex();
    void IncreasePlayerWinCount();
    void IncreasePlayerDefeatsCount();
    void SetWaveDifficulty(WaveDifficulty difficulty) override;
};

} // namespace zembrolt
