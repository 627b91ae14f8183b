#include "core/save/DataManager.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "core/save/LightDataManagers.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

struct Lamp {
    int Shade = 1;
};
BOOST_DESCRIBE_STRUCT(Lamp, (), (Shade))

void Validate(Lamp& lamp, RecordRepairs& /*repairs*/)
{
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
    RecordMustHold(!shelf.Books.empty(), "a book");
    repairs.Clamp(shelf.Height, 1, 5, "the height");
    repairs.DropEach(shelf.Books, [](int book) { return book > 0 ? "" : fmt::format("the book {}", book); });
    RecordMustHold(!shelf.Books.empty(), "a book that can be");
}

struct StoredShelf : BaseDataManager<Shelf> {
    explicit StoredShelf(IDataManager& store) : BaseDataManager(store, "Shelf", ValidateShelf) {}
};

struct StoredLamp : BaseDataManager<Lamp> {
    explicit StoredLamp(IDataManager& store) : BaseDataManager(store, "Lamp", Validate) {}
    using BaseDataManager::LocalData;
};

struct OwnKeyLamp : MainDataManager<Lamp> {
    OwnKeyLamp() : MainDataManager({"Lamp", "Hall"}, Validate, std::make_unique<Lamp>(Lamp{5})) {}
};

struct LightLamp : MainStructLightDataManager<Lamp> {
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
    static std::string Stored(const std::string& key) { return DataManager().GetDataValue(key); }

    DataManager _store;
};

TEST_F(RecordManagersTest, ASaveIsAnnouncedOnceWrittenAndDisposeIsSilent)
{
    StoredLamp lamp(_store);
    EXPECT_THAT(_log.Lines(LogLevel::Info), testing::ElementsAre("OnDataGenerated", "SaveData"));
    std::vector<std::string> announced;
    Keep(lamp.OnDataChanged().Subscribe([&] { announced.push_back(Stored("Lamp")); }));

    lamp.LocalData().Shade = 2;
    lamp.SaveData();
    lamp.LocalData().Shade = 3;
    lamp.Dispose();
    EXPECT_EQ(Stored("Lamp"), R"({"Shade":3})");
    lamp.ResetData();
    EXPECT_THAT(announced, testing::ElementsAre(R"({"Shade":2})", R"({"Shade":1})"));
}

TEST_F(RecordManagersTest, ARecordThatDoesNotReadOrCannotBeIsKeptAside)
{
    for (const char* text : {R"({"Shade":)", R"({"Shade":"red"})", R"({"Shade":-4})", "null"}) {
        _store.SetDataValue("Lamp", text, true);
        StoredLamp lamp(_store);
        EXPECT_EQ(_log.TakeErrors("\n"), 1) << text;
        EXPECT_EQ(lamp.Data().Shade, 1);
        EXPECT_EQ(Stored("Lamp"), text);

        lamp.SaveData();
        EXPECT_EQ(Prefs::GetString("LampDamaged"), text);
    }
}

TEST_F(RecordManagersTest, ARecordWithABadValueOrEntryKeepsTheRestAndIsKeptAsideWithOneWarning)
{
    struct Case {
        const char* Text;
        int Height;
        std::vector<int> Books;
        const char* Changes;
    };
    const Case cases[] = {
        {R"({"Height":9,"Books":[4,-1,3,0]})",
         5,
         {4, 3},
         "the height 9 became 5; dropped the book -1; dropped the book 0"},
        {R"({"Height":0,"Books":[4]})", 1, {4}, "the height 0 became 1"},
        {R"({"Height":3,"Books":[-2,7]})", 3, {7}, "dropped the book -2"},
    };
    for (const auto& [text, height, books, changes] : cases) {
        SCOPED_TRACE(text);
        _store.SetDataValue("Shelf", text, true);
        StoredShelf shelf(_store);
        EXPECT_EQ(shelf.Data().Height, height);
        EXPECT_EQ(shelf.Data().Books, books);
        EXPECT_EQ(_log.TakeWarnings(fmt::format("Shelf keeps the rest of what it holds, but {}; its text as it was is "
                                                "kept under ShelfDamaged",
                                                changes)),
                  1);
        EXPECT_EQ(_log.Lines(LogLevel::Warning).size(), 0u);
        EXPECT_EQ(Prefs::GetString("ShelfDamaged"), text);
        // The mended record is written with the next change, not at once.
        EXPECT_EQ(Stored("Shelf"), text);
        shelf.SaveData();
        EXPECT_EQ(Stored("Shelf"), ToJson(shelf.Data()));
    }

    // Nothing sensible left: refused whole, as a record that does not read.
    for (const char* text : {R"({"Height":3,"Books":[]})", R"({"Height":3,"Books":[0,-5]})"}) {
        _store.SetDataValue("Shelf", text, true);
        StoredShelf shelf(_store);
        EXPECT_EQ(_log.TakeErrors("The record must hold a book"), 1) << text;
        EXPECT_EQ(_log.Lines(LogLevel::Warning).size(), 0u);
        EXPECT_EQ(shelf.Data().Height, 2);
        EXPECT_EQ(Prefs::GetString("ShelfDamaged"), text);
    }

    _store.SetDataValue("Shelf", R"({"Height":4,"Books":[1]})", true);
    Prefs::DeleteKey("ShelfDamaged");
    EXPECT_EQ(StoredShelf(_store).Data().Height, 4);
    EXPECT_FALSE(Prefs::HasKey("ShelfDamaged"));
}

TEST_F(RecordManagersTest, AManagerWithItsOwnKeyCanTakeOverFromTheStore)
{
    OwnKeyLamp lamp;
    EXPECT_EQ(Prefs::GetString("Lamp_Hall"), R"({"Shade":5})");
    _store.SetDataValue("Lamp_Hall", R"({"Shade":8,"Unknown":0})", true);
    lamp.CheckDataMigration(_store);
    EXPECT_EQ(lamp.Data().Shade, 8);
}

TEST_F(RecordManagersTest, LightManagersTakeOverOldKeys)
{
    Prefs::SetString("Candle", R"({"Shade":2})");
    Prefs::SetString("Torch", R"({"Shade":3})");
    EXPECT_EQ(LightLamp().Data.Shade, 3);
    EXPECT_FALSE(Prefs::HasKey("Candle") || Prefs::HasKey("Torch"));
    EXPECT_EQ(LightLamp().Data.Shade, 3);

    _store.SetDataValue("Candle", R"({"Shade":2})", true);
    _store.SetDataValue("Torch", R"({"Shade":3})", true);
    EXPECT_EQ(StoredLightLamp(_store).Data.Shade, 2);
    EXPECT_EQ(Prefs::GetString("UserData"), R"({"Lamp_Hall":"{\"Shade\":2}"})");

    Prefs::SetString("Lamp_Hall", "{");
    EXPECT_EQ(LightLamp().Data.Shade, 1);
    EXPECT_EQ(_log.TakeWarnings("Lamp_Hall"), 1);
    EXPECT_EQ(Prefs::GetString("Lamp_HallDamaged"), "{");
}

TEST_F(RecordManagersTest, DeviceSettingsAreStoredAsGiven)
{
    constexpr const char* key = "DeviceSettingsDataManager";
    DeviceSettingsDataManager settings(_store);
    EXPECT_EQ(Stored(key), R"({"VibrationState":true,"MusicVolume":1,"SfxVolume":1,"Language":""})");
    settings.ChangeVibrationState(false);
    settings.ChangeMusicVolume(0.2f);
    settings.ChangeSfxVolume(3);
    settings.ChangeLanguage("Spanish");
    EXPECT_EQ(Stored(key), R"({"VibrationState":false,"MusicVolume":0.2,"SfxVolume":3,"Language":"Spanish"})");

    _store.SetDataValue(key, "{}", true);
    EXPECT_EQ(DeviceSettingsDataManager(_store).Data().MusicVolume, 0);
}

} // namespace
} // namespace zembrolt
