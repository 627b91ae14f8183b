/*
 * Wraps the game's readers of saves, amounts, rich text, remote answers and JSON as functions that
 * take any bytes and complain through MustHold. Most of them check a round trip: whatever was made
 * of the text is written out, read again and compared, so odd input may be mended or refused but
 * must then stay as it is. The JSON checks compare several readers of the same text with the
 * strict parser, and also read the text cut short. Saves and remote answers go through the shared
 * Prefs, which those wrappers empty at their end so that one input does not leak into the next.
 */
#include "Readers.h"

#include "Fault.h"
#include "Save.h"
#include "battle/progress/UserUserProgressDataManager.h"
#include "battle/resources/BattleResourcesData.h"
#include "battle/resources/BattleResourcesDataManager.h"
#include "battle/runtime/BattleProcessDataManager.h"
#include "battle/runtime/EnemyBattleDataManager.h"
#include "battle/runtime/PlayerBattleDataManager.h"
#include "core/currency/BigIntegerFormatter.h"
#include "core/currency/CurrenciesDataManager.h"
#include "core/rewards/StringEnumParserBridge.h"
#include "core/save/DataManager.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "engine/base/Process.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/text/TextLayout.h"
#include "meta/boosters/PlayerBoostDataManager.h"
#include "meta/chests/RewardResourcesDataManager.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "meta/shop/ShopDataManager.h"
#include "shell/remote/CorvaneRemoteConfigManager.h"
#include "ui/tutorials/TutorialDataManager.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sys/mman.h>
#include <unistd.h>

namespace zembrolt {
namespace {

/// What `read` gives, or nothing if it refuses its text in the proper way.
template <class Read>
auto UnlessRefused(const Read& read) -> std::optional<decltype(read())>
{
    // Only a FormatError counts as a refusal. Any other exception passes through to the caller and
    // so counts as misbehaviour.
    try {
        return read();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Saves

struct Tables {
    // Members are initialised before this body runs, so this call serves the records that are read
    // with the tables later, not the loading of the tables below.
    Tables() { StringEnumParserBridge::Init({}, RewardTypeUtil::Parse); }

    UserProgressServerData Levels = UserProgressServerData::Load();
    PlayerBoosterServerDataContainer Boosters = PlayerBoosterServerDataContainer::Load();
    ShopServerDataContainer Shop = ShopServerDataContainer::Load();
    std::vector<std::string> Languages = Localization::Languages();
};

/// Gives one text for whichever record is asked for, so that each input tries every reader.
class OneTextStore final : public IDataManager {
public:
    explicit OneTextStore(std::string_view text) : _text(text) {}

    std::string GetDataValue(const std::string&) const override { return _text; }
    // Writes are dropped, so a manager that saves while it is being built still finds the input
    // unchanged.
    void SetDataValue(const std::string&, std::string, bool) override {}
    bool Contains(const std::string&) const override { return true; }

private:
    std::string _text;
};

/// Whatever a manager has made of the text, it must be able to write it and read it back.
template <class Manager>
void ReadRecord(std::string_view text, const auto&... tables)
{
    // The first manager may mend or drop what it likes, so its output is not compared with the
    // input. Only its own output must come back the same from a second manager. Nothing is caught
    // here, so a manager that throws on any text at all fails the run.
    OneTextStore store(text);
    const std::string written = Manager(store, tables...).GetDataAsJson();
    OneTextStore nextStart(written);
    const std::string rewritten = Manager(nextStart, tables...).GetDataAsJson();
    MustHold(written == rewritten, "{} is read back as {}", written, rewritten);
}

/// Its manager needs half the game, and is attacked there.
void ReadBattleResources(std::string_view text)
{
    const auto rewrite = [](std::string_view json) {
        return ToJson<BattleResourcesDataSaveFormat>(
            BattleResourcesData(FromJson<BattleResourcesDataSaveFormat>(json, "the record")));
    };
    // Only the first rewrite may refuse. The second stands outside UnlessRefused, so a FormatError
    // on text that the game itself has written escapes as a failure.
    if (const auto written = UnlessRefused([&] { return rewrite(text); }))
        MustHold(rewrite(*written) == *written, "{} is read back differently", *written);
}

// JSON

using Texts = std::vector<std::pair<std::string, std::string>>;

/// The value of each key, the later of two standing, as in every reader.
std::map<std::string, std::string> ByKey(const Texts& texts)
{
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : texts)
        values[key] = value;
    return values;
}

/// What the strict parser makes of an object of texts, if the text is one.
std::optional<std::map<std::string, std::string>> TextsOf(const JsonValue& parsed)
{
    if (!parsed.IsObject())
        return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : parsed.Members()) {
        if (!value.IsString())
            return std::nullopt;
        values[key] = value.AsString();
    }
    return values;
}

/// Whether an object of a text that parses repeats a key, whose later value then stands for the earlier.
bool RepeatsAKey(std::string_view text)
{
    // Open is a stack with one set of keys for each object that is still open. Arrays push
    // nothing, since keys occur only in objects.
    struct Keys : nlohmann::json_sax<nlohmann::json> {
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return Open.emplace_back(), true; }
        // A key that is already in the set makes Repeats true and the whole expression false,
        // which ends the parse. In {"a":1,"a":2} the second insert fails; in {"a":{"a":1}} the two
        // keys go into different sets and nothing repeats.
        bool key(string_t& key) override { return Open.back().insert(key).second || !(Repeats = true); }
        bool end_object() override { return Open.pop_back(), true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
        std::vector<std::set<std::string>> Open;
        bool Repeats = false;
    } keys;
    nlohmann::json::sax_parse(text, &keys);
    // The result of the parse is ignored, so a text that breaks off after a repeated key still
    // counts as repeating one.
    return keys.Repeats;
}

/// Each reader that is not the strict parser reads what the parser reads, and refuses what it refuses. The forgiving
/// reader may only drop what lies beyond its longest lists.
void HoldReadersToTheParser(std::string_view text, const std::optional<JsonValue>& parsed)
{
    // Exactly one of the two must be there: a fault or a parsed value.
    MustHold(JsonValue::FindFault(text).has_value() != parsed.has_value(), "the fault finder and the parser differ");
    const std::optional<Texts> texts = JsonValue::ParseTexts(text);
    const SalvagedTexts salvaged = JsonValue::SalvageTexts(text);
    const auto parsedTexts = parsed ? TextsOf(*parsed) : std::nullopt;
    // Where a key repeats, the parser's tree holds only the later value, and the earlier may have been no text.
    MustHold(texts ? parsedTexts.has_value() : !parsedTexts || RepeatsAKey(text),
             "the reader of texts and the parser differ on the whole");
    MustHold(salvaged.Fault.empty() == texts.has_value(), "the salvaging reader of texts says {}", salvaged.Fault);
    if (texts)
        MustHold(ByKey(*texts) == *parsedTexts && salvaged.Whole == *texts, "the readers of texts read otherwise");
    if (!parsed)
        return;
    // This call is not wrapped in UnlessRefused: the strict parser has accepted the text, so a
    // refusal here is a failure. Without mends both trees must dump alike, and with mends each one
    // must be a drop.
    const JsonValue forgiving = JsonValue::ParseForgiving(text, "the text");
    const std::vector<std::string>& mends = forgiving.Salvage().Mends;
    MustHold(mends.empty()
                 ? forgiving.Dump() == parsed->Dump()
                 : std::ranges::all_of(mends, [](const auto& mend) { return mend.starts_with("dropped the "); }),
             "the forgiving reader reads otherwise: {}", fmt::join(mends, "; "));
}

/// Whether all that `part` holds is what `whole` holds at the same place, where a list or an object may hold less.
bool LiesWithin(const JsonValue& part, const JsonValue& whole)
{
    if (part.IsArray()) {
        const std::vector<JsonValue> parts = part.Items();
        const std::vector<JsonValue> wholes = whole.IsArray() ? whole.Items() : std::vector<JsonValue>();
        // Items are compared by position, so [1,2] lies within [1,2,3] but [1,3] does not. The
        // sizes must be compared before first() is called, which may not be asked for more items
        // than there are.
        return whole.IsArray() && parts.size() <= wholes.size() &&
               std::ranges::equal(parts, std::span(wholes).first(parts.size()), LiesWithin);
    }
    if (part.IsObject()) {
        // Members are looked up by name, so their order does not matter, and members that only the
        // whole has are ignored.
        return whole.IsObject() && std::ranges::all_of(part.Members(), [&](const auto& member) {
                   const std::optional<JsonValue> there = whole.Find(member.first);
                   return there && LiesWithin(member.second, *there);
               });
    }
    // Anything else must be equal in full: a 12 that was cut to 1 fails here.
    return part.Dump() == whole.Dump();
}

/// What a salvaging reader keeps whole of a text cut at `end` is what the whole text holds there.
void HoldACutToTheWhole(std::string_view text, std::size_t end, const std::optional<JsonValue>& parsed)
{
    const std::string_view cut = text.substr(0, end);
    const SalvagedTexts whole = JsonValue::SalvageTexts(text);
    const SalvagedTexts part = JsonValue::SalvageTexts(cut);
    MustHold(part.Whole.size() <= whole.Whole.size() &&
                 std::ranges::equal(part.Whole, std::span(whole.Whole).first(part.Whole.size())),
             "a text cut at byte {} holds members that the whole does not", end);
    // The member that was cut must be the next one of the whole text. If {"a":"x","b":"yz"} is cut
    // after the y, one whole member comes before it, so b with "y" is held against member 1, b
    // with "yz". If the uncut text itself breaks off at that member, its own Cut is what to
    // compare with.
    if (part.Cut) {
        const auto there =
            part.Whole.size() < whole.Whole.size() ? std::optional(whole.Whole[part.Whole.size()]) : whole.Cut;
        MustHold(there && there->first == part.Cut->first && there->second.starts_with(part.Cut->second),
                 "a text cut at byte {} holds the beginning of a member that the whole does not", end);
    }
    // A cut that leaves a whole text, such as 1 of 12, is no cut to any reader.
    if (!parsed || !JsonValue::FindFault(cut) || RepeatsAKey(text) ||
        !JsonValue::ParseForgiving(text, "the text").Salvage().Mends.empty())
        return;
    // The forgiving reader may refuse a cut text, but what it does return must lie within the
    // whole. Repeated keys were ruled out above because a cut of {"a":1,"a":2} after the first
    // member rightly holds 1, where the whole holds 2.
    if (const auto read = UnlessRefused([&] { return JsonValue::ParseForgiving(cut, "the cut"); }))
        MustHold(LiesWithin(*read, *parsed), "a text cut at byte {} is read as {}, which the whole does not hold", end,
                 read->Dump());
}

/// PrefsFile::Load, on a data folder that holds a preferences file and no other: a text that the parser reads as an
/// object of texts, it reads the same.
void LoadPrefs(std::string_view text, const std::map<std::string, std::string>& texts)
{
    // One folder serves all calls, and each call writes over the file of the one before.
    static const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, text);
    PrefsFile file(folder.Path());
    const PrefsFile::Loaded loaded = file.Load();
    MustHold(loaded.Values == PrefsValues(texts.begin(), texts.end()),
             "the preferences file is read otherwise than the parser reads it");
}

void ReadJsonText(std::string_view text)
{
    const std::optional<JsonValue> parsed = UnlessRefused([&] { return JsonValue::Parse(text, "the text"); });
    HoldReadersToTheParser(text, parsed);
    // For 10 bytes the cuts fall at 3, 5, 8 and 9, and at a place from 0 to 10 that the text's own
    // hash picks, so no dice are needed. For an empty text, min keeps the subtraction from
    // wrapping below zero, and the added 1 keeps the remainder from dividing by zero.
    for (const std::size_t end :
         {text.size() / 3, text.size() / 2, text.size() - text.size() / 4,
          text.size() - std::min<std::size_t>(text.size(), 1), std::hash<std::string_view>()(text) % (text.size() + 1)})
        HoldACutToTheWhole(text, end, parsed);
    // Only an object of texts goes on to the preferences file. ByKey settles repeated keys first,
    // as the file's values hold each key once.
    if (const std::optional<Texts> texts = JsonValue::ParseTexts(text))
        LoadPrefs(text, ByKey(*texts));
}

void ReadStore(std::string_view text)
{
    HoldReadersToTheParser(text, UnlessRefused([&] { return JsonValue::Parse(text, "the store"); }));
    Prefs::SetString(DataManager::UserDataPrefsName, std::string(text));
    DataManager store;
    // Saving first lets the fresh DataManager below read what this one made of the text, and not
    // the raw input again.
    store.SaveData();
    MustHold(DataManager().UserDataJson() == store.UserDataJson(), "the store is read back differently");
}

void ReadSave(std::string_view text)
{
    const Tables& tables = Process::Local<Tables>();
    ReadStore(text);
    ReadBattleResources(text);
    ReadRecord<BattleProcessDataManager>(text);
    ReadRecord<CurrenciesDataManager>(text);
    ReadRecord<DeviceSettingsDataManager>(text, tables.Languages);
    ReadRecord<EnemyBattleDataManager>(text);
    ReadRecord<PlayerBattleDataManager>(text, HeldCulturesReader(&BattleResourcesDataManager::ReadHeldCultures));
    ReadRecord<PlayerBoostDataManager>(text, tables.Boosters);
    ReadRecord<RewardResourcesDataManager>(text, tables.Shop);
    ReadRecord<ShopDataManager>(text, tables.Shop);
    ReadRecord<TutorialDataManager>(text);
    ReadRecord<UserUserProgressDataManager>(text, tables.Levels);

    // The remote configuration has a preference of its own outside the store, so it is put there
    // directly and not given through a OneTextStore.
    Prefs::SetString("RemoteConfigDataManager_RemoteConfigData", std::string(text));
    const RemoteConfigDataManager remote{RemoteConfigCustomDataItems()};
    // The number is of no interest, only that asking for it does not throw.
    remote.Data().GetData(RemoteConfigDataCustomKey::EnemyWaveInterval).GetInt();
    Prefs::DeleteAll();
}

// Amounts

void ReadAmount(std::string_view text)
{
    const std::optional<Currency> amount = UnlessRefused([&] { return Currency(text); });
    if (!amount)
        return;
    MustHold(Currency(amount->ToString()) == *amount, "{} is read back differently", *amount);
    // Shows that no digits are lost. A double would fail at 1e17, where adding 1 changes nothing
    // and the difference is 0.
    MustHold(*amount + 1 - *amount == 1, "{} cannot be counted on from", *amount);
    // A plain cut to 32 bits would turn 3000000000 into -1294967296, while a clamped amount keeps
    // its sign.
    MustHold((amount->ToClampedInt() < 0) == (*amount < 0), "{} changes its sign when it is clamped", *amount);
    MustHold(!amount->GetCoinsText().empty() && !BigIntegerFormatter::Format(*amount).empty(), "{} has no text",
             *amount);
}

// Rich text

void ReadRichText(std::string_view text)
{
    // The stripped text may be longer than the input, but by no more than three bytes for each
    // byte of it.
    MustHold(TextLayout::WithoutTags(text).size() <= 3 * text.size(), "the text grows without its tags");
    // The first box has no width and so turns wrapping off; the second one wraps.
    for (const Vec2 box : {Vec2(0), Vec2(300, 120)}) {
        const TextLayout layout = TextLayout::Fit(text, {.Outline = 4, .Wraps = box.x > 0}, box);
        // One test covers both numbers, since an infinite or undefined part leaves the sum
        // infinite or undefined too.
        MustHold(std::isfinite(layout.Extent.x + layout.Extent.y), "the text has no finite size");
        for (const TextMark& mark : layout.Marks)
            MustHold(std::isfinite(mark.Position.x + mark.Position.y + mark.Size), "a letter has no finite place");
    }
}

// Remote answers

/// A file in memory, for the service to fetch.
class AnswerFile {
public:
    explicit AnswerFile(std::string_view text) : _descriptor(memfd_create("answer", MFD_CLOEXEC))
    {
        // If no file could be made, the descriptor is -1 and write returns -1, so this check
        // catches that failure as well as a short write.
        MustHold(write(_descriptor, text.data(), text.size()) == std::ssize(text), "the answer cannot be stored");
    }
    // A copy would close the same descriptor a second time.
    AnswerFile(const AnswerFile&) = delete;
    ~AnswerFile() { close(_descriptor); }

    // The address works only inside this process and only while the descriptor is open, so the
    // object must outlive the fetch.
    std::string Address() const { return fmt::format("file:///proc/self/fd/{}", _descriptor); }

private:
    int _descriptor;
};

void ReadRemoteAnswer(std::string_view text)
{
    const AnswerFile answer(text);
    RemoteConfigDataManager record{RemoteConfigCustomDataItems()};
    // Stands before the answer is delivered, and after the record that it is given, so that it is
    // destroyed first.
    const CorvaneRemoteConfigManager listener(record);
    RemoteConfigService::SetAddress(answer.Address());
    RemoteConfigService::Fetch();
    RemoteConfigService::WaitForPendingFetch(std::chrono::minutes(1));
    RemoteConfigService::DeliverAnswer();
    record.CheckUpdate();

    // Each item is asked for every kind of value, whatever it holds. The results are dropped,
    // since only an exception would matter.
    for (const RemoteConfigDataItem& item : record.Data().RemoteConfigDataItems()) {
        item.GetInt();
        item.GetBool();
        item.GetAbScenario();
    }
    // A new manager stands for the next start and has only the preferences to read from, so this
    // must come before they are deleted.
    MustHold(RemoteConfigDataManager(RemoteConfigCustomDataItems()).GetDataAsJson() == record.GetDataAsJson(),
             "the answer is read back differently at the next start");
    Prefs::DeleteAll();
}

} // namespace

std::span<const Reader> Readers()
{
    // Each name is also the name of a corpus folder, so the two must be renamed together. The
    // array is static because the span that is returned points into it.
    static constexpr Reader readers[] = {{"saves", ReadSave},
                                         {"amounts", ReadAmount},
                                         {"rich-text", ReadRichText},
                                         {"remote", ReadRemoteAnswer},
                                         {"json", ReadJsonText}};
    return readers;
}

} // namespace zembrolt
