#pragma once

#include "battle/types/WarriorData.h"

namespace zembrolt {

/// The enemies that come out together.
struct EnemyWaveDataSet {
    std::vector<WarriorCountingServerData> WaveAmountData;
};

/// The whole enemy force of one battle.
struct EnemyWaveData {
    WaveDifficulty Difficulty{};
    std::vector<EnemyWaveDataSet> WaveDataSet;
};

/// The waves of one culture.
struct UniverseWaveData {
    zembrolt::CultureType CultureType{};
    std::vector<EnemyWaveData> WaveData;
};

/// Every wave, from assets/data/waves.json: by culture and difficulty, a list of sets in the order in which they
/// come. A warrior is of the wave's culture unless another of the same universe stands before its type:
///
///     {"FarmAge": {"A": [{"Swordsman": 2}, {"Swordsman": 1, "StoneAge Guardian": 1}]}}
struct EnemyWaveDataContainer {
    std::vector<UniverseWaveData> Cultures;

    static EnemyWaveDataContainer Load();
    /// Fails unless every culture has a wave of every difficulty with somebody in it, for without an enemy a battle
    /// would never end.
    static EnemyWaveDataContainer Read(const JsonValue& json);

    /// Null if there is none.
    const EnemyWaveData* GetData(CultureType cultureType, WaveDifficulty difficulty) const;
    int GetWaveWarriorsCount(CultureType cultureType, WaveDifficulty difficulty) const;
};

} // namespace zembrolt
