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

void Validate(const Lamp& lamp)
{
    RecordMustHold(lamp.Shade > 0, "a shade above 0");
}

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
