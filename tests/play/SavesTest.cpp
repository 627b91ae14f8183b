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

    UserData CopiedStore() const
    {
        std::ifstream file(_options.DataFolder / "prefs.last-good.json");
        std::ostringstream text;
        text << file.rdbuf();
        const JsonValue copy = JsonValue::Parse(text.view(), "the last good copy");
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
        const auto members = JsonValue::Parse(text, key).Members();
        std::string withoutFirst;
        for (std::size_t at = 1; at < members.size(); ++at)
            withoutFirst += fmt::format(R"({}"{}":{})", at > 1 ? "," : "", members[at].first, members[at].second.Dump());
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
