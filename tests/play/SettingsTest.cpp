/*
 * Drives the settings popup through taps and compares what the player sees with the records that
 * the game stores. Records, levels and the remote config are prepared before the game starts, and
 * a quit followed by a new entry shows what survives a restart. The developer tools and the offer
 * to skip the lessons are reached through a remote config file that names the running version.
 */
#include "engine/services/Settings.h"
#include "battle/progress/UserProgressServerData.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/text/Text.h"
#include "hud/settings/SupportManager.h"
#include "play/PlayTest.h"

#include <fstream>

namespace zembrolt {
namespace {

class SettingsTest : public VeteranTest {
protected:
    void OpenSettings()
    {
        Enter();
        Tap("settingsButton");
    }

    DeviceSettingsDataSaveFormat StoredSettings()
    {
        return StoredRecord("DeviceSettingsDataManager").As<DeviceSettingsDataSaveFormat>();
    }

    /// Music, effects and vibration.
    std::array<float, 3> StoredSwitches()
    {
        const DeviceSettingsDataSaveFormat settings = StoredSettings();
        return {settings.MusicVolume, settings.SfxVolume, settings.VibrationState ? 1.0f : 0.0f};
    }

    // Must run before the game starts, because it only changes the options. The doubled braces are
    // literal ones for fmt, so version 1.2 would give {"AppDevVersion": "1.2"}.
    void EnableQaMode()
    {
        const std::filesystem::path file = _folder.Path() / "remote.json";
        std::ofstream(file) << fmt::format(R"({{"AppDevVersion": "{}"}})", Device::Version());
        _options.RemoteConfigAddress = "file://" + file.string();
    }

    void OpenDeveloperTools()
    {
        EnableQaMode();
        OpenSettings();
        Tap("developerPopupButton");
        WaitForPopup("DevelopmentPopup");
    }
};

TEST_F(SettingsTest, EachSwitchIsKeptAfterARestart)
{
    const std::array switches{"musicButton", "soundEffectsButton", "vibrationButton"};
    std::array<float, 3> expected{1, 1, 1};
    OpenSettings();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        Tap(switches[i]);
        // The expectation builds up over the passes: after the second one it is {0, 0, 1}, which
        // also proves that the first switch stayed off.
        expected[i] = 0;
        Quit();
        OpenSettings();
        EXPECT_EQ(StoredSwitches(), expected) << switches[i];
    }
    // A second tap on each switch turns it back on, so this covers the other direction too.
    for (const char* const name : switches)
        Tap(name);
    EXPECT_THAT(StoredSwitches(), testing::Each(1));
}

TEST_F(SettingsTest, AVolumeInBetweenCountsAsOnAndATapDuringASlideIsDropped)
{
    SeedRecord("DeviceSettingsDataManager", R"({"MusicVolume":0.4,"SfxVolume":0.4,"Language":"English"})");
    OpenSettings();
    // Opening the popup has already turned the seeded 0.4 into a full 1, so the taps below start
    // from a switch that is on.
    EXPECT_EQ(StoredSettings().SfxVolume, 1);

    const Vec2 music = WaitForButton("musicButton");
    Game().Tap(music);
    // This tap arrives while the switch still slides. If it counted, it would turn the music on
    // again and the stored volume would be 1 instead of 0.
    Game().Tap(music);
    Wait(1);
    EXPECT_EQ(StoredSettings().MusicVolume, 0);
}

TEST_F(SettingsTest, ALanguageShowsAtOnceFitsAndIsKept)
{
    OpenSettings();
    // Russian has to come last, since the checks after the loop expect Russian text in the battle
    // and after the restart.
    for (const auto& [language, title, wave] : {std::tuple("Spanish", "Ajustes", "Oleada 1"),
                                                {"English", "Settings", "Wave No. 1"},
                                                {"Russian", "Настройки", "Волна 1"}}) {
        Tap("languageDropdownOpenButton");
        // The list names each language in its own tongue, whichever one is current.
        EXPECT_THAT(Game().TakeLook().Texts, testing::IsSupersetOf({"English", "Español", "Русский"}));
        Tap(language);
        const Look look = Game().TakeLook();
        EXPECT_THAT(look.Texts, testing::IsSupersetOf({title, wave}));
        EXPECT_THAT(look.Overflows, testing::IsEmpty());
    }
    Tap("closeButton");
    Tap("startBattleButton");
    EXPECT_TRUE(Shows("2м 00с")) << "the double-speed time";
    Quit();
    Enter();
    EXPECT_TRUE(Shows("В бой!"));
}

TEST_F(SettingsTest, EachLinkOpensItsPageOnceHoweverOftenThePopupWasOpened)
{
    OpenSettings();
    // The popup is opened a second time on purpose. A handler added at each opening would open
    // every page twice, and the exact list below would then fail.
    Tap("closeButton");
    Tap("settingsButton");
    // Without the QA config the developer button can't be tapped.
    EXPECT_FALSE(CanTap("developerPopupButton"));
    for (const char* const name : {"privacyPolicyButton", "facebookButton", "instaButton", "tikTokButton"})
        Tap(name);
    EXPECT_THAT(Device::OpenedUrls(),
                testing::ElementsAre(Settings::Get("privacyPolicyPage"), Settings::Get("facebookPage"),
                                     Settings::Get("instagramPage"), Settings::Get("tikTokPage")));
    EXPECT_THROW(SupportManager::OnSocialSourcePressed(SocialSource{5}), ArgumentOutOfRange);
}

TEST_F(SettingsTest, TheDeveloperToolsGiveMoneyAndLevelsThatOpenTheShop)
{
    OpenDeveloperTools();
    EXPECT_THAT(Game().Popups(), testing::ElementsAre("DevelopmentPopup"));
    const Currency coins = StoredBalance(CurrencyType::SoftCurrency);
    const Currency diamonds = StoredBalance(CurrencyType::HardCurrency);
    for (const char* const name : {"addCoins", "addDiamonds", "addCoins"})
        Tap(name);
    // Two taps on the coins button give 2000, so each is worth 1000; the single diamonds tap gives
    // 100.
    EXPECT_EQ(StoredBalance(CurrencyType::SoftCurrency), coins + 2000);
    EXPECT_EQ(StoredBalance(CurrencyType::HardCurrency), diamonds + 100);

    Tap("levelUpButton");
    // One level is not enough for the shop, which opens with the second.
    EXPECT_FALSE(Shows("Shop"));
    Tap("levelUpButton");
    Tap("closeButton");
    Wait(6);
    EXPECT_TRUE(CanTap("shopButton"));
    EXPECT_TRUE(CanTap("chestsButton"));
    const UserProgressServerData levels = UserProgressServerData::Load();
    // The two level-ups pay the diamonds of entries 1 and 2, on top of the 100 from the button.
    EXPECT_EQ(StoredBalance(CurrencyType::HardCurrency),
              diamonds + 100 + levels.GetData(1).Diamonds + levels.GetData(2).Diamonds);
}

TEST_F(SettingsTest, TheLevelTextFollowsTheLastLevelUp)
{
    Enter();
    const int topLevel = UserProgressServerData::Load().MaxLevel();
    // The game is closed before seeding, so that the next start finds the new level. Starting one
    // below the top makes a single level-up reach it.
    Quit();
    SeedLevel(topLevel - 1);
    OpenDeveloperTools();
    Tap("levelUpButton");
    EXPECT_EQ(Scene::Root().Require<Text>("userProgressContainer/level")->GetText(), std::to_string(topLevel));
}

TEST_F(SettingsTest, QaModeOffersOnceToSkipTheLessonsWhichOpensTheMenu)
{
    // With no completed steps the player counts as new, so there are lessons left to skip.
    SeedRecord("TutorialDataManager", R"({"CompletedSteps":[]})");
    EnableQaMode();
    Start();
    WaitForPopup("SkipTutorialsPopup");
    EXPECT_FALSE(Shows("Army"));
    Tap("acceptButton");
    WaitForButton("resourcesButton");
    EXPECT_TRUE(CanTap("universeInfoButton"));

    Quit();
    Enter();
    // Gives a repeated offer time to appear before its absence is checked.
    Wait(1);
    EXPECT_THAT(Game().Popups(), testing::IsEmpty());
}

} // namespace
} // namespace zembrolt
