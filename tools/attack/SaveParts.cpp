#include "SaveParts.h"

#include "PlayerView.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "ui/contracts/TutorialsStepName.h"

#include <nlohmann/json.hpp>

namespace zembrolt {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

constexpr std::string_view Languages[] = {"English", "Spanish", "Russian"};

/// Every part of each record, by its storage key.
const std::map<std::string, std::vector<std::string>, std::less<>> RecordParts = {
    {"CurrenciesDataManager", {"balance"}},
    {"PlayerBattleDataManager", {"era"}},
    {"BattleResourcesDataManager", {"warrior", "squad", "energy rate", "energy limit", "castle"}},
    {"PlayerBoostDataManager", {"card", "enemy strength"}},
    {"ShopDataManager", {"deal"}},
    {"RewardResourcesDataManager", {"chests", "chest slot", "tickets"}},
    {"TutorialDataManager", {"lesson", "skip offer"}},
    {"UserUserProgressDataManager", {"level", "experience"}},
    {"EnemyBattleDataManager", {"battle"}},
    {"BattleProcessDataManager", {"double speed", "premium"}},
    {"DeviceSettingsDataManager", {"settings"}},
};

/// A member's own parts, by its name, in the records whose members are plain values.
const std::map<std::string, std::vector<std::string>, std::less<>> MemberParts = {
    {"UniverseType", {"era"}},
    {"CultureType", {"era"}},
    {"EnergyLimitation", {"energy limit"}},
    {"EnergyPerSecondData", {"energy rate"}},
    {"CastleHealthData", {"castle"}},
    {"EnemyBoosterMultiplier", {"enemy strength"}},
    {"InvasionTickets", {"tickets"}},
    {"ChestUnlockFinishDate", {"chest slot"}},
    {"IsChestUnlockingInProcess", {"chest slot"}},
    {"HasUnclaimedChest", {"chest slot"}},
    {"IsSkipTutorialsPopupShown", {"skip offer"}},
    // The bar's length follows the level.
    {"Level", {"level", "experience"}},
    {"CurrentProgress", {"experience"}},
    {"MaxProgress", {"experience"}},
    {"ArchiveProgress", {"experience"}},
    {"WaveIndex", {"battle number"}},
    {"WaveDifficulty", {"battle difficulty"}},
    {"PlayerDefeatsCount", {"battle streak"}},
    {"PlayerWinCount", {"battle streak"}},
    {"Game2XXSpeedSec", {"double speed"}},
    {"IsPremiumActive", {"premium"}},
    {"PremiumFeatureFinishDate", {"premium"}},
    {"VibrationState", {"settings vibration"}},
    {"MusicVolume", {"settings music"}},
    {"SfxVolume", {"settings sounds"}},
    {"Language", {"settings language"}},
};

template <DescribedEnum Enum>
std::vector<std::string_view> NamesOf()
{
    constexpr auto names = EnumNames<Enum>();
    return {names.begin(), names.end()};
}

const Json* Find(const Json& tree, const Pointer& place)
{
    return tree.contains(place) ? &tree.at(place) : nullptr;
}

/// As the game reads it, by its name or its number. None for anything else.
template <DescribedEnum Enum>
std::optional<Enum> ReadEnum(const Json* value)
{
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return EnumFromName<Enum>(value->get_ref<const std::string&>());
    if (!value->is_number_integer() ||
        (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    for (const Enum member : EnumMembers<Enum>()) {
        if (static_cast<std::int64_t>(member) == value->get<std::int64_t>())
            return member;
    }
    return std::nullopt;
}

/// The parts that a change at the place can reach, in a tree of the named record.
class PlaceMapper {
public:
    /// In a damaged tree, a name that does not read stands for its default, as the game reads it.
    PlaceMapper(std::string_view record, const Json& tree, TouchedParts& touched, bool isDamaged = false)
        : _record(record), _tree(tree), _touched(touched), _isDamaged(isDamaged)
    {
    }

    void Map(const Pointer& place)
    {
        std::vector<std::string> tokens;
        for (Pointer rest = place; !rest.empty(); rest = rest.parent_pointer())
            tokens.insert(tokens.begin(), rest.back());
        if (tokens.empty())
            return TouchRecord();
        const std::string& member = tokens.front();
        if (member == "CurrencyDataItems")
            return MapEntry(tokens, "balance", [&](const Json& entry) -> std::optional<std::string> {
                const auto type = Name<CurrencyType>(entry, "/ProgressType");
                return type ? std::optional(BalancePart(*type)) : std::nullopt;
            });
        if (member == "WarriorResourcesData")
            return MapWarrior(tokens);
        if (member == "SelectedWarriors")
            return MapEntry(tokens, "squad", [&](const Json& entry) -> std::optional<std::string> {
                const auto culture = Name<CultureType>(entry, "/CultureType");
                const auto type = Name<WarriorType>(entry, "/WarriorUnitType");
                return culture && type ? std::optional(SquadPart(*culture, *type)) : std::nullopt;
            });
        if (member == "BoosterItemsData")
            return MapCard(tokens);
        if (member == "ClaimedDailyDeals") {
            const bool isShop = _record == "ShopDataManager";
            return MapEntry(tokens, isShop ? "deal" : "chests", [&](const Json& entry) -> std::optional<std::string> {
                const auto type = ReadEnum<RewardElementType>(Find(entry, Pointer("/Key")));
                return type ? std::optional(isShop ? DealPart(*type) : ChestsPart(*type)) : std::nullopt;
            });
        }
        if (member == "CompletedSteps")
            return MapEntry(tokens, "lesson", [](const Json& entry) -> std::optional<std::string> {
                return entry.is_string() ? std::optional(LessonPart(entry.get_ref<const std::string&>()))
                                         : std::nullopt;
            });
        // The deals come back only at a later day, so the date of their last return touches none of them, unless it
        // moved to an earlier day (TouchDealsOfAnEarlierReset).
        if (member == "LastResetTimeTicks")
            return;
        if (const auto parts = MemberParts.find(member); parts != MemberParts.end()) {
            for (const std::string& part : parts->second)
                _touched.Add(part);
            return;
        }
        TouchRecord();
    }

    void TouchRecord()
    {
        if (const auto parts = RecordParts.find(_record); parts != RecordParts.end()) {
            for (const std::string& part : parts->second)
                _touched.Add(part);
        }
    }

private:
    using Namer = std::function<std::optional<std::string>(const Json& entry)>;

    template <DescribedEnum Enum>
    std::optional<Enum> Name(const Json& entry, const char* member) const
    {
        const std::optional<Enum> name = ReadEnum<Enum>(Find(entry, Pointer(member)));
        return name || !_isDamaged ? name : std::optional(Enum{});
    }

    /// The part that the entry stands for, or none if it names nothing.
    std::optional<std::string> Entry(const std::vector<std::string>& tokens, const Namer& name) const
    {
        const Json* const entry = Find(_tree, Pointer("/" + tokens[0] + "/" + tokens[1]));
        return entry ? name(*entry) : std::nullopt;
    }

    void MapEntry(const std::vector<std::string>& tokens, std::string whole, const Namer& name)
    {
        if (tokens.size() == 1)
            return _touched.Add(std::move(whole));
        if (std::optional<std::string> part = Entry(tokens, name))
            _touched.Add(std::move(*part));
    }

    void MapWarrior(const std::vector<std::string>& tokens)
    {
        if (tokens.size() == 1) {
            _touched.Add("warrior");
            return _touched.Add("squad");
        }
        const auto name = [&](const Json& entry) -> std::optional<std::string> {
            const auto culture = Name<CultureType>(entry, "/BattlefieldWarriorData/CultureType");
            const auto type = Name<WarriorType>(entry, "/BattlefieldWarriorData/WarriorType");
            return culture && type ? std::optional(fmt::format("{} {}", *culture, *type)) : std::nullopt;
        };
        const std::optional<std::string> kind = Entry(tokens, name);
        if (!kind)
            return;
        const std::string warrior = "warrior " + *kind;
        const std::string inner = tokens.size() > 2 ? tokens[2] : "";
        const std::string detail = tokens.size() > 3 ? tokens[3] : "";
        if (inner == "BattlefieldWarriorData" && detail == "WarriorElementData")
            return _touched.Add(warrior + " figures");
        if (inner == "UpgradingStageData") {
            if (detail != "UpgradingStageCost")
                _touched.Add(warrior + " stage");
            if (detail != "UpgradingStage")
                _touched.Add(warrior + " price");
            return;
        }
        // A warrior who is lost cannot stay in the squad.
        _touched.Add(warrior);
        _touched.Add("squad " + *kind);
    }

    void MapCard(const std::vector<std::string>& tokens)
    {
        if (tokens.size() == 1)
            return _touched.Add("card");
        const auto name = [&](const Json& entry) -> std::optional<std::string> {
            const auto card = Name<BoosterCardName>(entry, "/BoosterCardName");
            const auto rarity = Name<BoosterCardType>(entry, "/BoosterCardType");
            return card && rarity ? std::optional(CardPart(*card, *rarity)) : std::nullopt;
        };
        const std::optional<std::string> card = Entry(tokens, name);
        if (!card)
            return;
        const std::string inner = tokens.size() > 2 ? tokens[2] : "";
        if (inner.empty() || inner == "BoosterCardName" || inner == "BoosterCardType")
            return _touched.Add(*card);
        _touched.Add(*card + " level");
    }

    std::string_view _record;
    const Json& _tree;
    TouchedParts& _touched;
    bool _isDamaged;
};

/// None for a text that the game would not read as a JSON object.
std::optional<Json> ReadRecord(const std::string& text)
{
    try {
        const JsonValue value = JsonValue::Parse(text, "the record");
        if (value.IsObject())
            return value.Tree();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// None for a store that is no JSON object; a member that is no text stands as none.
std::optional<std::map<std::string, std::optional<std::string>>> ReadStore(const std::string& text)
{
    try {
        std::map<std::string, std::optional<std::string>> records;
        for (const auto& [name, value] : JsonValue::Parse(text, "the store").Members())
            records[name] = value.IsString() ? std::optional(value.AsString()) : std::nullopt;
        return records;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A reset moved back to an earlier day, as a save of that day holds it, brings the deals back: nothing can tell it
/// from damage. A reset that cannot be is taken for one made now, and touches none of them.
void TouchDealsOfAnEarlierReset(const std::string& name, const Json& before, const Json& after, TouchedParts& touched)
{
    const Json* const was = Find(before, Pointer("/LastResetTimeTicks"));
    const Json* const is = Find(after, Pointer("/LastResetTimeTicks"));
    if (name != "ShopDataManager" || !was || !is || !was->is_number_integer() || !is->is_number_integer())
        return;
    const auto dayOf = [](const Json& ticks) { return DateTime::FromTicks(ticks.get<std::int64_t>()).Date(); };
    if (is->get<std::int64_t>() >= DateTime::FromCalendar(1970, 1, 1).Ticks() && dayOf(*is) < dayOf(*was))
        touched.Add("deal");
}

void TouchByDifference(const std::string& name, const std::string& sound, const std::string& damaged,
                       TouchedParts& touched)
{
    const std::optional<Json> before = ReadRecord(sound);
    const std::optional<Json> after = ReadRecord(damaged);
    if (!before || !after)
        return PlaceMapper(name, Json(), touched).TouchRecord();
    TouchDealsOfAnEarlierReset(name, *before, *after, touched);
    for (const Json& difference : Json::diff(*before, *after)) {
        const Pointer place(difference["path"].get<std::string>());
        PlaceMapper(name, *before, touched).Map(place);
        PlaceMapper(name, *after, touched, true).Map(place);
    }
}

void TouchByChange(const std::string& name, const std::string& sound, const Mutation& change, TouchedParts& touched)
{
    const Pointer place(change.Place);
    switch (change.Kind) {
    case MutationKind::Bytes:
        return TouchByDifference(name, sound, change.Text, touched);
    case MutationKind::Repeated:
    case MutationKind::Unknown:
        return;
    case MutationKind::LeftOut:
    case MutationKind::Value:
        const std::optional<Json> before = ReadRecord(sound);
        const std::optional<Json> after = ReadRecord(change.Text);
        if (!after)
            return PlaceMapper(name, Json(), touched).TouchRecord();
        TouchDealsOfAnEarlierReset(name, *before, *after, touched);
        PlaceMapper(name, *before, touched).Map(place);
        // An entry left out of a list leaves the next in its place, untouched.
        if (change.Kind == MutationKind::Value || !before->at(place.parent_pointer()).is_array())
            PlaceMapper(name, *after, touched, true).Map(place);
        return;
    }
}

} // namespace

bool TouchedParts::Covers(std::string_view part) const
{
    return std::ranges::any_of(_parts, [&](const std::string& whole) { return IsWithin(part, whole); });
}

std::string TouchedParts::Describe() const
{
    return _parts.empty() ? "nothing" : fmt::format("{}", fmt::join(_parts, ", "));
}

const JsonHints& RecordHints()
{
    static const std::map<std::string_view, std::vector<std::string_view>, std::less<>> enumerations = {
        {"ProgressType", NamesOf<CurrencyType>()},        {"UniverseType", NamesOf<UniverseType>()},
        {"CultureType", NamesOf<CultureType>()},          {"WarriorType", NamesOf<WarriorType>()},
        {"WarriorUnitType", NamesOf<WarriorType>()},      {"BoosterCardName", NamesOf<BoosterCardName>()},
        {"BoosterCardType", NamesOf<BoosterCardType>()},  {"BoostedAttributeType", NamesOf<BoostedAttributeType>()},
        {"WaveDifficulty", NamesOf<WaveDifficulty>()},    {"Key", NamesOf<RewardElementType>()},
        {"CompletedSteps", NamesOf<TutorialsStepName>()}, {"Language", {std::begin(Languages), std::end(Languages)}},
    };
    static const JsonHints hints{
        .EnumerationOf = [](std::string_view member) -> std::span<const std::string_view> {
            const auto found = enumerations.find(member);
            return found == enumerations.end() ? std::span<const std::string_view>() : found->second;
        },
        .IsDate =
            [](std::string_view member) {
                return member == "PremiumFeatureFinishDate" || member == "ChestUnlockFinishDate" ||
                       member == "LastResetTimeTicks";
            },
    };
    return hints;
}

TouchedParts FindTouchedParts(const Save& sound, const std::string& damagedFile, const std::string& target,
                              const Mutation& change)
{
    TouchedParts touched;
    std::optional<Save> damaged;
    try {
        damaged = Save::Parse(damagedFile);
    } catch (const std::exception&) {
        touched.IsWholeLost = true;
        return touched;
    }
    const std::string store = damaged->Pref(Save::StoreKey);
    if (store == sound.Pref(Save::StoreKey))
        return touched;
    const PrefsValues soundRecords = sound.Records();
    const auto records = ReadStore(store);
    const auto isThere = [&](const auto& record) { return records->contains(record.first); };
    if (!records || std::ranges::none_of(soundRecords, isThere)) {
        touched.IsWholeLost = true;
        return touched;
    }

    std::set<std::string> names;
    for (const auto& [name, text] : soundRecords)
        names.insert(name);
    for (const auto& [name, text] : *records)
        names.insert(name);
    for (const std::string& name : names) {
        const auto soundText = soundRecords.find(name);
        const auto damagedText = records->find(name);
        const bool isSame = soundText != soundRecords.end() && damagedText != records->end() &&
                            damagedText->second == soundText->second;
        if (isSame)
            continue;
        touched.Records.insert(name);
        if (soundText == soundRecords.end() || damagedText == records->end() || !damagedText->second)
            PlaceMapper(name, Json(), touched).TouchRecord();
        else if (name == target)
            TouchByChange(name, soundText->second, change, touched);
        else
            TouchByDifference(name, soundText->second, *damagedText->second, touched);
    }
    return touched;
}

} // namespace zembrolt
