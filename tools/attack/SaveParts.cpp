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

/// None for a store that is no JSON object. A record written as an object stands as its text, and one that is
/// neither as none.
std::optional<std::map<std::string, std::optional<std::string>>> ReadStore(const std::string& text)
{
    try {
        std::map<std::string, std::optional<std::string>> records;
        for (const auto& [name, value] : JsonValue::Parse(text, "the store").Members()) {
            records[name] = value.IsString()   ? std::optional(value.AsString())
                            : value.IsObject() ? std::optional(value.Dump())
                                               : std::nullopt;
        }
        return records;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// What is left whole of a tree whose text ends inside the value at the place: all that comes before that value,
/// except the entry of a list that holds it, which does not read whole.
Json WholeBefore(const Json& node, std::span<const std::string> tokens)
{
    Json kept = node.is_array() ? Json::array() : Json::object();
    for (const auto& item : node.items()) {
        if (item.key() == tokens.front()) {
            if (tokens.size() > 1 && node.is_object())
                kept[item.key()] = WholeBefore(item.value(), tokens.subspan(1));
            break;
        }
        if (node.is_array())
            kept.push_back(item.value());
        else
            kept[item.key()] = item.value();
    }
    return kept;
}

std::vector<std::string> Tokens(Pointer place)
{
    std::vector<std::string> tokens;
    for (; !place.empty(); place = place.parent_pointer())
        tokens.insert(tokens.begin(), place.back());
    return tokens;
}

/// How the game reads a damaged record.
enum class Reading {
    /// As an object that holds some of the record's members.
    Object,
    /// As what cannot be told without the game's own reader, such as an object cut short or scribbled on.
    Unknown,
    /// As nothing of the record: missing, null or empty, no object, or an object that holds none of its members.
    Lost,
};

Reading ReadDamaged(const std::optional<std::string>& damaged, const Json& sound, const Mutation* cut)
{
    if (!damaged || damaged->empty())
        return Reading::Lost;
    std::optional<Json> read =
        cut ? std::optional(WholeBefore(sound, Tokens(Pointer(cut->Place)))) : ReadRecord(*damaged);
    if (!read) {
        const std::size_t first = damaged->find_first_not_of(" \t\n\r");
        return first != std::string::npos && (*damaged)[first] == '{' ? Reading::Unknown : Reading::Lost;
    }
    const bool holdsAKnownMember =
        std::ranges::any_of(read->items(), [&](const auto& member) { return sound.contains(member.key()); });
    return holdsAKnownMember ? Reading::Object : Reading::Lost;
}

bool IsSame(const std::string& file, const Save& save)
{
    try {
        return Save::Parse(file).Prefs == save.Prefs;
    } catch (const std::exception&) {
        return false;
    }
}

std::string WithoutQuotes(const std::string& text)
{
    return text.substr(1, text.size() - 2);
}

/// The record as its store writes it: its name and its text.
std::string StoreMember(const std::string& record, const std::string& text)
{
    JsonWriter writer;
    writer.BeginObject();
    writer.Key(record);
    writer.String(text);
    writer.EndObject();
    return WithoutQuotes(writer.Text());
}

/// The same within a JSON text.
std::string Escaped(const std::string& text)
{
    JsonWriter writer;
    writer.String(text);
    return WithoutQuotes(writer.Text());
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
    case MutationKind::Cut: {
        const Json before = *ReadRecord(sound);
        for (const Json& difference : Json::diff(before, WholeBefore(before, Tokens(place))))
            PlaceMapper(name, before, touched).Map(Pointer(difference["path"].get<std::string>()));
        return;
    }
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

TouchedParts PartsOf(const std::set<std::string>& records)
{
    TouchedParts touched;
    for (const std::string& record : records)
        PlaceMapper(record, Json(), touched).TouchRecord();
    return touched;
}

bool HoldsWhole(std::string_view text, const Save& save, const std::string& record, bool isStore)
{
    const std::string member = StoreMember(record, save.Records()[record]);
    return text.find(isStore ? member : Escaped(member)) != std::string_view::npos;
}

TouchedParts FindTouchedParts(const Save& sound, const Save& copy, const Damage& damage)
{
    TouchedParts touched;
    const PrefsValues soundRecords = sound.Records();
    const auto isInCopy = [&](const std::string& record) {
        return damage.CopyText && copy.Records().contains(record) && HoldsWhole(*damage.CopyText, copy, record);
    };
    const auto takeWhole = [&](const std::string& record) {
        touched.Records.insert(record);
        if (isInCopy(record))
            touched.FromCopy.insert(record);
        PlaceMapper(record, Json(), touched).TouchRecord();
    };

    std::optional<Save> damaged;
    try {
        damaged = Save::Parse(damage.FileText);
    } catch (const std::exception&) {
    }
    const bool isStore = damage.Target == Save::StoreKey;
    const std::string store = damaged ? damaged->Pref(Save::StoreKey) : std::string();
    const auto records = damaged ? ReadStore(store) : std::nullopt;
    const auto isThere = [&](const auto& record) { return records->contains(record.first); };
    // The game reads no more of a file than this, and what lies beyond is lost.
    const bool isLonger = damage.FileText.size() + damage.TrailingZeros > PrefsFile::MaxFileSize;
    if (!records || isLonger || std::ranges::none_of(soundRecords, isThere)) {
        // What the damaged text holds whole can come back from it. Where the copy does not hold it whole, it must if
        // the text is cut after it, or followed by zeros; beside a fault of another kind, it may be lost with the rest.
        touched.IsWholeLost = true;
        const bool isCopySound = damage.CopyText && IsSame(*damage.CopyText, copy);
        const std::string text = isStore ? store : damage.FileText.substr(0, PrefsFile::MaxFileSize);
        const bool isCut = (isStore ? sound.Pref(Save::StoreKey) : sound.Text()).starts_with(text);
        for (const auto& [name, record] : soundRecords) {
            if (!HoldsWhole(text, sound, name, isStore)) {
                takeWhole(name);
            } else if (isCopySound || !isCut) {
                touched.Records.insert(name);
                if (isCopySound)
                    touched.FromEither.insert(name);
                PlaceMapper(name, Json(), touched).TouchRecord();
            }
        }
        return touched;
    }
    if (store == sound.Pref(Save::StoreKey))
        return touched;

    std::set<std::string> names;
    for (const auto& [name, text] : soundRecords)
        names.insert(name);
    for (const auto& [name, text] : *records)
        names.insert(name);
    for (const std::string& name : names) {
        const auto soundText = soundRecords.find(name);
        const auto damagedText = records->find(name);
        const std::optional<std::string> text = damagedText == records->end() ? std::nullopt : damagedText->second;
        if (soundText != soundRecords.end() && text == soundText->second)
            continue;
        touched.Records.insert(name);
        if (soundText == soundRecords.end()) {
            PlaceMapper(name, Json(), touched).TouchRecord();
            continue;
        }
        const Json soundTree = *ReadRecord(soundText->second);
        const bool isTarget = name == damage.Target;
        const Mutation* const cut = isTarget && damage.Change.Kind == MutationKind::Cut ? &damage.Change : nullptr;
        switch (ReadDamaged(text, soundTree, cut)) {
        case Reading::Lost:
            touched.Lost.insert(name);
            touched.MustBeNamed.insert(name);
            takeWhole(name);
            continue;
        case Reading::Unknown:
            touched.MustBeNamed.insert(name);
            break;
        case Reading::Object:
            break;
        }
        const Pointer place(isTarget ? damage.Change.Place : "");
        // A member that the record always writes, left out, is damage that the game must name.
        if (isTarget && (damage.Change.Kind == MutationKind::Cut || (damage.Change.Kind == MutationKind::LeftOut &&
                                                                     soundTree[place.parent_pointer()].is_object())))
            touched.MustBeNamed.insert(name);
        if (isTarget)
            TouchByChange(name, soundText->second, damage.Change, touched);
        else
            TouchByDifference(name, soundText->second, *text, touched);
    }
    return touched;
}

} // namespace zembrolt
