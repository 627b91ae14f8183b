#include "battle/runtime/BattleProcessDataManager.h"

namespace zembrolt {
namespace {

void ValidateBattleProcess(const BattleProcessDataSaveFormat& record)
{
    // The last ticks of a countdown can take the allowance a little below 0.
    RecordMustHold(std::isfinite(record.Game2XXSpeedSec) && record.Game2XXSpeedSec >= -1,
                   "an allowance that is not overdrawn");
}

} // namespace

BattleProcessData::BattleProcessData(const BattleProcessDataSaveFormat& data)
    : Game2XSpeedSecLocal(data.Game2XXSpeedSec), IsPremiumActiveLocal(data.IsPremiumActive),
      PremiumFeatureFinishDateLocal(DateTime::FromTicks(data.PremiumFeatureFinishDate))
{
}

BattleProcessData::operator BattleProcessDataSaveFormat() const
{
    return {Game2XSpeedSecLocal.Value(), IsPremiumActiveLocal.Value(), PremiumFeatureFinishDateLocal.Ticks()};
}

BattleProcessDataManager::BattleProcessDataManager(IDataManager& dataManager)
    : BaseDataManager(dataManager, "BattleProcessDataManager", ValidateBattleProcess)
{
}

void BattleProcessDataManager::IncreaseGame2xSpeed(float sec)
{
    LocalData().Game2XSpeedSecLocal.SetValue(Data().Game2xSpeedSec().Value() + sec);
    SaveData();
}

void BattleProcessDataManager::DecreaseGame2xSpeed(float sec)
{
    LocalData().Game2XSpeedSecLocal.SetValue(Data().Game2xSpeedSec().Value() - sec);
}

void BattleProcessDataManager::IncreasePremiumMinutes(double min)
{
    BattleProcessData& data = LocalData();
    const DateTime start = std::max(data.PremiumFeatureFinishDateLocal, DateTime::Now());
    data.PremiumFeatureFinishDateLocal = start + FromSeconds(min * 60);
    data.IsPremiumActiveLocal.SetValue(true);
    SaveData();
}

void BattleProcessDataManager::DisablePremiumFeature()
{
    LocalData().IsPremiumActiveLocal.SetValue(false);
    SaveData();
}

} // namespace zembrolt
