/*
 * Runs a small game of one scene from a temporary assets folder and drives it as a player or the
 * system would, by taps, resizing, quitting and killing. The fixture's constructor writes the
 * assets, and a test that needs its own Settle or CheckContent puts it into _definition before the
 * game or the check starts. What outlives a run is read back from the stored preferences and
 * records.
 */
#include "engine/base/Time.h"
#include "engine/host/ContentCheck.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Button.h"
#include "support/GameTest.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Each element is a case for the look or the taps. The panel comes after coveredButton and takes
// its taps, while backgroundButton stretches beyond the panel. The texts that must not be seen are
// inactive, far off the screen, faded to nothing, or moved by 300 out of a mask of size 100.
constexpr std::string_view StageLayout = R"({"Canvas": {}, "children": [
    {"name": "backgroundButton", "anchor": "stretch", "Button": {}},
    {"name": "coveredButton", "size": 200, "Button": {}},
    {"name": "panel", "size": [1000, 1500], "Image": {"raycast": true}, "children": [
        {"name": "holderButton", "position": [0, 400], "children": [{"name": "innerButton", "size": 200, "Button": {}}]},
        {"name": "greyButton", "position": [0, -400], "size": 200, "Button": {"interactable": false}},
        {"name": "hiddenButton", "active": false, "size": 200, "Button": {}, "Text": {"text": "hidden"}},
        {"name": "farButton", "position": [3000, 0], "size": 200, "Button": {}, "Text": {"text": "far"}},
        {"size": [400, 100], "Text": {"text": "fits"}},
        {"size": [40, 40], "Text": {"text": "much too long"}},
        {"CanvasGroup": {"alpha": 0}, "children": [{"Text": {"text": "faded"}}]},
        {"size": 100, "Mask": {}, "children": [{"position": [0, 300], "size": 100, "Text": {"text": "clipped"}}]}]}]})";

/// A game of one scene, which borrows the real one's font.
class HostTest : public GameTest {
protected:
    HostTest() : GameTest({.Icon = "icon", .FirstScene = "Stage"})
    {
        _options.AssetsFolder = _folder.Path() / "assets";
        _folder.Write("assets/layouts/Scenes/Stage.json", StageLayout);
        _folder.Write("assets/art/icon.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
        _folder.Write("assets/locales/English/all.json", R"({"Greeting": "Hello"})");
        _folder.Write("assets/data/text_sprites.json", R"({"font": "fonts/Comfortaa-Bold.ttf", "sprites": []})");
        // The link needs an absolute target, as a relative one would be resolved from the
        // temporary folder. The writes above come first because the assets folder must exist by
        // now.
        for (const char* const name : {"fonts", "settings.json"})
            std::filesystem::create_symlink(std::filesystem::absolute("assets") / name, _options.AssetsFolder / name);
    }
};

TEST_F(HostTest, LookListsWhatAPlayerCouldTapAndRead)
{
    Start();
    WaitForButton("holderButton");

    const Look look = Game().TakeLook();
    // The Button sits on innerButton, but it goes by the name of its parent, holderButton.
    EXPECT_THAT(look.Buttons,
                ElementsAre(Field(&SeenButton::Name, "backgroundButton"), Field(&SeenButton::Name, "holderButton")));
    EXPECT_THAT(look.Texts, ElementsAre("fits", "much too long"));
    EXPECT_THAT(look.Overflows, ElementsAre("much too long"));
    EXPECT_THAT([&] { Tap("coveredButton", 1); }, ThrowsMessage<std::runtime_error>(HasSubstr("holderButton")));
}

TEST_F(HostTest, TapsByNameLandAtAnySize)
{
    Start();
    WaitForButton("holderButton");
    Ties listeners;
    std::vector<std::string> clicks;
    // Buttons that must not react get a listener too, so that a stray click would show up in the
    // list.
    for (Button* const button : Scene::Root().GetAll<Button>())
        listeners.Add(button->AddListener([&clicks, button] { clicks.push_back(button->DriveName()); }));

    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1600, 900), glm::ivec2(200, 900)}) {
        Game().Resize(size.x, size.y);
        const std::uint64_t frame = Time::Frame();
        for (const char* const name : {"backgroundButton", "coveredButton", "greyButton", "holderButton"})
            Game().Tap(name);
        // Four taps give two clicks, as the covered and the grey button pass none on to another
        // button. The exchange empties the list for the next size.
        EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("backgroundButton", "holderButton"));
        EXPECT_EQ(Time::Frame() - frame, 4);
    }
}

TEST_F(HostTest, AnOrderlyQuitLetsThingsLandAndSavesThem)
{
    // Stands for something still on its way: the reward lands once two seconds of real time have
    // passed, and only then is the game settled.
    _definition.Settle = [] {
        if (Time::RealNow() >= 2)
            Prefs::SetString("Reward", "landed");
        return Prefs::HasKey("Reward");
    };
    SeedRecord("Record", R"({"Level": 3})");

    Start();
    // Killed at once, the game gets no chance to settle, so no reward is stored.
    Kill();
    EXPECT_EQ(StoredPref("Reward"), std::nullopt);

    Start();
    Process::Quit(EXIT_FAILURE);
    EXPECT_EQ(Game().Quit(), EXIT_FAILURE);
    Kill();
    EXPECT_EQ(StoredPref("Reward"), std::nullopt) << "a game that has failed leaves the save as it is";

    Start();
    Game().MoveClock(3600);
    Restart();
    EXPECT_EQ(Prefs::GetString("Reward"), "landed");
    EXPECT_EQ(StoredRecord("Record").Get<int>("Level"), 3);
    // The hour is the 3,600 seconds of MoveClock, and the two seconds match the wait for the
    // reward.
    EXPECT_EQ(DateTime::Now().ToString(), "2026-01-01T13:00:02");
}

TEST_F(HostTest, AGameThatNeverSettlesStillQuits)
{
    _definition.Settle = [] { return false; };
    Start();
    Quit();
    // Quitting gives up on the wait and reports it as one error.
    EXPECT_EQ(_log.TakeErrors("still under way"), 1);
}

TEST_F(HostTest, TheContentCheckNamesEveryFaultyFile)
{
    // One fault of each kind: a sprite that does not exist, a term without a text, a picture that
    // draws nothing, a sound that is none, and a language that lacks the Greeting of the English
    // one.
    _folder.Write("assets/layouts/Picture.json", R"({"Image": {"sprite": "nowhere"}})");
    _folder.Write("assets/layouts/Term.json", R"({"children": [{"Text": {"term": "Farewell"}}]})");
    _folder.Write("assets/art/blank.svg", R"(<svg width="8" height="8"></svg>)");
    _folder.Write("assets/audio/Noise.ogg", "not a sound");
    _folder.Write("assets/locales/Spanish/all.json", "{}");
    _definition.CheckContent = [](ContentCheck& check) { check.Fail("a row is missing"); };

    const Engine engine(_options);
    // The match is exact, so the sound files of the fixture must raise no complaint of their own.
    EXPECT_THAT(ContentCheck::Run(_definition),
                UnorderedElementsAre(HasSubstr("Picture.json"), HasSubstr("Farewell"), HasSubstr("blank.svg"),
                                     HasSubstr("Noise.ogg"), HasSubstr("Spanish"), "a row is missing"));
    EXPECT_EQ(_log.TakeErrors(""), 6);
}

} // namespace
} // namespace zembrolt
