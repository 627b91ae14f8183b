#pragma once

#include "battle/resources/BattleResourcesData.h"
#include "battle/types/BattleTypes.h"
#include "core/save/RecordRepairs.h"

namespace zembrolt {

class CultureUpgradeDataContainer;
class IPlayerBattleManager;
struct BattlefieldWarriorsDataContainer;

// The rules that the army's steps follow, which both its manager and its validator go by.

/// The share of the way to the next culture that one paid step of a warrior takes.
inline constexpr float StepShare = 1.0f / UpgradingStageData::UpgradingMaxStagesCount;

/// A quarter of the way to the next culture's figure. Where that is no higher or lower, as in a universe's last
/// culture, the way counts as a quarter of the figure.
float GetStep(float current, float next);

/// The energy rate after a paid step: to the nearest hundredth, and no higher than the top.
float RaiseRate(float rate, float point);

/// What the figures that culture upgrades reset are on entering the player's culture.
struct CultureStart {
    UpgradableValue EnergyPerSecond;
    UpgradableValue CastleHealth;
    int EnergyLimitation = 0;
};

/// On entering a culture other than the very first.
CultureStart GetCultureStart(UniverseType universe, CultureType culture,
                             const BattlefieldWarriorsDataContainer& warriors,
                             const CultureUpgradeDataContainer& cultures);

/// Mends an army's record that reads but holds what cannot be, as BaseDataManager asks: in turn the energy and castle
/// pairs, the energy limit, the warriors, and the squad. An empty squad is left for SetDefaultData, which chooses the
/// first Swordsman again.
void ValidateBattleResources(BattleResourcesDataSaveFormat& saved, RecordRepairs& repairs,
                             const IPlayerBattleManager& player, const BattlefieldWarriorsDataContainer& warriors,
                             const CultureUpgradeDataContainer& cultures);

} // namespace zembrolt
