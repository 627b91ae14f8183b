#pragma once

#include "battle/types/BattleTypes.h"
#include "core/observables/UpdatingValue.h"
#include "core/save/BaseDataManager.h"

namespace zembrolt {

struct PlayerDataSaveFormat {
    zembrolt::UniverseType UniverseType = zembrolt::UniverseType::UniverseN1;
    zembrolt::CultureType CultureType = zembrolt::CultureType::StoneAge;
};
BOOST_DESCRIBE_STRUCT(PlayerDataSaveFormat, (), (UniverseType, CultureType))

/// Where the player stands in the campaign.
class PlayerData {
public:
    PlayerData() = default;
    explicit PlayerData(const PlayerDataSaveFormat& data)
        : CultureTypeLocal(data.CultureType), UniverseTypeLocal(data.UniverseType)
    {
    }
    operator PlayerDataSaveFormat() const { return {UniverseTypeLocal.Value(), CultureTypeLocal.Value()}; }

    IUpdatingValue<CultureType>& CurrentCultureType() const { return CultureTypeLocal; }
    IUpdatingValue<UniverseType>& CurrentUniverseType() const { return UniverseTypeLocal; }

    UpdatingValue<CultureType> CultureTypeLocal{CultureType::StoneAge};
    UpdatingValue<UniverseType> UniverseTypeLocal{UniverseType::UniverseN1};
};
using IPlayerData = const PlayerData;

using IPlayerBattleDataManager = IMainDataManager<PlayerData>;

class PlayerBattleDataManager final : public BaseDataManager<PlayerData, PlayerDataSaveFormat> {
public:
    explicit PlayerBattleDataManager(IDataManager& dataManager);

    void SetCurrentCulture(CultureType cultureType);
    void SetCurrentUniverse(UniverseType universeType);
};

} // namespace zembrolt
