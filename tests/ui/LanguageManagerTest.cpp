/*
 * Checks how the game's language is picked, saved and announced. The choice falls in the
 * constructor of LanguageManager: a saved name in the list wins, then the device's locale, then
 * English. Settings managers built on one shared store stand in for restarts, so a test can see
 * what was written back as well as what is in use.
 */
#include "ui/localization/LanguageManager.h"

#include "core/save/DataManager.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "engine/localization/Localization.h"
#include "engine/services/Device.h"
#include "support/EngineTest.h"
#include "ui/localization/CommonLocalizationManager.h"

namespace zembrolt {
namespace {

class LanguageManagerTest : public EngineTest {
protected:
    LanguageManager StartOn(std::string_view locale)
    {
        // Comes before the manager is built, because its constructor already reads the device's
        // language.
        Device::Start(locale, true);
        return LanguageManager(_settings, _languages);
    }

    const std::vector<std::string> _languages{"English", "Spanish", "Russian"};
    DataManager _store;
    // Initialised from the two members above, so it has to stay below them.
    DeviceSettingsDataManager _settings{_store, _languages};
};

TEST_F(LanguageManagerTest, TheSavedLanguageComesFirstThenTheDevicesThenEnglish)
{
    const std::array<const char*, 3> cases[] = {{"", "es_ES.UTF-8", "Spanish"},
                                                {"", "pt_BR.UTF-8", "English"},
                                                {"Russian", "es_ES.UTF-8", "Russian"},
                                                {"", "zh_CN.UTF-8", "English"},
                                                // Saved by another version, or damaged.
                                                {"Klingon", "es_ES.UTF-8", "Spanish"}};
    for (const auto& [saved, locale, expected] : cases) {
        _settings.ChangeLanguage(saved);
        // Loads what the line above saved, as a new run of the game would.
        DeviceSettingsDataManager restarted(_store, _languages);
        Device::Start(locale, true);
        const LanguageManager languages(restarted, _languages);
        EXPECT_EQ(Localization::Language(), expected);
        EXPECT_EQ(languages.GetCurrentLanguageName(), expected);
        // A third reader shows that the outcome is written back: after "Klingon" the store holds
        // "Spanish".
        EXPECT_EQ(DeviceSettingsDataManager(_store, _languages).Data().Language, expected);
    }
    EXPECT_EQ(_log.TakeWarnings("the language Klingon, which the game lacks, is chosen anew"), 1);
}

TEST_F(LanguageManagerTest, ChoosingTheSameLanguageAgainSavesAndAnnouncesNothing)
{
    LanguageManager languages = StartOn("en_US.UTF-8");
    std::string events;
    // Run twice on purpose: a repeated Init must not make one change announce itself twice.
    CommonLocalizationManager::Init();
    CommonLocalizationManager::Init();
    Keep(CommonLocalizationManager::OnLanguageChanged().Subscribe([&] { events += "changed "; }));
    Keep(_settings.OnDataChanged().Subscribe([&] { events += "saved "; }));
    languages.SetLanguage("Russian");
    languages.SetLanguage("Russian");
    // One pair for two calls, with the save ahead of the announcement.
    EXPECT_EQ(events, "saved changed ");
}

} // namespace

} // namespace zembrolt
