#include "battle/runtime/PlayerBattleDataManager.h"

#include "battle/types/BattleTypeUtil.h"

namespace zembrolt {
namespace {

/// The latest culture of the player's warriors, of that universe if one is given. The player has reached it: a warrior
/// of a later culture than a universe's first comes only from a level-up, which the army offers only to a player who
/// has evolved beyond the warrior's culture, and a universe's first warriors come with travelling there. Only an
/// evolution made since without a level-up is not shown.
std::optional<CultureType> FindLatestHeldCulture(const std::vector<CultureType>& held,
                                                 std::optional<UniverseType> universe)
{
    std::optional<CultureType> latest;
    for (const CultureType culture : held) {
        if ((!universe || BattleTypeUtil::IsUniverseCulture(*universe, culture)) && (!latest || culture > *latest))
            latest = culture;
    }
    return latest;
}

/// Where to put a player of that universe whose culture does not read, with the reason.
std::pair<CultureType, std::string_view> FindCulture(const std::vector<CultureType>& held,
                                                     std::optional<UniverseType> universe)
{
    if (const std::optional<CultureType> latest = FindLatestHeldCulture(held, universe))
        return {*latest, "the latest of the player's warriors"};
    return {
        BattleTypeUtil::GetUniverseCultureTypes(universe.value_or(BattleTypeUtil::ParallelUniverses.front())).front(),
        "the first of its universe"};
}

/// A record whose universe is none or has no cultures takes the universe of its culture, or with none, the latest
/// culture of the player's warriors and its universe.
void MendUnplayableUniverse(PlayerDataSaveFormat& record, const std::vector<CultureType>& held, RecordRepairs& repairs)
{
    auto& [universe, culture] = record;
    if (culture) {
        const UniverseType own = BattleTypeUtil::GetCultureUniverse(*culture);
        repairs.Note(
            universe ? fmt::format("the universe {}, which has no cultures, became {} of {}", *universe, own, *culture)
                     : fmt::format("the universe became {}, that of {}", own, *culture),
            "/UniverseType");
        universe = own;
        return;
    }
    const auto [found, reason] = FindCulture(held, std::nullopt);
    // The universe follows from the culture.
    repairs.Note(fmt::format("the universe and the culture became {} {}, {}", BattleTypeUtil::GetCultureUniverse(found),
                             found, reason),
                 "/CultureType");
    universe = BattleTypeUtil::GetCultureUniverse(found);
    culture = found;
}

/// Whether the universe, which its culture is not of, is the one to mend: the culture's own universe becomes it.
bool MendUniverseOfCulture(PlayerDataSaveFormat& record, const std::vector<CultureType>& held, RecordRepairs& repairs)
{
    auto& [universe, culture] = record;
    const UniverseType own = BattleTypeUtil::GetCultureUniverse(*culture);
    const std::optional<CultureType> latest = FindLatestHeldCulture(held, std::nullopt);
    // Travel goes one way, so a culture of a later universe, which the player's warriors show he has reached, is the
    // one to trust.
    if (own > *universe && latest && BattleTypeUtil::GetCultureUniverse(*latest) >= own) {
        repairs.Note(
            fmt::format("the universe {}, behind the player's warriors, became {} of {}", *universe, own, *culture),
            "/UniverseType");
        universe = own;
        return true;
    }
    // Travel leaves from a universe's last culture for the next universe alone, so no journey was under way, and
    // without a warrior of the later universe the player has not been there.
    if (own < *universe &&
        !(BattleTypeUtil::IsUniverseLastCulture(own, *culture) && BattleTypeUtil::GetNextUniverse(own) == *universe) &&
        (!latest || BattleTypeUtil::GetCultureUniverse(*latest) < *universe)) {
        repairs.Note(fmt::format("the universe {}, which {} does not lead to, became {}", *universe, *culture, own),
                     "/UniverseType");
        universe = own;
        return true;
    }
    return false;
}

// Travel saves the new universe before its first culture, so a universe that can be played is the one to trust, unless
// the warriors show that the player has gone beyond it.
void ValidatePlayer(PlayerDataSaveFormat& record, const std::vector<CultureType>& held, RecordRepairs& repairs)
{
    // A record lost whole is found again as one whose members do not read, rather than put back in the first culture.
    if (repairs.IsStartingAgain())
        record = {};
    auto& [universe, culture] = record;
    if (!universe || BattleTypeUtil::GetUniverseCultureTypes(*universe).empty()) {
        MendUnplayableUniverse(record, held, repairs);
        return;
    }
    if (culture &&
        (BattleTypeUtil::IsUniverseCulture(*universe, *culture) || MendUniverseOfCulture(record, held, repairs)))
        return;
    const auto [found, reason] = FindCulture(held, universe);
    repairs.Note(
        culture ? fmt::format("the culture {}, which is not of {}, became {}, {}", *culture, *universe, found, reason)
                : fmt::format("the culture became {}, {}", found, reason),
        "/CultureType");
    culture = found;
}

} // namespace

PlayerBattleDataManager::PlayerBattleDataManager(IDataManager& dataManager, const HeldCulturesReader& readHeldCultures)
    : BaseDataManager(dataManager, "PlayerBattleDataManager",
                      [&dataManager, readHeldCultures](PlayerDataSaveFormat& record, RecordRepairs& repairs) {
                          ValidatePlayer(record, readHeldCultures(dataManager), repairs);
                      })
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
