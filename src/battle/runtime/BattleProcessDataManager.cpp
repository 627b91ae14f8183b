#include "battle/runtime/BattleProcessDataManager.h"

namespace zembrolt {
namespace {

void ValidateBattleProcess(BattleProcessDataSaveFormat& record, RecordRepairs& repairs)
{
    // The last ticks of a countdown can take the allowance a little below 0; further down it is used up.
    if (!(record.Game2XXSpeedSec >= -1)) {
        repairs.Note(fmt::format("the double-speed allowance {} s became 0", record.Game2XXSpeedSec));
        record.Game2XXSpeedSec = 0;
    }
    // A finish date that is no date has passed: premium, if it was on, ends at the first tick.
    repairs.Clamp(record.PremiumFeatureFinishDate, std::int64_t{0}, DateTime::MaxTicks, "the premium finish date");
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
