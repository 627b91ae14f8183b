#include "battle/runtime/PlayerBattleDataManager.h"

#include "battle/types/BattleTypeUtil.h"

namespace zembrolt {
namespace {

// Travel saves the new universe before its first culture, so a universe that can be played is the one to trust.
void ValidatePlayer(PlayerDataSaveFormat& record, RecordRepairs& repairs)
{
    auto& [universe, culture] = record;
    if (BattleTypeUtil::IsUniverseCulture(universe, culture))
        return;
    if (const std::vector<CultureType> cultures = BattleTypeUtil::GetUniverseCultureTypes(universe);
        !cultures.empty()) {
        repairs.Note(fmt::format("the culture {}, which is not of {}, became {}", culture, universe, cultures.front()));
        culture = cultures.front();
        return;
    }
    const UniverseType own = BattleTypeUtil::GetCultureUniverse(culture);
    repairs.Note(fmt::format("the universe {}, which has no cultures, became {} of {}", universe, own, culture));
    universe = own;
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
