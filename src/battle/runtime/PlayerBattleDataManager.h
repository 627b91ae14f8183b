#pragma once

#include "battle/types/BattleTypes.h"
#include "core/observables/UpdatingValue.h"
#include "core/save/BaseDataManager.h"

namespace zembrolt {

/// A member that does not read is none, for the validator to find the player's place elsewhere.
struct PlayerDataSaveFormat {
    std::optional<zembrolt::UniverseType> UniverseType;
    std::optional<zembrolt::CultureType> CultureType;
};
BOOST_DESCRIBE_STRUCT(PlayerDataSaveFormat, (), (UniverseType, CultureType))

/// Where the player stands in the campaign.
class PlayerData {
public:
    PlayerData() = default;
    explicit PlayerData(const PlayerDataSaveFormat& data)
        : CultureTypeLocal(data.CultureType.value_or(CultureType::StoneAge)),
          UniverseTypeLocal(data.UniverseType.value_or(UniverseType::UniverseN1))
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

/// The cultures of the warriors that the store's army holds, as the army's own manager reads its record; none where
/// that does not read.
using HeldCulturesReader = std::function<std::vector<CultureType>(const IDataManager&)>;

class PlayerBattleDataManager final : public BaseDataManager<PlayerData, PlayerDataSaveFormat> {
public:
    /// A place that does not read is found from the warriors that the store's army holds.
    PlayerBattleDataManager(IDataManager& dataManager, const HeldCulturesReader& readHeldCultures);

    void SetCurrentCulture(CultureType cultureType);
    void SetCurrentUniverse(UniverseType universeType);
};

} // namespace zembrolt
