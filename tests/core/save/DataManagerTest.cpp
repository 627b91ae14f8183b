/*
 * Tests the store that keeps records as strings inside one JSON object under a single preferences
 * key. SetDataValue changes the records in memory and writes the whole store when forced or when
 * the last write is long enough ago, and a newly made DataManager shows what the preferences hold
 * at that moment. Damaged text is kept under a key of its own, and a good copy from an earlier
 * start can step in where there is a data folder. TakeWarnings removes the warnings it counts, so
 * a later look at the log shows only what is left.
 */
#include "core/save/DataManager.h"

#include "core/save/CommonHoldmark.h"
#include "engine/base/Errors.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {
namespace {

using DataManagerTest = EngineTest;

TEST_F(DataManagerTest, NestsRecordsAsStringsAndLeavesEmptyOnesOut)
{
    std::vector<std::string> changedKeys;
    Keep(CommonHoldmark::OnDataChanged().Subscribe([&](const std::string& key) { changedKeys.push_back(key); }));
    DataManager store;
    // Making a store writes nothing; the key appears with the first write.
    EXPECT_FALSE(Prefs::HasKey("UserData"));

    store.SetDataValue("A", R"({"x":1})", true);
    store.SetDataValue("B", "2", true);
    // An empty text removes the record. The removal is still written and announced, so three
    // forced calls give three announcements, and each names the store's key, not the record's.
    store.SetDataValue("B", "", true);
    EXPECT_FALSE(store.Contains("B"));
    EXPECT_EQ(Prefs::GetString("UserData"), R"({"A":"{\"x\":1}"})");
    EXPECT_EQ(changedKeys, std::vector<std::string>(3, "UserData"));
}

TEST_F(DataManagerTest, AnUnforcedChangeSoonAfterAWriteWaitsForTheNext)
{
    DataManager store;
    // After 0.2 an unforced change is written at once, but 0.05 after that write B stays in memory
    // only. Forcing C writes the whole store, which takes B along.
    Wait(0.2);
    store.SetDataValue("A", "1", false);
    Wait(0.05);
    store.SetDataValue("B", "2", false);
    EXPECT_EQ(Prefs::GetString("UserData"), R"({"A":"1"})");
    store.SetDataValue("C", "3", true);
    EXPECT_EQ(Prefs::GetString("UserData"), R"({"A":"1","B":"2","C":"3"})");
}

TEST_F(DataManagerTest, ADamagedStoreSurvivesTheNextWrite)
{
    struct Case {
        const char* Text;
        const char* Warning;
        const char* Kept;
    };
    // The first two texts are valid JSON but no object, so no record can be taken from them. The
    // third breaks off inside A: C is whole, and A keeps the piece that was read. The write puts
    // the keys in order, so C comes last although it stood first.
    const Case cases[] = {
        {"[1]", "Data was damaged, creating new clear data: every record of the store UserData is lost",
         R"({"B":"2"})"},
        {"null", "every record of the store UserData is lost", R"({"B":"2"})"},
        // What the break leaves of a record is its manager's to read.
        {R"({"C":"3","A":"{\"x)",
         "so 1 records are kept whole, and A, which the damage cut short, keeps what of it reads; its text is kept "
         "under UserDataDamaged",
         R"({"A":"{\"x","B":"2","C":"3"})"},
    };
    for (const auto& [text, warning, kept] : cases) {
        SCOPED_TRACE(text);
        Prefs::SetString("UserData", text);
        DataManager().SetDataValue("B", "2", true);
        EXPECT_EQ(_log.TakeWarnings(warning), 1);
        EXPECT_EQ(Prefs::GetString("UserData"), kept);
        EXPECT_EQ(Prefs::GetString("UserDataDamaged"), text);
        // A text still kept here would send the next case's text to a numbered key, and the check
        // above would then read the wrong one.
        Prefs::DeleteKey("UserDataDamaged");
    }
}

// With a data folder, for the copy of the last good start.
struct StoreRecoveryTest : testing::Test {
    // The test makes an Engine of its own for each start, so the fixture is a plain one and needs
    // its own recorder.
    LogRecorder _log;
};

TEST_F(StoreRecoveryTest, AStoreThatIsDamagedOrEmptyGivesWayToTheLastGoodCopy)
{
    TemporaryFolder folder;
    folder.Write("prefs.last-good.json", R"({"UserData":"{\"A\":\"1\"}"})");
    struct Case {
        const char* File;
        const char* Warning;
    };
    // The ways to have no usable record: a text cut before its first value, an empty text, an
    // empty object, no UserData key at all, and members such as null and 7 that are no record's
    // text.
    const Case cases[] = {
        {R"({"UserData":"{\"A\":"})", "The store UserData was damaged"},
        {R"({"UserData":""})", "The store UserData holds no records, so the 1 of the last good start are used"},
        {R"({"UserData":"{}"})", "holds no records"},
        {R"({"PrivacyPolicy":""})", "holds no records"},
        {R"({"UserData":"{\"A\":null,\"B\":7}"})", "holds no records"},
    };
    for (const auto& [file, warning] : cases) {
        SCOPED_TRACE(file);
        folder.Write("prefs.json", file);
        // prefs.json has to be written before the engine is made, and the engine ends with the
        // pass, so that each case is a start of its own.
        const Engine engine(EngineOptions{.DataFolder = folder.Path()});
        SaveReading reading;
        EXPECT_EQ(DataManager(reading).GetDataValue("A"), "1");
        EXPECT_EQ(_log.TakeWarnings(warning), 1);
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
        // The start that needed the copy does not make itself the copy, and its reading says why.
        ASSERT_EQ(reading.Findings().size(), 1u);
        EXPECT_THAT(reading.Findings().front(), testing::StartsWith("the store UserData "));
        CommonHoldmark::ConfirmGoodStart(reading);
        ASSERT_TRUE(Prefs::Flush());
        EXPECT_EQ(folder.Read("prefs.last-good.json"), R"({"UserData":"{\"A\":\"1\"}"})");
    }

    // What was asked for is not undone.
    folder.Write("prefs.json", R"({"UserData":"{}","UserDataClear":""})");
    // The store is as empty as in the {} case above; the UserDataClear marker alone makes the
    // difference, and keeps A from coming back out of the copy.
    const Engine engine(EngineOptions{.DataFolder = folder.Path()});
    EXPECT_FALSE(DataManager().Contains("A"));
}

TEST_F(DataManagerTest, ARecordStoredAsAnObjectIsReadAsItsTextAndAnyOtherNoStringIsSetAside)
{
    const std::string text = R"({"A":{"x":1},"B":null,"C":"3","D":[4]})";
    Prefs::SetString("UserData", text);
    DataManager store;
    EXPECT_EQ(store.GetDataValue("A"), R"({"x":1})");
    EXPECT_EQ(store.GetDataValue("D"), "[4]");
    EXPECT_EQ(_log.TakeWarnings("The store UserData holds 1 members that are no record's text, which the next write "
                                "drops; its text as it was is kept under UserDataDamaged"),
              1);
    store.SaveData();
    EXPECT_EQ(Prefs::GetString("UserData"), R"({"A":"{\"x\":1}","C":"3"})");
    EXPECT_EQ(Prefs::GetString("UserDataDamaged"), text);

    // However many there are, they cost one reading of the text and one text kept aside.
    std::string many = R"({"C":"3")";
    for (int member = 0; member < 100'000; ++member)
        many += fmt::format(R"(,"N{}":{})", member, member);
    Prefs::SetString("UserData", many + "}");
    Prefs::DeleteKey("UserDataDamaged");
    EXPECT_EQ(DataManager().GetDataValue("C"), "3");
    // Together with C, the 999 members counted make 1000; the rest are reported only as more than
    // any store holds.
    EXPECT_EQ(_log.TakeWarnings("999 members that are no record's text, and more members than any store"), 1);
    EXPECT_EQ(Prefs::GetString("UserDataDamaged").size(), CommonHoldmark::LongestKeptText);
}

// The loading screen looks at the store before its manager is made, which reads it afresh if it has changed since.
TEST_F(DataManagerTest, APeekAtTheStoreServesItsManagerOnlyWhileUnchanged)
{
    Prefs::SetString("UserData", R"({"A":"1"})");
    EXPECT_EQ(DataManager::PeekRecord("A"), "1");
    Prefs::SetString("UserData", R"({"A":"2"})");
    // The peek saw 1 and the text has changed since, so a manager that took over that reading
    // would answer with the stale value.
    EXPECT_EQ(DataManager().GetDataValue("A"), "2");
    EXPECT_EQ(DataManager::PeekRecord("A"), "2");
    EXPECT_EQ(DataManager().GetDataValue("A"), "2");
    Prefs::SetString("UserData", "{");
    // A peek does not repair: text that breaks off throws, so a caller has to be ready for
    // FormatError.
    EXPECT_THROW(DataManager::PeekRecord("A"), FormatError);
}

TEST_F(DataManagerTest, ADamagedTextKeptAsideIsNeverOverwritten)
{
    // The returned key is where the text now stands: one that already holds the same text, or else
    // the next free number. Keeping "first" again therefore gives ADamaged and uses up no new key.
    EXPECT_EQ(CommonHoldmark::KeepDamaged("A", "first"), "ADamaged");
    EXPECT_EQ(CommonHoldmark::KeepDamaged("A", "second"), "ADamaged2");
    EXPECT_EQ(CommonHoldmark::KeepDamaged("A", "first"), "ADamaged");
    EXPECT_EQ(CommonHoldmark::KeepDamaged("A", "third"), "ADamaged3");
    EXPECT_EQ(Prefs::GetString("ADamaged"), "first");
    EXPECT_EQ(Prefs::GetString("ADamaged2"), "second");

    const std::string huge(CommonHoldmark::LongestKeptText + 1, '[');
    EXPECT_EQ(CommonHoldmark::KeepDamaged("B", huge), "BDamaged");
    EXPECT_EQ(Prefs::GetString("BDamaged"), huge.substr(0, CommonHoldmark::LongestKeptText));
}

TEST_F(DataManagerTest, MarkersLoadTheDevelopersCopyOrEraseEverything)
{
    DataManager store;
    store.SetDataValue("A", "copied", true);
    store.SaveDevUserData();
    store.SetDataValue("A", "later", true);

    Prefs::SetString("UserDataLoadFromDev", "");
    // The load marker is acted on while the store is being made and is removed with it, so the
    // copy replaces "later" once and not at every start.
    EXPECT_EQ(DataManager().GetDataValue("A"), "copied");
    EXPECT_FALSE(Prefs::HasKey("UserDataLoadFromDev"));

    Prefs::SetString("UserDataLoadFromDev", "");
    Prefs::SetString("UserDataClear", "");
    // With both markers set, erasing wins. It takes the developers' copy as well, so the load
    // marker set next finds nothing to bring back.
    EXPECT_FALSE(DataManager().Contains("A"));
    EXPECT_FALSE(Prefs::HasKey("UserDataClear") || Prefs::HasKey("UserDataDevArchive"));

    Prefs::SetString("UserDataLoadFromDev", "");
    EXPECT_FALSE(DataManager().Contains("A"));
    EXPECT_EQ(_log.TakeWarnings("damaged"), 0);
}

TEST_F(DataManagerTest, ServerDataIsReadFromItsOwnKeyAndArchivedOnRequest)
{
    Prefs::SetString("UserDataServer", R"({"A":"1"})");
    DataManager store(true);
    std::string archived;
    // The archive text reaches only those who listen, so the subscription has to come before
    // SetUserDataArchive.
    Keep(store.OnUserDataArchiveUpdate().Subscribe([&](const std::string& text) { archived = text; }));
    store.SetUserDataArchive();
    EXPECT_EQ(archived, R"({"A":"1"})");
    // Server data lives under UserDataServer, so a store made without the flag does not see its A.
    EXPECT_FALSE(DataManager().Contains("A"));
}

} // namespace
} // namespace zembrolt
