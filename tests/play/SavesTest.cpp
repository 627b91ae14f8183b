#include "core/save/UserData.h"
#include "play/PlayTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace zembrolt {
namespace {

/// What a veteran keeps of a save that lost one record, or part of one, after two starts: with the last good copy,
/// everything.
class SavesTest : public VeteranTest {
protected:
    SavesTest()
    {
        SeedLevel(4);
        SeedBalances(Currency(4426), 4775);
    }

    /// The store as the game has written it, once a clean start has made it the last good copy as well.
    UserData WrittenStore()
    {
        Enter();
        Quit();
        Enter();
        Quit();
        // The first start made the records that the seeds lack.
        _log.TakeWarnings("");
        return UserData(StoredPref("UserData").value_or(""));
    }

    std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(_options.DataFolder / name);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void WriteFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(_options.DataFolder / name) << text;
    }

    UserData CopiedStore() const
    {
        const JsonValue copy = JsonValue::Parse(ReadFile("prefs.last-good.json"), "the last good copy");
        return UserData(copy["UserData"].AsString());
    }

    /// The store with one record's text in place of its own; none leaves it out, and "null" writes a null.
    void SeedStoreWith(const UserData& store, const std::string& key, const std::optional<std::string>& text)
    {
        JsonWriter writer;
        writer.BeginObject();
        for (const std::string& name : store.Keys()) {
            if (name == key && !text)
                continue;
            writer.Key(name);
            if (name == key && text == "null")
                writer.Null();
            else
                writer.String(name == key ? *text : store.GetValue(name));
        }
        writer.EndObject();
        SeedPref("UserData", writer.Text());
    }

    /// Two starts: the first mends with one warning, the second finds nothing amiss. Returns the first's warning.
    std::string StartTwice()
    {
        Enter();
        std::vector<std::string> warnings = _log.Lines(LogLevel::Warning);
        _log.TakeWarnings("");
        Quit();
        Enter();
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
        Quit();
        EXPECT_EQ(warnings.size(), 1u) << fmt::format("{}", fmt::join(warnings, "\n"));
        return warnings.empty() ? "" : warnings.front();
    }

    /// The written store once the veteran also has a card, chests, tickets, a claimed deal, an upgrade and a streak,
    /// so that each list holds something; a clean start has made it the last good copy as well.
    UserData RichStore()
    {
        UserData store = WrittenStore();
        const auto change = [&](const std::string& key, const std::string& pointer, const std::string& value) {
            store.SetValue(key, With(store.GetValue(key), pointer, value));
        };
        store.SetValue("PlayerBoostDataManager",
                       R"({"BoosterItemsData":[{"BoosterCardName":4,"BoosterCardType":2,"Level":2,)"
                       R"("AccumulatedAmount":3}],"EnemyBoosterMultiplier":1.2})");
        change("RewardResourcesDataManager", "/InvasionTickets", R"("3")");
        change("RewardResourcesDataManager", "/ClaimedDailyDeals/0/Value", R"("2")");
        change("RewardResourcesDataManager", "/ClaimedDailyDeals/1/Value", R"("1")");
        change("ShopDataManager", "/ClaimedDailyDeals/0/Value", R"("True")");
        change("EnemyBattleDataManager", "/WaveIndex", "5");
        change("EnemyBattleDataManager", "/PlayerWinCount", "2");
        change("BattleResourcesDataManager", "/WarriorResourcesData/0/UpgradingStageData/UpgradingStage", "2");
        SeedPref("UserData", store.GetJsonString());
        const UserData rich = WrittenStore();
        _copy = ReadFile("prefs.last-good.json");
        return rich;
    }

    /// `text`, a record, with the value at `pointer` replaced by `value`, or left out where there is none.
    static std::string With(const std::string& text, const std::string& pointer,
                            const std::optional<std::string>& value)
    {
        nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text);
        const nlohmann::ordered_json::json_pointer at(pointer);
        if (value)
            tree[at] = nlohmann::ordered_json::parse(*value);
        else if (nlohmann::ordered_json& parent = tree[at.parent_pointer()]; parent.is_array())
            parent.erase(std::stoul(at.back()));
        else
            parent.erase(at.back());
        return tree.dump();
    }

    /// The pointers to the values of a record that are neither objects nor lists, those of a list's first entry only.
    static std::vector<std::string> Leaves(const nlohmann::ordered_json& tree, const std::string& pointer = "")
    {
        if (tree.is_array())
            return tree.empty() ? std::vector<std::string>() : Leaves(tree.front(), pointer + "/0");
        if (!tree.is_object())
            return {pointer};
        std::vector<std::string> leaves;
        for (const auto& [key, value] : tree.items())
            std::ranges::move(Leaves(value, pointer + "/" + key), std::back_inserter(leaves));
        return leaves;
    }

    /// Starts twice on the good store with `text` in place of the record's, beside the good store's last good copy or
    /// none. Returns the first start's warning. Without a copy, the first start must not make one.
    std::string StartTwiceWith(const UserData& good, const std::string& key, const std::string& text, bool hasCopy)
    {
        SeedStoreWith(good, key, text);
        std::filesystem::remove(_options.DataFolder / "prefs.last-good.json");
        if (hasCopy)
            WriteFile("prefs.last-good.json", _copy);
        Enter();
        std::vector<std::string> warnings = _log.Lines(LogLevel::Warning);
        _log.TakeWarnings("");
        Quit();
        EXPECT_EQ(std::filesystem::exists(_options.DataFolder / "prefs.last-good.json"), hasCopy);
        Enter();
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
        Quit();
        EXPECT_EQ(warnings.size(), 1u) << fmt::format("{}", fmt::join(warnings, "\n"));
        return warnings.empty() ? "" : warnings.front();
    }

    /// With the copy, the record ends as the copy held it and the copy still holds it; without, the damage is named
    /// all the same.
    void ExpectDamageMended(const UserData& good, const std::string& key, const std::string& text, bool hasCopy)
    {
        SCOPED_TRACE(fmt::format("{} as {} {}", key, text.substr(0, 160), hasCopy ? "with the copy" : "without"));
        const std::string warning = StartTwiceWith(good, key, text, hasCopy);
        EXPECT_THAT(warning, testing::HasSubstr(fmt::format("The record {} keeps the rest of what it holds", key)));
        const std::string kept = UserData(StoredPref("UserData").value_or("")).GetValue(key);
        if (hasCopy) {
            EXPECT_THAT(warning, testing::HasSubstr("last good copy"));
            EXPECT_EQ(kept, good.GetValue(key));
            EXPECT_EQ(CopiedStore().GetValue(key), good.GetValue(key));
        }
    }

    /// For each record and each of its leaves, the damage that `damageOf` makes of its value, if any: with the copy,
    /// and where `isAlsoWithout`, without it.
    void ExpectEachLeafMended(const std::function<std::optional<std::string>(const nlohmann::ordered_json&)>& damageOf,
                              bool isAlsoWithout)
    {
        const UserData good = RichStore();
        for (const std::string& key : good.Keys()) {
            const nlohmann::ordered_json record = nlohmann::ordered_json::parse(good.GetValue(key));
            for (const std::string& pointer : Leaves(record)) {
                const std::optional<std::string> damage =
                    damageOf(record[nlohmann::ordered_json::json_pointer(pointer)]);
                // A card's attributes follow from its level, and one that does not read is given back, though last. A
                // lesson's name that this version lacks is no damage: it is kept for the version that taught it.
                if (!damage || pointer.find("/BoosterAttributesData/") != std::string::npos ||
                    (pointer.starts_with("/CompletedSteps/") && *damage == R"("NaN")"))
                    continue;
                ExpectDamageMended(good, key, With(good.GetValue(key), pointer, *damage), true);
                if (isAlsoWithout)
                    ExpectDamageMended(good, key, With(good.GetValue(key), pointer, *damage), false);
            }
        }
    }

    std::string _copy;
};

TEST_F(SavesTest, EveryRecordLostWholeOrInPartComesBackFromTheLastGoodCopy)
{
    const UserData good = WrittenStore();
    ASSERT_GE(good.Count(), 11u);
    for (const std::string& key : good.Keys()) {
        const std::string text = good.GetValue(key);
        // Another record's text, and one cut after its first digit, which may have been the first of several.
        const std::string other = good.GetValue(key == good.Keys().front() ? good.Keys().back() : good.Keys().front());
        const std::string cut = text.substr(0, text.find_first_of("0123456789") + 1);
        // And one cut within its first text, where it has one.
        const std::size_t firstText = text.find(R"(":")");
        const std::string textCut = firstText == std::string::npos ? cut : text.substr(0, firstText + 4);
        const auto members = JsonValue::Parse(text, key).Members();
        std::string withoutFirst;
        for (std::size_t at = 1; at < members.size(); ++at)
            withoutFirst +=
                fmt::format(R"({}"{}":{})", at > 1 ? "," : "", members[at].first, members[at].second.Dump());
        withoutFirst = "{" + withoutFirst + "}";
        struct Loss {
            std::optional<std::string> Text;
            const char* Warning;
        };
        const Loss losses[] = {
            {std::nullopt, "so it comes back from the last good copy"},
            {"null", "so it comes back from the last good copy"},
            {"", "so it comes back from the last good copy"},
            {"7", "so it comes back from the last good copy"},
            {"{}", "so it comes back from the last good copy"},
            {other, "so it comes back from the last good copy"},
            {withoutFirst, members.size() > 1 ? "was left out, and comes back from the last good copy"
                                              : "so it comes back from the last good copy"},
            {cut, "from the last good copy"},
            {textCut, "from the last good copy"},
        };
        for (const auto& [lost, warning] : losses) {
            SCOPED_TRACE(fmt::format("{} as {}", key, lost.value_or("(left out)").substr(0, 80)));
            SeedStoreWith(good, key, lost);
            EXPECT_THAT(StartTwice(), testing::AllOf(testing::HasSubstr(key), testing::HasSubstr(warning)));
            const UserData kept(StoredPref("UserData").value_or(""));
            EXPECT_EQ(kept.GetValue(key), text);
            EXPECT_EQ(CopiedStore().GetValue(key), text);
        }
    }
}

// Where both the file and the copy are cut short, each record comes from whichever holds it whole: the file is cut
// within one record, and the copy within the next, so that this one comes from the copy and those before from the file.
TEST_F(SavesTest, WhereBothFilesAreCutEveryRecordThatEitherHoldsWholeComesBack)
{
    const UserData good = WrittenStore();
    const std::vector<std::string> keys = good.Keys();
    SeedPref("UserData", good.GetJsonString());
    const std::string whole = ReadFile("prefs.json");
    // A few characters into a record's text, which the file escapes twice.
    const auto within = [&](std::size_t index) {
        return index == keys.size() ? whole.size() - 3
                                    : whole.find(fmt::format(R"(\"{}\":)", keys[index])) + keys[index].size() + 12;
    };
    for (std::size_t index = 0; index < keys.size(); ++index) {
        SCOPED_TRACE(keys[index]);
        WriteFile("prefs.json", whole.substr(0, within(index)));
        WriteFile("prefs.last-good.json", whole.substr(0, within(index + 1)));
        Enter();
        Quit();
        _log.TakeWarnings("");
        const UserData kept(StoredPref("UserData").value_or(""));
        for (std::size_t record = 0; record <= index; ++record)
            EXPECT_EQ(kept.GetValue(keys[record]), good.GetValue(keys[record])) << keys[record];
    }
}

// A value that is null, of another type or no number is damage: it comes back from the copy, and without one it keeps
// its default with a warning.
TEST_F(SavesTest, EachMemberThatIsNullComesBackFromTheCopy)
{
    ExpectEachLeafMended([](const nlohmann::ordered_json&) -> std::optional<std::string> { return "null"; }, true);
}

TEST_F(SavesTest, EachMemberOfAnotherTypeComesBackFromTheCopy)
{
    ExpectEachLeafMended(
        [](const nlohmann::ordered_json& value) {
            // A number written as a text, such as "4", is no number.
            return value.is_string() ? "[]" : fmt::format(R"("{}")", value.dump());
        },
        false);
}

TEST_F(SavesTest, EachMemberThatIsNoNumberComesBackFromTheCopy)
{
    ExpectEachLeafMended(
        [](const nlohmann::ordered_json& value) -> std::optional<std::string> {
            if (!value.is_number() && !value.is_string())
                return std::nullopt;
            return R"("NaN")";
        },
        false);
}

// A value that the validator finds beyond what can be is damage too.
TEST_F(SavesTest, EachValueBeyondItsBoundsComesBackFromTheCopy)
{
    const UserData good = RichStore();
    const std::array<const char*, 3> cases[] = {
        {"CurrenciesDataManager", "/CurrencyDataItems/0/Currency", R"("-50")"},
        {"CurrenciesDataManager", "/CurrencyDataItems/1/Currency", "-1"},
        {"UserUserProgressDataManager", "/Level", "2147483648"},
        {"UserUserProgressDataManager", "/Level", "99"},
        {"UserUserProgressDataManager", "/CurrentProgress", "1e9"},
        {"UserUserProgressDataManager", "/ArchiveProgress", "-5"},
        {"EnemyBattleDataManager", "/WaveIndex", "1e308"},
        {"EnemyBattleDataManager", "/WaveIndex", "-1"},
        {"EnemyBattleDataManager", "/PlayerWinCount", "-3"},
        {"BattleProcessDataManager", "/Game2XXSpeedSec", "-100"},
        {"BattleProcessDataManager", "/Game2XXSpeedSec", "1e30"},
        {"BattleProcessDataManager", "/PremiumFeatureFinishDate", "1"},
        {"BattleProcessDataManager", "/PremiumFeatureFinishDate", "9000000000000000000"},
        {"DeviceSettingsDataManager", "/MusicVolume", "7"},
        {"DeviceSettingsDataManager", "/SfxVolume", "-1"},
        {"DeviceSettingsDataManager", "/Language", R"("Klingon")"},
        {"PlayerBattleDataManager", "/UniverseType", "99"},
        {"PlayerBattleDataManager", "/CultureType", "40"},
        {"BattleResourcesDataManager", "/WarriorResourcesData/0/UpgradingStageData/UpgradingStage", "9"},
        {"BattleResourcesDataManager", "/EnergyPerSecondData/Key", R"("-3")"},
        {"BattleResourcesDataManager", "/CastleHealthData", R"({"Key":"x","Value":"y"})"},
        {"PlayerBoostDataManager", "/EnemyBoosterMultiplier", "100"},
        {"PlayerBoostDataManager", "/BoosterItemsData/0/Level", "-1"},
        {"PlayerBoostDataManager", "/BoosterItemsData/0/AccumulatedAmount", "10000000"},
        {"RewardResourcesDataManager", "/InvasionTickets", R"("-5")"},
        {"RewardResourcesDataManager", "/ClaimedDailyDeals/0/Value", R"("-1")"},
        {"RewardResourcesDataManager", "/ChestUnlockFinishDate", "9000000000000000000"},
        {"RewardResourcesDataManager", "/HasUnclaimedChest/Key", R"("Anvil")"},
        {"ShopDataManager", "/LastResetTimeTicks", "9000000000000000000"},
    };
    for (const auto& [key, pointer, value] : cases) {
        for (const bool hasCopy : {true, false})
            ExpectDamageMended(good, key, With(good.GetValue(key), pointer, value), hasCopy);
    }
}

// The purse, the army and the squad are never empty: emptied, each comes back from the copy. So does every entry lost
// from a list that the game only adds to, and it takes its place among the others.
TEST_F(SavesTest, AListEmptiedOrAnEntryLostFromAListThatTheGameOnlyAddsToComesBackFromTheCopy)
{
    const UserData good = RichStore();
    const std::array<const char*, 2> lists[] = {
        {"CurrenciesDataManager", "/CurrencyDataItems"},      {"BattleResourcesDataManager", "/WarriorResourcesData"},
        {"BattleResourcesDataManager", "/SelectedWarriors"},  {"PlayerBoostDataManager", "/BoosterItemsData"},
        {"RewardResourcesDataManager", "/ClaimedDailyDeals"}, {"ShopDataManager", "/ClaimedDailyDeals"},
        {"TutorialDataManager", "/CompletedSteps"},
    };
    for (const auto& [key, pointer] : lists) {
        const std::string text = good.GetValue(key);
        ExpectDamageMended(good, key, With(text, pointer, "[]"), true);
        const auto entries = nlohmann::ordered_json::parse(text)[nlohmann::ordered_json::json_pointer(pointer)];
        for (const std::size_t lost : {std::size_t{0}, entries.size() - 1})
            ExpectDamageMended(good, key, With(text, fmt::format("{}/{}", pointer, lost), std::nullopt), true);
    }
    // Without the copy, an emptied list that the game never leaves so is named.
    for (const char* pointer : {"/WarriorResourcesData", "/SelectedWarriors"}) {
        const std::string text = With(good.GetValue("BattleResourcesDataManager"), pointer, "[]");
        EXPECT_THAT(StartTwiceWith(good, "BattleResourcesDataManager", text, false),
                    testing::HasSubstr(fmt::format("{} is empty, which the game never leaves it", pointer + 1)));
    }
}

// A lesson whose name is cut short is taught again no more: the copy gives the name back. The cut one stays, as a
// name that this version lacks does.
TEST_F(SavesTest, ALessonWhoseNameIsCutShortIsStillCompleted)
{
    const UserData good = RichStore();
    const std::string text = With(good.GetValue("TutorialDataManager"), "/CompletedSteps/1", R"("Battlefi")");
    StartTwiceWith(good, "TutorialDataManager", text, true);
    const auto kept = nlohmann::ordered_json::parse(
        UserData(StoredPref("UserData").value_or("")).GetValue("TutorialDataManager"))["CompletedSteps"];
    const auto steps = nlohmann::ordered_json::parse(good.GetValue("TutorialDataManager"))["CompletedSteps"];
    for (const auto& step : steps)
        EXPECT_THAT(kept, testing::Contains(step));
}

// Without a copy, what the damage took keeps its default or its bound, as it always has.
TEST_F(SavesTest, WithoutACopyADamagedValueKeepsItsDefaultOrItsBound)
{
    const UserData good = RichStore();
    struct Case {
        const char* Key;
        const char* Pointer;
        const char* Damage;
        const char* Kept;
    };
    const Case cases[] = {
        {"CurrenciesDataManager", "/CurrencyDataItems/0/Currency", R"("NaN")", R"("ProgressType":1,"Currency":"0")"},
        {"CurrenciesDataManager", "/CurrencyDataItems/0/Currency", R"("-50")", R"("ProgressType":1,"Currency":"0")"},
        // 50 coins and no diamonds.
        {"CurrenciesDataManager", "/CurrencyDataItems", "[]",
         R"([{"ProgressType":1,"Currency":"50","CurrencyEarned":"50"},{"ProgressType":0,"Currency":"0")"},
        {"UserUserProgressDataManager", "/Level", R"("4")", R"("Level":0)"},
        {"UserUserProgressDataManager", "/Level", "99", R"("Level":40)"},
        {"EnemyBattleDataManager", "/WaveIndex", "1e308", R"("WaveIndex":0)"},
        // One Stone Age swordsman.
        {"BattleResourcesDataManager", "/WarriorResourcesData", "[]",
         R"("WarriorResourcesData":[{"BattlefieldWarriorData":{"CultureType":0,"WarriorType":0,)"},
        {"BattleResourcesDataManager", "/SelectedWarriors", "[]",
         R"("SelectedWarriors":[{"UniverseType":0,"WarriorUnitType":0,"CultureType":0,"IsAllie":true}])"},
    };
    for (const auto& [key, pointer, damage, kept] : cases) {
        SCOPED_TRACE(fmt::format("{} {} as {}", key, pointer, damage));
        StartTwiceWith(good, key, With(good.GetValue(key), pointer, damage), false);
        EXPECT_THAT(UserData(StoredPref("UserData").value_or("")).GetValue(key), testing::HasSubstr(kept));
    }
}

// The deals of the copy's day are no deals of today's, so none of them comes back.
TEST_F(SavesTest, DealsOfAnotherResetDoNotComeBack)
{
    const UserData good = RichStore();
    const std::string reset = std::to_string(
        nlohmann::ordered_json::parse(good.GetValue("ShopDataManager"))["LastResetTimeTicks"].get<std::int64_t>());
    std::string copy = _copy;
    copy.replace(copy.find(reset), reset.size(), std::to_string(std::stoll(reset) - 1));
    const std::string text = With(good.GetValue("ShopDataManager"), "/ClaimedDailyDeals/0", std::nullopt);
    SeedStoreWith(good, "ShopDataManager", text);
    WriteFile("prefs.last-good.json", copy);
    Enter();
    Quit();
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    EXPECT_EQ(UserData(StoredPref("UserData").value_or("")).GetValue("ShopDataManager"), text);
}

// Only a record that the copy lacks as well starts again, and says so.
TEST_F(SavesTest, ARecordLostWithItsCopyStartsAgainWithAWarning)
{
    const UserData good = WrittenStore();
    for (const std::string& key : good.Keys()) {
        SCOPED_TRACE(key);
        std::filesystem::remove(_options.DataFolder / "prefs.last-good.json");
        SeedStoreWith(good, key, "{}");
        EXPECT_THAT(StartTwice(), testing::AllOf(testing::HasSubstr(key),
                                                 testing::HasSubstr("so it starts again from a new player's")));
        SeedPref("UserData", good.GetJsonString());
    }
}

} // namespace
} // namespace zembrolt
