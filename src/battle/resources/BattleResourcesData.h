#pragma once

#include "battle/types/WarriorData.h"
#include "core/save/SavedLists.h"
#include "core/utils/CustomKeyValuePair.h"

#include <deque>
#include <optional>

namespace zembrolt {

/// How far one warrior has been upgraded. Three paid steps strengthen it, and a fourth opens the same warrior of the
/// next culture.
struct UpgradingStageData {
    static constexpr int UpgradingMaxStagesCount = 4;
    static constexpr int MaxUpgradedStage = UpgradingMaxStagesCount - 1;

    /// The coins for each step.
    float UpgradingStageCost = 0;
    int UpgradingStage = 0;

    bool IsMaxUpgraded() const { return UpgradingStage >= MaxUpgradedStage; }
    bool IsMaxLevel() const { return UpgradingStage >= UpgradingMaxStagesCount; }
    void UpgradeStage() { UpgradingStage += IsMaxLevel() ? 0 : 1; }
};
BOOST_DESCRIBE_STRUCT(UpgradingStageData, (), (UpgradingStageCost, UpgradingStage))
using IUpgradingStageData = const UpgradingStageData;

/// One unlocked warrior of one culture, with its own copy of its figures.
struct WarriorResourceData {
    BattlefieldWarriorsDataArray BattlefieldWarriorData;
    zembrolt::UpgradingStageData UpgradingStageData;

    zembrolt::WarriorType WarriorType() const { return BattlefieldWarriorData.WarriorType; }
    zembrolt::CultureType CultureType() const { return BattlefieldWarriorData.CultureType; }
};
BOOST_DESCRIBE_STRUCT(WarriorResourceData, (), (BattlefieldWarriorData, UpgradingStageData))
using IWarriorResourceData = const WarriorResourceData;

/// A figure that coins can raise, and the price of its next step.
struct UpgradableValue {
    float Value = 0;
    float NextCost = 0;

    bool operator==(const UpgradableValue&) const = default;
};

/// A pair's number, read with a point or a comma. None for a text that is no finite number.
std::optional<float> ReadFigure(std::string text);

struct BattleResourcesDataSaveFormat {
    int EnergyLimitation = 0;
    std::vector<WarriorResourceData> WarriorResourcesData;
    std::vector<WarriorUnitData> SelectedWarriors;
    /// Each pair is the value and the next cost as texts, written with a point and read with a point or a comma.
    CustomKeyValuePairSaveFormat EnergyPerSecondData;
    CustomKeyValuePairSaveFormat CastleHealthData;
};
BOOST_DESCRIBE_STRUCT(BattleResourcesDataSaveFormat, (),
                      (EnergyLimitation, WarriorResourcesData, SelectedWarriors, EnergyPerSecondData, CastleHealthData))

/// An unlocked warrior stays unlocked, and the squad is never left empty.
inline SavedLists SavedListsOf(const BattleResourcesDataSaveFormat* /*record*/)
{
    return {.NeverEmpty = {"/WarriorResourcesData", "/SelectedWarriors"},
            .AddedOnly = {{.List = "/WarriorResourcesData",
                           .Key = {"/BattlefieldWarriorData/CultureType", "/BattlefieldWarriorData/WarriorType"}}}};
}

/// Everything that the player has bought for battles.
struct BattleResourcesData {
    static constexpr float MaxEnergyPerSecond = 1;
    static constexpr std::size_t SquadCapacity = 6;

    BattleResourcesData() = default;
    /// Throws FormatError for a pair's text that is no number.
    explicit BattleResourcesData(const BattleResourcesDataSaveFormat& data);
    operator BattleResourcesDataSaveFormat() const;

    /// Null for a warrior that is still locked. A record stays where it is when others are added.
    IWarriorResourceData* GetWarriorData(WarriorType warriorType, CultureType cultureType) const;
    WarriorResourceData* GetWarriorData(WarriorType warriorType, CultureType cultureType);
    bool IsSelected(WarriorType warriorType, CultureType cultureType) const;

    /// In the order of unlocking, those of earlier universes included.
    std::deque<WarriorResourceData> WarriorResourcesData;
    UpgradableValue EnergyPerSecondData{0.2f, 6};
    UpgradableValue CastleHealthData{10, 6};
    int EnergyLimitation = 8;
    /// The squad, in the order of adding.
    std::vector<WarriorUnitData> SelectedWarriors;
};
using IBattleResourcesData = const BattleResourcesData;

} // namespace zembrolt
