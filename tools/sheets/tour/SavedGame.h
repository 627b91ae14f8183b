#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/host/Engine.h"
#include "ui/contracts/TutorialsStepName.h"

#include <optional>
#include <vector>

namespace zembrolt {

/// A player's place in the game, from which a save can be made up. The default is one who has had every lesson and
/// nothing else.
struct SavedGame {
    bool HasAgreedToPrivacy = true;
    /// This lesson and the later ones are still to come.
    std::optional<TutorialsStepName> NextLesson;
    int Level = 0;
    int Coins = 0;
    int Diamonds = 0;
    int WaveIndex = 0;
    WaveDifficulty Difficulty = WaveDifficulty::A;

    CultureType Culture = CultureType::StoneAge;
    /// The stars of that culture's warriors, swordsman first. All of them are in the squad.
    std::vector<int> Stars{0};
    /// Multiplies the health and the damage that the table gives them.
    float Strength = 1;
    float EnergyPerSecond = 0.5f;
    float CastleHealth = 40;
    /// The prices of the next upgrades.
    float StarCost = 450;
    float CastleCost = 6;

    /// Replaces the preferences in the options' data folder. No game may be running.
    void Write(const EngineOptions& options) const;
};

UniverseType UniverseOf(CultureType culture);

} // namespace zembrolt
