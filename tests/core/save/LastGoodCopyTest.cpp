#include "core/save/BaseDataManager.h"
#include "core/save/CommonHoldmark.h"
#include "core/save/DataManager.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {
namespace {

enum class Metal { Tin, Iron };
BOOST_DESCRIBE_ENUM(Metal, Tin, Iron)

struct Bar {
    Metal Kind = Metal::Tin;
    int Weight = 1;
};
BOOST_DESCRIBE_STRUCT(Bar, (), (Kind, Weight))

struct Vault {
    int Coins = 0;
    std::vector<Bar> Bars;
};
BOOST_DESCRIBE_STRUCT(Vault, (), (Coins, Bars))

struct StoredVault : BaseDataManager<Vault> {
    explicit StoredVault(IDataManager& store)
        : BaseDataManager(store, "Vault",
                          [](Vault& vault, RecordRepairs&) { RecordMustHold(vault.Coins >= 0, "coins that can be"); })
    {
    }
};

constexpr std::string_view GoodVault = R"({"Coins":40,"Bars":[{"Kind":1,"Weight":5}]})";

/// The preferences file that holds a store of these records.
std::string FileOf(const std::map<std::string, std::string>& records)
{
    UserData store;
    for (const auto& [key, text] : records)
        store.SetValue(key, text);
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("UserData");
    writer.String(store.GetJsonString());
    writer.EndObject();
    return writer.Text();
}

/// Starts of a game on a data folder of its own: each reads what the one before left, and one that found nothing
/// amiss makes itself the last good copy.
class LastGoodCopyTest : public testing::Test {
protected:
    Vault StartVault()
    {
        const Engine engine(EngineOptions{.DataFolder = _folder.Path()});
        SaveReading reading;
        DataManager store(reading);
        const StoredVault vault(store);
        CommonHoldmark::ConfirmGoodStart(reading);
        EXPECT_TRUE(Prefs::Flush());
        return vault.Data();
    }

    /// The records that a start of the store alone puts together.
    std::map<std::string, std::string> StartStore(std::initializer_list<std::string> keys)
    {
        const Engine engine(EngineOptions{.DataFolder = _folder.Path()});
        SaveReading reading;
        const DataManager store(reading);
        std::map<std::string, std::string> records;
        for (const std::string& key : keys)
            records[key] = store.GetDataValue(key);
        CommonHoldmark::ConfirmGoodStart(reading);
        EXPECT_TRUE(Prefs::Flush());
        return records;
    }

    /// A record as the last good copy holds it.
    std::string CopiedRecord(const std::string& key) const
    {
        const JsonValue file = JsonValue::Parse(_folder.Read("prefs.last-good.json"), "the copy");
        return UserData(file["UserData"].AsString()).GetValue(key);
    }

    void WriteCopy(const std::map<std::string, std::string>& records)
    {
        _folder.Write("prefs.last-good.json", FileOf(records));
    }

    LogRecorder _log;
    TemporaryFolder _folder;
};

// A record that is gone, or of which nothing can be read, is the copy's again; and the start that needed the copy does
// not renew it, so the second start still has it.
TEST_F(LastGoodCopyTest, ARecordLostWholeComesBackFromTheCopyOrElseStartsAgainWithAWarning)
{
    struct Case {
        std::optional<std::string> Text;
        const char* Loss;
    };
    const Case cases[] = {
        {std::nullopt, "is not stored"},
        {"", "is not stored"},
        {"null", "is not stored"},
        {"7", "does not read"},
        {R"([{"Coins":3}])", "does not read"},
        {"{}", "holds no member"},
        {R"({"coins":40,"bars":[]})", "holds no member"},
        {R"({"Shade":2})", "holds no member"},
        {R"({"Coins":-5})", "The record must hold coins that can be"},
    };
    for (const bool hasCopy : {true, false}) {
        for (const auto& [text, loss] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", text.value_or("(left out)"), hasCopy ? "with the copy" : "without"));
            std::string file = FileOf({{"Other", "{}"}, {"Vault", text.value_or("")}});
            if (text == "null")
                file = R"({"UserData":"{\"Other\":\"{}\",\"Vault\":null}"})";
            _folder.Write("prefs.json", file);
            std::filesystem::remove(_folder.Path() / "prefs.last-good.json");
            if (hasCopy)
                WriteCopy({{"Other", "{}"}, {"Vault", std::string(GoodVault)}});
            const std::string copy = _folder.Read("prefs.last-good.json");

            EXPECT_EQ(StartVault().Coins, hasCopy ? 40 : 0);
            EXPECT_THAT(
                _log.Lines(LogLevel::Warning),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr(fmt::format("The record Vault {}",
                                                   loss == std::string_view("is not stored") ? loss : "does not read")),
                    testing::HasSubstr(loss),
                    testing::HasSubstr(hasCopy ? "so it comes back from the last good copy"
                                               : "does not hold it readable, so it starts again from a new "
                                                 "player's"))));
            _log.TakeWarnings("Vault");
            EXPECT_EQ(_folder.Read("prefs.last-good.json"), copy);

            EXPECT_EQ(StartVault().Coins, hasCopy ? 40 : 0);
            EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
            EXPECT_EQ(CopiedRecord("Vault"), hasCopy ? GoodVault : R"({"Coins":0,"Bars":[]})");
        }
    }
}

// Only what the damage took comes from the copy, where the copy holds it in the same place; the rest is as stored.
TEST_F(LastGoodCopyTest, AMemberLeftOutOrCutComesBackFromTheCopyWhereItFits)
{
    struct Case {
        const char* Text;
        int Coins;
        std::vector<int> Weights;
        const char* Warning;
    };
    const Case cases[] = {
        {R"({"Bars":[{"Kind":1,"Weight":7}]})", 40, {7}, "Coins was left out, and comes back from the last good copy"},
        {R"({"Coins":3,"Bars":[{"Kind":1}]})", 3, {5}, "Bars[0].Weight was left out, and comes back from the last"},
        // Not the copy's bar.
        {R"({"Coins":3,"Bars":[{"Kind":0}]})", 3, {1}, "Bars[0].Weight was left out, and keeps its default"},
        // Cut short in a number, which may be only its first digits.
        {R"({"Bars":[{"Kind":1,"Weight":7}],"Coins":4)", 40, {7}, "Coins was left out, and comes back"},
    };
    for (const auto& [text, coins, weights, warning] : cases) {
        SCOPED_TRACE(text);
        _folder.Write("prefs.json", FileOf({{"Vault", text}}));
        WriteCopy({{"Vault", std::string(GoodVault)}});
        const Vault vault = StartVault();
        EXPECT_EQ(vault.Coins, coins);
        std::vector<int> kept;
        for (const Bar& bar : vault.Bars)
            kept.push_back(bar.Weight);
        EXPECT_EQ(kept, weights);
        EXPECT_EQ(_log.TakeWarnings(warning), 1);
        EXPECT_EQ(_folder.Read("prefs.last-good.json"), FileOf({{"Vault", std::string(GoodVault)}}));
        StartVault();
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    }

    // Without a copy, what was left out keeps its default.
    _folder.Write("prefs.json", FileOf({{"Vault", R"({"Bars":[]})"}}));
    std::filesystem::remove(_folder.Path() / "prefs.last-good.json");
    EXPECT_EQ(StartVault().Coins, 0);
    EXPECT_EQ(_log.TakeWarnings("Coins was left out, and keeps its default"), 1);
}

// Each record comes from the newest text that holds it whole: the damaged file's, then the copy's. One that neither
// holds whole keeps what reads of the one that holds it cut short.
TEST_F(LastGoodCopyTest, WhereBothCopiesAreDamagedEachRecordThatReadsWholeInEitherComesBack)
{
    const std::map<std::string, std::string> newer{
        {"A", R"({"Coins":2})"}, {"B", R"({"Coins":2})"}, {"C", R"({"Coins":2,"Bars":[]})"}, {"D", "{}"}};
    const std::map<std::string, std::string> older{{"A", R"({"Coins":1})"},
                                                   {"B", R"({"Coins":1})"},
                                                   {"C", R"({"Coins":1,"Bars":[]})"},
                                                   {"E", R"({"Coins":7,"Bars":[]})"}};
    // The file breaks off within C and the copy within E.
    const std::string file = FileOf(newer);
    const std::string copy = FileOf(older);
    _folder.Write("prefs.json", file.substr(0, file.find("Bars")));
    _folder.Write("prefs.last-good.json", copy.substr(0, copy.rfind("Bars")));
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        const auto records = StartStore({"A", "B", "C", "D", "E"});
        EXPECT_EQ(records.at("A"), R"({"Coins":2})");
        EXPECT_EQ(records.at("B"), R"({"Coins":2})");
        EXPECT_EQ(records.at("C"), R"({"Coins":1,"Bars":[]})");
        EXPECT_EQ(records.at("D"), "");
        EXPECT_THAT(records.at("E"), testing::StartsWith(R"({"Coins":7)"));
        if (start == 0) {
            EXPECT_EQ(_log.TakeWarnings("The copy of the preferences from the last good start is damaged"), 1);
            EXPECT_EQ(_log.TakeWarnings("The preferences are damaged"), 1);
            EXPECT_EQ(_log.TakeWarnings("The store UserData was damaged"), 1);
        }
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    }
    // The first start's write set both damaged files aside, and the second, finding nothing amiss, made a new copy.
    EXPECT_EQ(CopiedRecord("A"), R"({"Coins":2})");
    EXPECT_EQ(CopiedRecord("C"), R"({"Coins":1,"Bars":[]})");
    std::size_t keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
        keptAside += entry.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_EQ(keptAside, 2u);
}

} // namespace
} // namespace zembrolt
