#include "Readers.h"

#include "Fault.h"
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

#include <map>
#include <sys/mman.h>
#include <unistd.h>

namespace zembrolt {
namespace {

/// What `read` gives, or nothing if it refuses its text in the proper way.
template <class Read>
auto UnlessRefused(const Read& read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Saves

struct Tables {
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
    void SetDataValue(const std::string&, std::string, bool) override {}
    bool Contains(const std::string&) const override { return true; }

private:
    std::string _text;
};

/// Whatever a manager has made of the text, it must be able to write it and read it back.
template <class Manager>
void ReadRecord(std::string_view text, const auto&... tables)
{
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
    if (const auto written = UnlessRefused([&] { return rewrite(text); }))
        MustHold(rewrite(*written) == *written, "{} is read back differently", *written);
}

/// What the quick reader of objects of texts reads, the parser reads the same.
void ReadTexts(std::string_view text)
{
    const auto texts = JsonValue::ParseTexts(text);
    if (!texts)
        return;
    std::map<std::string, std::string> quick;
    for (const auto& [key, value] : *texts)
        quick[key] = value;
    const std::optional<JsonValue> parsed = UnlessRefused([&] { return JsonValue::Parse(text, "the store"); });
    MustHold(parsed.has_value(), "the parser refuses what the quick reader reads");
    const std::vector<std::pair<std::string, JsonValue>> members = parsed->Members();
    MustHold(members.size() == quick.size() && std::ranges::all_of(members,
                                                                   [&](const auto& member) {
                                                                       return member.second.IsString() &&
                                                                              quick[member.first] ==
                                                                                  member.second.AsString();
                                                                   }),
             "the quick reader and the parser differ");
}

void ReadStore(std::string_view text)
{
    ReadTexts(text);
    Prefs::SetString(DataManager::UserDataPrefsName, std::string(text));
    DataManager store;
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

    Prefs::SetString("RemoteConfigDataManager_RemoteConfigData", std::string(text));
    const RemoteConfigDataManager remote{RemoteConfigCustomDataItems()};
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
    MustHold(*amount + 1 - *amount == 1, "{} cannot be counted on from", *amount);
    MustHold((amount->ToClampedInt() < 0) == (*amount < 0), "{} changes its sign when it is clamped", *amount);
    MustHold(!amount->GetCoinsText().empty() && !BigIntegerFormatter::Format(*amount).empty(), "{} has no text",
             *amount);
}

// Rich text

void ReadRichText(std::string_view text)
{
    MustHold(TextLayout::WithoutTags(text).size() <= 3 * text.size(), "the text grows without its tags");
    for (const Vec2 box : {Vec2(0), Vec2(300, 120)}) {
        const TextLayout layout = TextLayout::Fit(text, {.Outline = 4, .Wraps = box.x > 0}, box);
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
        MustHold(write(_descriptor, text.data(), text.size()) == std::ssize(text), "the answer cannot be stored");
    }
    AnswerFile(const AnswerFile&) = delete;
    ~AnswerFile() { close(_descriptor); }

    std::string Address() const { return fmt::format("file:///proc/self/fd/{}", _descriptor); }

private:
    int _descriptor;
};

void ReadRemoteAnswer(std::string_view text)
{
    const AnswerFile answer(text);
    RemoteConfigDataManager record{RemoteConfigCustomDataItems()};
    const CorvaneRemoteConfigManager listener(record);
    RemoteConfigService::SetAddress(answer.Address());
    RemoteConfigService::Fetch();
    RemoteConfigService::WaitForPendingFetch(std::chrono::minutes(1));
    RemoteConfigService::DeliverAnswer();
    record.CheckUpdate();

    for (const RemoteConfigDataItem& item : record.Data().RemoteConfigDataItems()) {
        item.GetInt();
        item.GetBool();
        item.GetAbScenario();
    }
    MustHold(RemoteConfigDataManager(RemoteConfigCustomDataItems()).GetDataAsJson() == record.GetDataAsJson(),
             "the answer is read back differently at the next start");
    Prefs::DeleteAll();
}

} // namespace

std::span<const Reader> Readers()
{
    static constexpr Reader readers[] = {
        {"saves", ReadSave}, {"amounts", ReadAmount}, {"rich-text", ReadRichText}, {"remote", ReadRemoteAnswer}};
    return readers;
}

} // namespace zembrolt
