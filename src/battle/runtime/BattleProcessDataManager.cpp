#include "battle/runtime/BattleProcessDataManager.h"

#include <algorithm>

namespace zembrolt {
namespace {

/// The countdown takes half a second at a time, which a float no longer holds beyond 2^23 s, 97 days: far more than
/// the shop's quarter and half hours add up to in play.
constexpr float MostAllowanceSeconds = 1 << 23;
/// Premium comes an hour at a time, and an offer may be taken again and again, so only a player's patience bounds it.
/// Nobody taps their way a year ahead.
constexpr auto LongestPremiumAhead = std::chrono::days(365);

void ValidateBattleProcess(BattleProcessDataSaveFormat& record, RecordRepairs& repairs)
{
    // The last ticks of a countdown can take the allowance a little below 0; further down it is used up.
    if (!(record.Game2XXSpeedSec >= -1)) {
        repairs.Note(fmt::format("the double-speed allowance {} s became 0", record.Game2XXSpeedSec),
                     "/Game2XXSpeedSec");
        record.Game2XXSpeedSec = 0;
    }
    if (record.Game2XXSpeedSec > MostAllowanceSeconds) {
        repairs.Note(
            fmt::format("the double-speed allowance {} s became {} s", record.Game2XXSpeedSec, MostAllowanceSeconds),
            "/Game2XXSpeedSec");
        record.Game2XXSpeedSec = MostAllowanceSeconds;
    }
    // A finish date that cannot be has passed, or comes as late as premium can.
    repairs.MendDate(record.PremiumFeatureFinishDate, LongestPremiumAhead, "premium finish date",
                     "/PremiumFeatureFinishDate");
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
    // Bought at the most that a record holds, the allowance stays there, so that a mend to it holds.
    LocalData().Game2XSpeedSecLocal.SetValue(std::min(Data().Game2xSpeedSec().Value() + sec, MostAllowanceSeconds));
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
    data.PremiumFeatureFinishDateLocal = std::min(start + FromSeconds(min * 60), DateTime::Now() + LongestPremiumAhead);
    data.IsPremiumActiveLocal.SetValue(true);
    SaveData();
}

void BattleProcessDataManager::DisablePremiumFeature()
{
    LocalData().IsPremiumActiveLocal.SetValue(false);
    SaveData();
}

} // namespace zembrolt
