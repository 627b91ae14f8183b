#include "core/save/UserData.h"
#include "play/PlayTest.h"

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
