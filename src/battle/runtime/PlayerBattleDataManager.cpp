#include "battle/runtime/PlayerBattleDataManager.h"

#include "battle/types/BattleTypeUtil.h"

namespace zembrolt {
namespace {

void ValidatePlayer(const PlayerDataSaveFormat& record)
{
    RecordMustHold(BattleTypeUtil::IsUniverseCulture(record.UniverseType, record.CultureType),
                   "a culture of its universe");
}

} // namespace

PlayerBattleDataManager::PlayerBattleDataManager(IDataManager& dataManager)
    : BaseDataManager(dataManager, "PlayerBattleDataManager", ValidatePlayer)
{
}

void PlayerBattleDataManager::SetCurrentCulture(CultureType cultureType)
{
    LocalData().CultureTypeLocal.SetValue(cultureType);
    SaveData();
}

void PlayerBattleDataManager::SetCurrentUniverse(UniverseType universeType)
{
    LocalData().UniverseTypeLocal.SetValue(universeType);
    SaveData();
}

} // namespace zembrolt
