/*
 * Tests the managers that each look after one described struct, either as a record of a
 * DataManager or under a preferences key of their own. A manager reads its text when it is made,
 * keeps the members that read, lets a validator mend or refuse the result, and saves what came of
 * it; a text that lost something is kept aside with a warning. The tests therefore store a text,
 * make a manager, and compare its data, the stored text, the kept text and the log. Several then
 * make a second manager on the same store, which must find nothing left to mend.
 */
#include "core/save/DataManager.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "core/save/LightDataManagers.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

// The default satisfies Validate, and the tests store other values, so a Shade of 1 shows that the
// record started again.
struct Lamp {
    int Shade = 1;
};
// The description supplies the JSON names and their order. A member missing from it would be
// neither read nor written.
BOOST_DESCRIBE_STRUCT(Lamp, (), (Shade))

void Validate(Lamp& lamp, RecordRepairs& /*repairs*/)
{
    // A false condition refuses the whole record, unlike RecordRepairs, which changes a part and
    // notes what it changed.
    RecordMustHold(lamp.Shade > 0, "a shade above 0");
}

struct Shelf {
    int Height = 2;
    std::vector<int> Books;
};
BOOST_DESCRIBE_STRUCT(Shelf, (), (Height, Books))

/// Books are numbered from 1, and a shelf holds no more than 5 of them.
void ValidateShelf(Shelf& shelf, RecordRepairs& repairs)
{
    // The list is checked before and after the repairs. [-1,0] passes here, loses both books
    // below, and is then refused by the second check with its own message.
    RecordMustHold(!shelf.Books.empty(), "a book");
    // A height of 9 becomes 5 and the change is noted for the warning; it does not refuse the
    // record.
    repairs.Clamp(shelf.Height, 1, 5, "the height");
    // The callback answers with the reason to drop a book, or with an empty text to keep it:
    // [4,-1,3,0] leaves 4 and 3.
    repairs.DropEach(shelf.Books, [](int book) { return book > 0 ? "" : fmt::format("the book {}", book); });
    RecordMustHold(!shelf.Books.empty(), "a book that can be");
}

struct StoredShelf : BaseDataManager<Shelf> {
    explicit StoredShelf(IDataManager& store) : BaseDataManager(store, "Shelf", ValidateShelf) {}
};

struct StoredLamp : BaseDataManager<Lamp> {
    // Makes the record open to change from outside, so that a test can alter it and then choose
    // between SaveData and Dispose.
    explicit StoredLamp(IDataManager& store) : BaseDataManager(store, "Lamp", Validate) {}
    using BaseDataManager::LocalData;
};

struct OwnKeyLamp : MainDataManager<Lamp> {
    // The two parts are joined into the key Lamp_Hall. Lamp{5} is the record to start from when
    // nothing is stored, in place of the struct's default of 1.
    OwnKeyLamp() : MainDataManager({"Lamp", "Hall"}, Validate, std::make_unique<Lamp>(Lamp{5})) {}
};

struct LightLamp : MainStructLightDataManager<Lamp> {
    // The second list names older keys, whose records are taken over under Lamp_Hall and then
    // removed.
    LightLamp() : MainStructLightDataManager({"Lamp", "Hall"}, {"Candle", "Torch"}) {}
};

struct StoredLightLamp : BaseLightDataManager<Lamp> {
    explicit StoredLightLamp(IDataManager& store)
        : BaseLightDataManager(store, {"Lamp", "Hall"}, {}, {"Candle", "Torch"})
    {
    }
};

class RecordManagersTest : public EngineTest {
protected:
    // Reads through a new DataManager, so the answer is what was written to the preferences and
    // not what _store has in memory.
    static std::string Stored(const std::string& key) { return DataManager().GetDataValue(key); }

    DataManager _store;
};

TEST_F(RecordManagersTest, ASaveIsAnnouncedOnceWrittenAndDisposeIsSilent)
{
    StoredLamp lamp(_store);
    EXPECT_THAT(_log.Lines(LogLevel::Info), testing::ElementsAre("OnDataGenerated", "SaveData"));
    std::vector<std::string> announced;
    // The callback reads the record back when it is called, so an announcement made before the
    // write would note the old text.
    Keep(lamp.OnDataChanged().Subscribe([&] { announced.push_back(Stored("Lamp")); }));

    lamp.LocalData().Shade = 2;
    lamp.SaveData();
    lamp.LocalData().Shade = 3;
    lamp.Dispose();
    EXPECT_EQ(Stored("Lamp"), R"({"Shade":3})");
    lamp.ResetData();
    // Shade 3 is missing because Dispose writes without announcing; ResetData writes the default
    // of 1 and does announce it.
    EXPECT_THAT(announced, testing::ElementsAre(R"({"Shade":2})", R"({"Shade":1})"));
}

// Without a last good copy to come back from; with one, see LastGoodCopyTest.
TEST_F(RecordManagersTest, ARecordThatIsNoObjectOrThatItsValidatorRefusesIsKeptAsideAndStartsAgainOnce)
{
    // No member that this version knows: none at all, cut before the first one ends, or named in another case.
    for (const char* text : {"Shade", "null", R"([{"Shade":2})", R"({"Shade":-4})", "{}", R"({"Shade":1e4000})",
                             R"({"Shade":2)", R"({"shade":2})"}) {
        // 1e4000 is too large for a double, and the text that ends in 2 may have lost further
        // digits, so neither gives a value to keep.
        _store.SetDataValue("Lamp", text, true);
        Prefs::DeleteKey("LampDamaged");
        StoredLamp lamp(_store);
        EXPECT_EQ(_log.TakeWarnings("and the last good copy does not hold it readable, so it starts again from a new "
                                    "player's; its text as it was is kept under LampDamaged"),
                  1)
            << text;
        EXPECT_EQ(lamp.Data().Shade, 1);
        EXPECT_EQ(Stored("Lamp"), R"({"Shade":1})");
        EXPECT_EQ(Prefs::GetString("LampDamaged"), text);
        StoredLamp again(_store);
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    }
}

TEST_F(RecordManagersTest, ARecordIsReadMemberByMemberAndItsMendIsSavedOnceWithOneWarning)
{
    struct Case {
        std::string Text;
        int Height;
        std::vector<int> Books;
        std::string Changes;
    };
    // 65 brackets go past the depth of 64 that the reader accepts; what lies deeper becomes null,
    // and Height, still a list, falls back to 2.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // The first cut text has 24 bytes, so its fault is at byte 25, just past the end. Its last
    // book, 2, may be the start of a longer number and is dropped. In the next text the bracket
    // closes the list before the fault at byte 36, so the 2 stays, and so does the Height read
    // first.
    const Case cases[] = {
        {R"({"Height":9,"Books":[4,-1,3,0]})",
         5,
         {4, 3},
         "the height 9 became 5; dropped the book -1; dropped the book 0"},
        {R"({"Height":"tall","Books":[4,"x",2.5,null]})",
         2,
         {4},
         R"(Height "tall" became 2; dropped Books[1] "x", which does not read; dropped Books[2] 2.5, which does not )"
         R"(read; dropped Books[3] null, which does not read)"},
        {R"({"Height":[3],"Books":{"a":1}})", 2, {}, "Height [3] became 2; Books {\"a\":1} became its default"},
        // Cut short, scribbled on or nested too deep: what comes before the fault is kept.
        {R"({"Height":4,"Books":[1,2)",
         4,
         {1},
         "the text breaks off at byte 25 (syntax error while parsing array - unexpected end of input; expected ']'), "
         "and what followed is lost; dropped Books[1] 2, which the break may have cut short"},
        {R"({"Height":4,"Books":[1,2],"Height":x})",
         4,
         {1, 2},
         R"(the text breaks off at byte 36 (syntax error while parsing value - invalid literal; last read: '"Height":x'), )"
         "and what followed is lost"},
        {R"({"Height":)" + deep + R"(,"Books":[7]})",
         2,
         {7},
         "an entry, nested more than 64 deep, became null; Height " + std::string(60, '[') + "... became 2"},
    };
    for (const auto& [text, height, books, changes] : cases) {
        SCOPED_TRACE(text);
        _store.SetDataValue("Shelf", text, true);
        Prefs::DeleteKey("ShelfDamaged");
        const auto shelf = std::make_unique<StoredShelf>(_store);
        if (books.empty()) {
            // Nothing sensible left: refused whole.
            EXPECT_EQ(_log.TakeWarnings("does not read (The record must hold a book)"), 1);
            continue;
        }
        EXPECT_EQ(shelf->Data().Height, height);
        EXPECT_EQ(shelf->Data().Books, books);
        EXPECT_EQ(_log.TakeWarnings(fmt::format("Shelf keeps the rest of what it holds, but {}; its text as it was is "
                                                "kept under ShelfDamaged",
                                                changes)),
                  1);
        EXPECT_EQ(Prefs::GetString("ShelfDamaged"), text);
        // The mended record is written while the manager is being made, without a call to
        // SaveData.
        EXPECT_EQ(Stored("Shelf"), ToJson(shelf->Data()));
        StoredShelf again(_store);
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
        // The second manager had nothing to mend, so the text kept by the first is still there as
        // it was.
        EXPECT_EQ(Prefs::GetString("ShelfDamaged"), text);
    }

    // Written by another writer, and no fault.
    _store.SetDataValue("Shelf", R"({"Height":4.0,"Books":[1.0,2]})", true);
    // 4.0 and 1.0 are whole numbers and read as integers, while the 2.5 above did not.
    EXPECT_EQ(StoredShelf(_store).Data().Books, (std::vector<int>{1, 2}));
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());

    // A member that this version does not know is dropped, so that the record is saved without it once.
    Prefs::DeleteKey("ShelfDamaged");
    _store.SetDataValue("Shelf", R"({"Height":4,"Books":[1,2],"Colour":"red"})", true);
    EXPECT_EQ(StoredShelf(_store).Data().Books, (std::vector<int>{1, 2}));
    EXPECT_EQ(_log.TakeWarnings("but dropped Colour, a member that this version does not know; its text"), 1);
    EXPECT_EQ(Stored("Shelf"), R"({"Height":4,"Books":[1,2]})");
    StoredShelf again(_store);
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
}

enum class Wood { Oak, Pine };
// Oak is 0 and Pine is 1, and a stored kind may be a name or a number. A name or number without an
// enumerator, such as Birch or 7, does not read.
BOOST_DESCRIBE_ENUM(Wood, Oak, Pine)

struct Plank {
    Wood Kind = Wood::Oak;
    int Length = 1;
};
BOOST_DESCRIBE_STRUCT(Plank, (), (Kind, Length))

struct Stack {
    Wood Kind = Wood::Oak;
    std::vector<Plank> Planks;
};
BOOST_DESCRIBE_STRUCT(Stack, (), (Kind, Planks))

struct StoredStack : BaseDataManager<Stack> {
    // There is no validator here, so the tests see what the reading alone keeps and drops.
    explicit StoredStack(IDataManager& store) : BaseDataManager(store, "Stack") {}
};

// An entry that names what this version lacks is dropped whole, not taken for an entry of the first kind.
TEST_F(RecordManagersTest, AnEntryOfAnUnknownKindIsDroppedAndAFaultInOneOfItsFiguresIsNot)
{
    // An entry needs a kind that reads: Birch, true and a missing Kind each cost the whole plank.
    // The last plank has a valid kind and loses only its length, which becomes 1. The warning
    // counts places in the stored list, so Planks[4] there is Planks[1] in the result.
    _store.SetDataValue("Stack",
                        R"({"Kind":"Birch","Planks":[{"Kind":"Pine","Length":3},{"Kind":"Birch","Length":4},)"
                        R"({"Kind":true},{"Length":5},{"Kind":1,"Length":"long"}]})",
                        true);
    const StoredStack stack(_store);
    // The stack's own Kind is in no list entry that could be dropped, so it takes its default
    // instead.
    EXPECT_EQ(stack.Data().Kind, Wood::Oak);
    ASSERT_EQ(stack.Data().Planks.size(), 2u);
    EXPECT_EQ(stack.Data().Planks[0].Length, 3);
    EXPECT_EQ(stack.Data().Planks[1].Kind, Wood::Pine);
    EXPECT_EQ(stack.Data().Planks[1].Length, 1);
    EXPECT_EQ(
        _log.TakeWarnings(
            R"(Kind "Birch" became 0; dropped Planks[1] {"Kind":"Birch","Length":4}, which does )"
            R"(not read; dropped Planks[2] {"Kind":true}, which does not read; dropped Planks[3] {"Length":5}, which )"
            R"(does not read; Planks[4].Length "long" became 1;)"),
        1);
}

// Padded with copies, a list keeps what it held; of more distinct entries than a save holds, the first are kept.
TEST_F(RecordManagersTest, AHugeListKeepsWhatItHeldAndMakesAWarningOfOneLine)
{
    std::string padded = R"({"Kind":0,"Planks":[{"Kind":1,"Length":2})";
    std::string distinct = R"({"Kind":0,"Planks":[{"Kind":0,"Length":0})";
    // The padded list gets 100000 equal entries between two good planks. In the distinct list the
    // lengths differ, and every third entry has the kind 7, which does not read.
    for (int plank = 0; plank < 100'000; ++plank) {
        padded += R"(,{"Kind":7})";
        distinct += fmt::format(R"(,{{"Kind":{},"Length":{}}})", plank % 3 == 0 ? 7 : 1, plank + 1);
    }
    padded += R"(,{"Kind":1,"Length":3}]})";
    distinct += "]}";

    _store.SetDataValue("Stack", padded, true);
    const std::vector<Plank> kept = StoredStack(_store).Data().Planks;
    // Repeats have to go before the limit of 1000 is applied, or the last plank, at index 100001,
    // would be lost. One copy of the padding remains and is dropped as unreadable, which leaves
    // the two good planks.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].Length, 3);
    EXPECT_EQ(_log.TakeWarnings("but dropped the 99999 entries of Planks that repeat earlier ones; dropped Planks[1] "
                                "{\"Kind\":7}, which does not read; its text"),
              1);

    _store.SetDataValue("Stack", distinct, true);
    // The first 1000 entries are the opening plank and planks 0 to 998 of the loop. 333 of those
    // have the kind 7, so 667 remain.
    EXPECT_EQ(StoredStack(_store).Data().Planks.size(), 667u);
    // One note on the cut tail and 333 on unreadable planks make 334 changes. The warning spells
    // out 5 and counts the other 329, which keeps it to one line.
    EXPECT_THAT(_log.Lines(LogLevel::Warning),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("but dropped the 99001 entries of Planks after the first 1000; dropped "
                                       "Planks[1] {\"Kind\":7,\"Length\":1}, which does not read;"),
                    testing::HasSubstr("; and 329 more; its text"))));
    _log.TakeWarnings("Stack");
}

TEST_F(RecordManagersTest, AManagerWithItsOwnKeyCanTakeOverFromTheStore)
{
    OwnKeyLamp lamp;
    EXPECT_EQ(Prefs::GetString("Lamp_Hall"), R"({"Shade":5})");
    _store.SetDataValue("Lamp_Hall", R"({"Shade":8})", true);
    // The lamp already holds its own 5; the store's record under the same key replaces it.
    lamp.CheckDataMigration(_store);
    EXPECT_EQ(lamp.Data().Shade, 8);
}

TEST_F(RecordManagersTest, LightManagersTakeOverOldKeys)
{
    Prefs::SetString("Candle", R"({"Shade":2})");
    Prefs::SetString("Torch", R"({"Shade":3})");
    // With both old keys in the preferences, the later in the list wins. Both are removed, so the
    // second LightLamp can have its 3 only from Lamp_Hall.
    EXPECT_EQ(LightLamp().Data.Shade, 3);
    EXPECT_FALSE(Prefs::HasKey("Candle") || Prefs::HasKey("Torch"));
    EXPECT_EQ(LightLamp().Data.Shade, 3);

    _store.SetDataValue("Candle", R"({"Shade":2})", true);
    _store.SetDataValue("Torch", R"({"Shade":3})", true);
    // Among the records of a store the first old key wins, so Candle's 2 is taken. Both old
    // records are gone from the store afterwards.
    EXPECT_EQ(StoredLightLamp(_store).Data.Shade, 2);
    EXPECT_EQ(Prefs::GetString("UserData"), R"({"Lamp_Hall":"{\"Shade\":2}"})");

    Prefs::SetString("Lamp_Hall", "{");
    // A light manager treats damage in the same way: it starts from the default, warns once and
    // keeps the text.
    EXPECT_EQ(LightLamp().Data.Shade, 1);
    EXPECT_EQ(_log.TakeWarnings("Lamp_Hall"), 1);
    EXPECT_EQ(Prefs::GetString("Lamp_HallDamaged"), "{");
}

TEST_F(RecordManagersTest, DeviceSettingsAreStoredAsGiven)
{
    constexpr const char* key = "DeviceSettingsDataManager";
    DeviceSettingsDataManager settings(_store, {"Spanish"});
    EXPECT_EQ(Stored(key), R"({"VibrationState":true,"MusicVolume":1,"SfxVolume":1,"Language":""})");
    settings.ChangeVibrationState(false);
    settings.ChangeMusicVolume(0.2f);
    // The setters do not limit a volume, so 3 is stored as it is; the range of 0 to 1 is applied
    // when a stored record is read.
    settings.ChangeSfxVolume(3);
    settings.ChangeLanguage("Spanish");
    EXPECT_EQ(Stored(key), R"({"VibrationState":false,"MusicVolume":0.2,"SfxVolume":3,"Language":"Spanish"})");

    _store.SetDataValue(key, "{}", true);
    // With no known member the settings start again as a new player's, with a volume of 1. A
    // record that holds at least one known member is mended instead, and a volume missing from it
    // becomes 0, as the next test shows.
    EXPECT_EQ(DeviceSettingsDataManager(_store, {"Spanish"}).Data().MusicVolume, 1);
    EXPECT_EQ(_log.TakeWarnings("holds no member that this version knows"), 1);
}

TEST_F(RecordManagersTest, StoredDeviceSettingsKeepWhatReadsWithinWhatTheGameHas)
{
    constexpr const char* key = "DeviceSettingsDataManager";
    // Each case gives the stored text, the changes the warning lists and the text saved
    // afterwards. Numbers out of range are moved to the nearest bound, -5 to 0 and 1e30 to 1,
    // while a value of the wrong type, such as 1 for a boolean or "NaN" in quotes, falls back to
    // the member's default.
    const std::array<const char*, 3> cases[] = {
        {R"({"VibrationState":true,"MusicVolume":-5,"SfxVolume":1e30,"Language":"Spanish"})",
         "the music volume -5 became 0; the sound volume 1e+30 became 1",
         R"({"VibrationState":true,"MusicVolume":0,"SfxVolume":1,"Language":"Spanish"})"},
        {R"({"VibrationState":1,"MusicVolume":"NaN","SfxVolume":0.5,"Language":"Klingon"})",
         R"(VibrationState 1 became false; MusicVolume "NaN" became 0; the language Klingon, which the game lacks, )"
         R"(is chosen anew)",
         R"({"VibrationState":false,"MusicVolume":0,"SfxVolume":0.5,"Language":""})"},
        {R"({"VibrationState":false,"MusicVolume":0.4,"SfxVolume":1,"Language":""})", "",
         R"({"VibrationState":false,"MusicVolume":0.4,"SfxVolume":1,"Language":""})"},
        {R"({"Language":7,"Unknown":0})",
         R"(Language 7 became ""; dropped Unknown, a member that this version does not know; VibrationState was left )"
         "out, and keeps its default; MusicVolume was left out, and keeps its default; SfxVolume was left out, and "
         "keeps its default",
         R"({"VibrationState":false,"MusicVolume":0,"SfxVolume":0,"Language":""})"},
        {R"({"MusicVolume":0.4,"SfxVolume":1})",
         "VibrationState was left out, and keeps its default; Language was left out, and keeps its default",
         R"({"VibrationState":false,"MusicVolume":0.4,"SfxVolume":1,"Language":""})"},
    };
    for (const auto& [text, changes, kept] : cases) {
        SCOPED_TRACE(text);
        _store.SetDataValue(key, text, true);
        Prefs::DeleteKey("DeviceSettingsDataManagerDamaged");
        EXPECT_EQ(DeviceSettingsDataManager(_store, {"English", "Spanish"}).GetDataAsJson(), kept);
        // A case without changes must leave the stored text alone and keep nothing aside.
        if (*changes == '\0') {
            EXPECT_EQ(Stored(key), text);
            EXPECT_FALSE(Prefs::HasKey("DeviceSettingsDataManagerDamaged"));
            continue;
        }
        EXPECT_EQ(_log.TakeWarnings(fmt::format("but {}; its text", changes)), 1);
        EXPECT_EQ(Stored(key), kept);
        EXPECT_EQ(Prefs::GetString("DeviceSettingsDataManagerDamaged"), text);
        const DeviceSettingsDataManager again(_store, {"English", "Spanish"});
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
    }
}

} // namespace
} // namespace zembrolt
