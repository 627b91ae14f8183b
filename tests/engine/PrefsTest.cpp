#include "engine/prefs/Prefs.h"

#include "engine/base/Json.h"
#include "engine/prefs/PrefsFile.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <future>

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
