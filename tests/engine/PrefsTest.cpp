#include "engine/prefs/Prefs.h"

#include "engine/base/Json.h"
#include "engine/prefs/PrefsFile.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <future>
#include <map>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public testing::Test {
protected:
    void Restart()
    {
        _engine.reset();
        _engine.emplace(EngineOptions{.DataFolder = _folder.Path()});
    }

    void Store(std::string_view key, std::string value)
    {
        Prefs::SetString(key, std::move(value));
        _engine->RunFrame(0.01);
    }

    /// Every write goes through the temporary file, and this makes it a full disk.
    void FillDisk() const { fs::create_symlink("/dev/full", _folder.Path() / "prefs.tmp"); }
    void FreeDisk() const { fs::remove(_folder.Path() / "prefs.tmp"); }

    LogRecorder _log;
    TemporaryFolder _folder;
    std::optional<Engine> _engine;
};

TEST_F(PrefsTest, KeepsTextsAcrossRestartsEvenWithoutAFlush)
{
    const std::string awkward = "{\"a\":\"\\\n\t Ж\"}";
    Restart();
    Store("gone", "1");
    Prefs::SetString("save", awkward);
    Prefs::SetString("empty", "");
    Prefs::DeleteKey("gone");

    Restart();
    EXPECT_EQ(Prefs::GetString("save"), awkward);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.json"), "{}\n");
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(PrefsTest, TheFileAlwaysHoldsTheEndOfSomeFrame)
{
    Restart();
    for (int i = 0; i < 500; ++i) {
        Prefs::SetString("paid", std::to_string(i));
        if (const std::string text = _folder.Read("prefs.json"); !text.empty()) {
            const JsonValue file = JsonValue::Parse(text, "prefs.json");
            ASSERT_EQ(file["paid"].AsString(), file["bought"].AsString());
        }
        Store("bought", std::to_string(i));
        if (i % 100 == 0) {
            ASSERT_TRUE(Prefs::Flush());
        }
    }
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.json"), "{\"bought\":\"499\",\"paid\":\"499\"}\n");
}

TEST_F(PrefsTest, WritesNothingWhileNothingChanges)
{
    Restart();
    Store("coins", "5");
    Restart();
    Prefs::Flush();

    FillDisk(); // Any write from here on would be an error line.
    Restart();
    Store("coins", "5");
    Prefs::SetString("coins", "6");
    Prefs::DeleteKey("never there");
    Store("coins", "5");
    EXPECT_TRUE(Prefs::Flush());
}

TEST_F(PrefsTest, SetsEachDamagedFileAsideAndUsesTheLastGoodStart)
{
    Restart();
    Store("coins", "5");
    Restart();
    Prefs::KeepLastGoodCopy();

    const std::string damages[] = {R"({"coins":"6)", "", "[]", R"({"coins":6})", std::string(9999, '[')};
    for (const std::string& damage : damages) {
        _engine.reset();
        _folder.Write("prefs.json", damage);
        Restart();
        EXPECT_EQ(Prefs::GetString("coins"), "5");
        EXPECT_EQ(_log.TakeWarnings("the copy from the last good start is used"), 1);
    }
    Store("coins", "7");
    Restart();
    EXPECT_EQ(Prefs::GetString("coins"), "7");
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    for (std::size_t i = 0; i < std::size(damages); ++i)
        EXPECT_EQ(_folder.Read(fmt::format("prefs.damaged-{}.json", i + 1)), damages[i]);
    EXPECT_FALSE(fs::exists(_folder.Path() / "prefs.damaged-6.json"));
}

TEST_F(PrefsTest, OnlyAStartThatTheGameFoundGoodRenewsTheCopy)
{
    Restart();
    Store("coins", "5");
    Restart();
    Prefs::KeepLastGoodCopy();
    Store("coins", "damaged");
    Restart();
    EXPECT_EQ(Prefs::GetLastGoodString("coins"), "5");
    ASSERT_TRUE(Prefs::Flush());
    Restart();
    EXPECT_EQ(Prefs::GetLastGoodString("coins"), "5");
    Prefs::KeepLastGoodCopy();
    ASSERT_TRUE(Prefs::Flush());
    Restart();
    EXPECT_EQ(Prefs::GetLastGoodString("coins"), "damaged");
    EXPECT_EQ(Prefs::GetLastGoodString("never there"), "");
}

// What the file held at the start, byte for byte, however it was written and whatever the start then changed.
TEST_F(PrefsTest, TheCopyIsRenewedWithTheFileAsItStoodAtTheStart)
{
    const std::string text = "{ \"coins\": \"5\",\n  \"name\": \"\\u00e9t\u00e9\", \"best\": \"9\" }\n";
    _folder.Write("prefs.json", text);
    Restart();
    Store("coins", "6");
    Prefs::KeepLastGoodCopy();
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.last-good.json"), text);
    Restart();
    EXPECT_EQ(Prefs::GetString("coins"), "6");
    EXPECT_EQ(Prefs::GetLastGoodString("coins"), "5");
    EXPECT_EQ(Prefs::GetLastGoodString("name"), "\u00e9t\u00e9");
}

TEST_F(PrefsTest, StartsAfreshWhenNoCopyIsGood)
{
    _folder.Write("prefs.json", "{");
    Restart();
    EXPECT_EQ(_log.TakeWarnings("starts afresh"), 1);
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.damaged-1.json"), "{");
}

TEST_F(PrefsTest, AFailedWriteKeepsTheOldFileIsReportedOnceAndResumesByItself)
{
    Restart();
    Store("coins", "5");
    ASSERT_TRUE(Prefs::Flush());

    FillDisk();
    for (const char* const coins : {"6", "7"}) {
        Store("coins", coins);
        EXPECT_FALSE(Prefs::Flush());
    }
    EXPECT_EQ(_log.TakeErrors("could not be saved"), 1);
    EXPECT_EQ(_folder.Read("prefs.json"), "{\"coins\":\"5\"}\n");

    std::promise<void> resumed;
    const Tie listener = Log::Listen([&](LogLevel, std::string_view) { resumed.set_value(); });
    FreeDisk();
    ASSERT_EQ(resumed.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_EQ(_folder.Read("prefs.json"), "{\"coins\":\"7\"}\n");
}

TEST_F(PrefsTest, PlaysOnWithoutAFolderAndSavesOnceItCanBeMade)
{
    const fs::path obstacle = _folder.Write("data", "");
    _engine.emplace(EngineOptions{.DataFolder = obstacle / "game"});
    Store("coins", "5");
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(_log.TakeErrors("could not be saved"), 1);

    fs::remove(obstacle);
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("data/game/prefs.json"), "{\"coins\":\"5\"}\n");
}

// Each key of a damaged file takes its value where it reads whole, else the last good copy's, else what its break
// left of it.
TEST_F(PrefsTest, ADamagedFileKeepsWhatReadsAndTakesTheRestFromTheLastGoodCopy)
{
    Restart();
    Store("coins", "5");
    Store("gems", "3");
    Store("name", "ann");
    Restart();
    Prefs::KeepLastGoodCopy();

    struct Case {
        std::string_view Damage;
        std::map<std::string, std::string> Values;
        std::string_view Warning;
    };
    const Case cases[] = {
        {R"({"coins":"6","gems":"4)",
         {{"coins", "6"}, {"gems", "3"}, {"name", "ann"}},
         "prefs.json: the text breaks off at byte 22 (it ends), and what followed is lost). They are set aside as "
         "prefs.damaged-1.json; the 1 values that read whole are kept, and the value of gems, which the break cuts, is "
         "the copy's; the copy from the last good start is used for the other 2 keys."},
        {R"({"coins":"6","new":"ab)",
         {{"coins", "6"}, {"gems", "3"}, {"name", "ann"}, {"new", "ab"}},
         "and so is the value of new as far as it goes before the break; the copy from the last good start is used "
         "for the other 2 keys."},
        {R"({"coins":6,"gems":"4"})",
         {{"coins", "5"}, {"gems", "3"}, {"name", "ann"}},
         "(prefs.json: the text breaks off at byte 9 (a value that is no text)"},
    };
    for (const auto& [damage, values, warning] : cases) {
        SCOPED_TRACE(damage);
        _engine.reset();
        _folder.Write("prefs.json", damage);
        fs::remove(_folder.Path() / "prefs.damaged-1.json");
        Restart();
        for (const auto& [key, value] : values)
            EXPECT_EQ(Prefs::GetString(key), value) << key;
        EXPECT_EQ(_log.TakeWarnings(warning), 1);
        ASSERT_TRUE(Prefs::Flush());
        EXPECT_EQ(_folder.Read("prefs.damaged-1.json"), damage);
        // What was put together is what the file holds from the first write on.
        Restart();
        for (const auto& [key, value] : values)
            EXPECT_EQ(Prefs::GetString(key), value) << key;
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    }
}

// A store within a damaged file is put together with the copy's as the file is read, so that what reads of it is in
// the very first write, and in the file after a start that ends at once.
TEST_F(PrefsTest, AStoreThatTheBreakCutsIsPutTogetherBeforeAnythingIsWritten)
{
    const PrefsValues older{{"A", "1"}, {"B", "1"}, {"C", "1"}, {"D", "1"}};
    const PrefsValues newer{{"A", "2"}, {"B", "2"}, {"C", "2"}};
    Restart();
    Store("store", WriteTexts(older));
    Store("name", "ann");
    Restart();
    Prefs::KeepLastGoodCopy();
    Store("store", WriteTexts(newer));
    ASSERT_TRUE(Prefs::Flush());
    _engine.reset();
    const std::string file = _folder.Read("prefs.json");
    // The break falls within the record C.
    ASSERT_NE(file.find(R"(C\":\"2)"), std::string::npos) << file;
    _folder.Write("prefs.json", file.substr(0, file.find(R"(C\":\"2)") + 5));

    Restart();
    _engine.reset();
    const std::string wanted = WriteTexts({{"A", "2"}, {"B", "2"}, {"C", "1"}, {"D", "1"}});
    EXPECT_EQ(_log.TakeWarnings("the value of store, which the break cuts, is put together with the copy's"), 1);
    EXPECT_EQ(_log.TakeWarnings("The store store was damaged (the text breaks off at byte 21 (it ends), and what "
                                "followed is lost), so 2 records are kept whole, 2 come from the last good start"),
              1);
    EXPECT_EQ(fs::exists(_folder.Path() / "prefs.damaged-1.json"), true);
    Restart();
    EXPECT_EQ(Prefs::GetString("store"), wanted);
    EXPECT_EQ(Prefs::GetString("name"), "ann");
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
}

// A write that was cut off after its text was whole but before it took the file's place left the newest state.
TEST_F(PrefsTest, AWholeTemporaryFileStandsInForAFileThatIsMissingOrDamaged)
{
    struct Case {
        const char* File;
        const char* Temporary;
        const char* Coins;
        const char* Warning;
    };
    const Case cases[] = {
        {nullptr, R"({"coins":"7"})", "7",
         "The preferences are missing, so the 1 values that the last write left whole in prefs.tmp are used."},
        {R"({"coins":"6)", R"({"coins":"7"})", "7", "are damaged (prefs.json: the text breaks off"},
        // A half one is no state of the game's.
        {nullptr, R"({"coins":"7)", "", nullptr},
        {R"({"coins":"6"})", R"({"coins":"7"})", "6", nullptr},
    };
    for (const auto& [present, temporary, coins, warning] : cases) {
        SCOPED_TRACE(temporary);
        _engine.reset();
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
            fs::remove(entry.path());
        if (present)
            _folder.Write("prefs.json", present);
        _folder.Write("prefs.tmp", temporary);
        Restart();
        EXPECT_EQ(Prefs::GetString("coins"), coins);
        if (warning) {
            EXPECT_EQ(_log.TakeWarnings(warning), 1);
        }
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
        Restart();
        EXPECT_EQ(Prefs::GetString("coins"), coins);
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    }
}

// A copy that does not read is named, salvaged and kept aside before a new one replaces it.
TEST_F(PrefsTest, ADamagedLastGoodCopyIsSalvagedAndKeptAside)
{
    const std::string copy = R"({"coins":"5","gems":"31)";
    Restart();
    Store("coins", "6");
    _folder.Write("prefs.last-good.json", copy);
    Restart();
    EXPECT_EQ(_log.TakeWarnings("The copy of the preferences from the last good start is damaged "
                                "(prefs.last-good.json: the text breaks off at byte 23 (it ends), and what followed is "
                                "lost). It is set aside as prefs.last-good.damaged-1.json at the next write, and 2 of "
                                "its values are salvaged."),
              1);
    EXPECT_EQ(Prefs::GetLastGoodString("coins"), "5");
    EXPECT_EQ(Prefs::GetLastGoodString("gems"), "31");
    EXPECT_EQ(Prefs::GetString("coins"), "6");

    // Until the game finds the start good, the copy stays as it is.
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.last-good.json"), copy);
    Prefs::KeepLastGoodCopy();
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.last-good.damaged-1.json"), copy);
    Restart();
    EXPECT_EQ(Prefs::GetLastGoodString("coins"), "6");
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());

    // A copy salvaged to just what the file holds is still renewed.
    _engine.reset();
    _folder.Write("prefs.last-good.json", R"({"coins":"6)");
    Restart();
    EXPECT_EQ(_log.TakeWarnings("prefs.last-good.damaged-2.json"), 1);
    Prefs::KeepLastGoodCopy();
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.last-good.json"), "{\"coins\":\"6\"}\n");
    EXPECT_EQ(_folder.Read("prefs.last-good.damaged-2.json"), R"({"coins":"6)");

    // Where the file is written before a good start renews the copy, the damaged copy leaves its place with that
    // write, as a damaged file does, to what of it reads, so that the next start does not read it and name it again
    // but still finds what this one took from it.
    _engine.reset();
    _folder.Write("prefs.last-good.json", copy);
    Restart();
    EXPECT_EQ(_log.TakeWarnings("prefs.last-good.damaged-3.json"), 1);
    Store("coins", "7");
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(_folder.Read("prefs.last-good.damaged-3.json"), copy);
    EXPECT_EQ(_folder.Read("prefs.last-good.json"), "{\"coins\":\"5\",\"gems\":\"31\"}\n");
    Restart();
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
}

// What lies beyond the bound is not read, and the file is set aside by a second name, not copied.
TEST_F(PrefsTest, AFileLongerThanTheBoundIsDamagedAndWhatLiesWithinItIsKept)
{
    Restart();
    Store("coins", "5");
    ASSERT_TRUE(Prefs::Flush());
    _engine.reset();
    const fs::path file = _folder.Path() / "prefs.json";
    fs::resize_file(file, 3ull << 30);
    Restart();
    EXPECT_EQ(Prefs::GetString("coins"), "5");
    EXPECT_EQ(_log.TakeWarnings("(prefs.json is longer than 16 MB, and what lies beyond is lost; within them the "
                                "text breaks off at byte 14 (something follows the object)"),
              1);
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(fs::file_size(_folder.Path() / "prefs.damaged-1.json"), 3ull << 30);
    EXPECT_EQ(_folder.Read("prefs.json"), "{\"coins\":\"5\"}\n");
}

TEST_F(PrefsTest, RefusesAFolderThatAnotherGameHolds)
{
    {
        const PrefsFile otherGame(_folder.Path());
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another game")));
    }
    EXPECT_NO_THROW(Restart());
}

} // namespace
} // namespace zembrolt
