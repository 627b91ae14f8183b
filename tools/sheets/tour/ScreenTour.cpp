/*
 * Plays the game from made-up saves and shows the tourist the sights worth a picture, in nine legs
 * listed in one table. Each leg starts from a save of its own, so it can be drawn alone. Within a
 * leg the order matters: a tap relies on the screen, popup or tab that the steps before it opened.
 * Small helpers cover the moves that recur, such as following a hint, closing a popup or
 * collecting a reward.
 */
#include "ScreenTour.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum TutorialsStepName;

/// Enough for anything, and strong enough for any early wave, however the tables are tuned.
constexpr int Fortune = 987'654'321;
constexpr float Overwhelming = 20;
constexpr double HintSeconds = 1.5;
constexpr double FlightSeconds = 3;

// A save with no next lesson counts as having had them all, so no tutorial step is left to get in
// the way of the taps.
SavedGame Veteran(CultureType culture, std::vector<int> stars)
{
    return {
        .Level = 7, .Coins = 4250, .Diamonds = 1280, .WaveIndex = 23, .Culture = culture, .Stars = std::move(stars)};
}

// Raises the coins and leaves the diamonds alone. The save is a copy, so the caller's own does not
// change.
SavedGame Rich(SavedGame save)
{
    save.Coins = Fortune;
    return save;
}

// Waits for the hint, shows it, then taps the button that moves the lesson on. Calls have to
// follow the order of the lessons, or the wait is for a hint that is not due.
void FollowHint(Tourist& tourist, const std::string& hint, std::string_view button)
{
    tourist.WaitUntil(hint, [&] {
        const std::string text = Localization::Translate("TutorialHints/" + hint);
        // Compares the part before the first sprite tag: "Tap <sprite=1> now" is looked for as
        // "Tap ". Without a tag, find gives npos and the whole text is compared.
        const std::string opening = text.substr(0, text.find("<sprite"));
        return std::ranges::any_of(tourist.Game().TakeLook().Texts,
                                   [&](const std::string& shown) { return shown.starts_with(opening); });
    });
    tourist.See(hint, HintSeconds);
    tourist.Tap(button);
}

void Close(Tourist& tourist)
{
    tourist.Tap("closeButton");
    // Waits until no popup at all is open, so it suits the last open popup and not one that lies
    // over another.
    tourist.WaitUntil("the popup to close", [&] { return tourist.Game().Popups().empty(); });
}

void Collect(Tourist& tourist)
{
    tourist.Tap("claimButton");
    // Lets 3 seconds of the game pass, so that the claim has played out before the next tap.
    tourist.Game().Wait(FlightSeconds);
}

void SeeInfoPanels(Tourist& tourist, const std::string& sight)
{
    // Counts the buttons on the tab that is open now, so the caller opens the tab first. Buttons
    // are numbered from 0 and sights from 1, as in "deals-info-1".
    const std::size_t count = tourist.Game().Buttons("infoButton").size();
    for (std::size_t i = 0; i < count; ++i) {
        tourist.Tap("infoButton", i);
        tourist.See(fmt::format("{}-info-{}", sight, i + 1));
        // Shuts the panel again, so that the next info button can be reached.
        tourist.TapAside();
    }
}

void WalkStartUp(Tourist& tourist)
{
    tourist.Start({.HasAgreedToPrivacy = false, .NextLesson = Intro});
    tourist.WaitUntil("the loader", [] { return Scene::Name() == "Loading"; });
    tourist.See("loader", 0.2);
    tourist.WaitFor("agreeButton");
    tourist.See("privacy");
    // The network has to go before the tap on the agree button, since the offline notice is what
    // that tap should lead to.
    tourist.Game().SetNetwork(false);
    tourist.Tap("agreeButton");
    tourist.WaitUntil("the offline notice", [&] { return tourist.Game().IsPopupShowing("NoInternetPopup"); });
    tourist.See("no-internet");

    tourist.StartAsTester({.NextLesson = Intro});
    tourist.WaitFor("acceptButton");
    tourist.See("skip-tutorial");
    tourist.Tap("acceptButton");
    tourist.Tap("settingsButton");
    tourist.See("settings");
    tourist.Tap("languageDropdownOpenButton");
    tourist.See("languages");
    // Picks the language already in use, which leaves the list without changing the locale of the
    // sights that follow.
    tourist.Tap(Localization::Language());
    tourist.Tap("developerPopupButton");
    tourist.See("developer");
    tourist.Tap("levelUpButton");
    Close(tourist);
    tourist.See("level-up", 1.2);
}

void WalkLessons(Tourist& tourist)
{
    tourist.Start(Rich({.NextLesson = Intro, .Strength = Overwhelming}));
    FollowHint(tourist, "Intro_BattleStart", "startBattleButton");
    FollowHint(tourist, "BattlefieldIntro_1", "introTutorialButton");
    FollowHint(tourist, "BattlefieldIntro_2", "introTutorialButton");
    FollowHint(tourist, "WarriorGenerate", "warriorCard");
    // The strength of 20 in the save is there for this fight, whose coins have to be collected
    // before the next hint.
    tourist.FightToTheEnd();
    tourist.Tap("collectCoinsButton");

    FollowHint(tourist, "OpenResourcesPopup", "resourcesButton");
    for (const char* const hint : {"ResourcesPopup1_a", "ResourcesPopup1_b", "ResourcesPopup1_c"})
        FollowHint(tourist, hint, "introTutorialButton");
    FollowHint(tourist, "ResourcesPopup2_a", "warriorUpgradeButton");
    FollowHint(tourist, "ResourcesPopup2_b", "warriorAddButton");

    // Jumps ahead with a new save instead of playing on. The lessons before the one named count as
    // done, and the save has the coins, wave and stars to go with it.
    tourist.Start({.NextLesson = OpenUniverseInfoPopup, .Coins = 85, .WaveIndex = 3, .Stars = {3, 1}});
    FollowHint(tourist, "OpenUniverseInfoPopup", "universeInfoButton");
    FollowHint(tourist, "UniverseInfoPopup1", "introTutorialButton");

    tourist.Start(Rich({.NextLesson = UniverseInfoPopup2, .WaveIndex = 8, .Stars = {3, 3, 3}}));
    // Opening this popup was an earlier lesson, so there is no hint to follow and the button is
    // tapped directly.
    tourist.Tap("universeInfoButton");
    FollowHint(tourist, "UniverseInfoPopup2", "upgradeButton");
}

void WalkBattle(Tourist& tourist)
{
    SavedGame save = Veteran(SpartanAge, {3, 2, 1});
    save.Strength = Overwhelming;
    // Far above the default of 40, because the castle has to outlast the long siege below.
    save.CastleHealth = 9000;
    tourist.Start(save);
    tourist.WaitFor("startBattleButton");
    tourist.See("home");
    tourist.Tap("startBattleButton");
    tourist.See("siege", 20);
    tourist.FightFor(1);
    tourist.See("battle", 0);
    tourist.Tap("pauseButton");
    tourist.See("paused");
    // Giving up is the quick way to the defeat screen. Its coins are collected to get back to
    // where the second battle starts.
    tourist.Tap("quitBattleButton");
    tourist.WaitFor("collectCoinsButton");
    tourist.See("defeat");
    tourist.Tap("collectCoinsButton");

    tourist.Tap("startBattleButton");
    tourist.FightToTheEnd();
    tourist.See("victory", HintSeconds);
    tourist.Tap("collectCoinsButton");

    tourist.Tap("shopButton");
    tourist.Tap("offersTab");
    // Indexes count from 0, so this is the second pack. It is claimed before the premium sights
    // and the faster battle that follow.
    tourist.Tap("packButton", 1);
    Collect(tourist);
    Close(tourist);
    tourist.Tap("premiumIcon");
    tourist.See("premium");
    tourist.TapAside();
    tourist.Tap("startBattleButton");
    tourist.Tap("speedUpButton");
    tourist.FightFor(5);
    tourist.See("double-speed", 0);
    tourist.FightToTheEnd();
    tourist.See("premium-victory", HintSeconds);
}

void WalkArmy(Tourist& tourist)
{
    // The default save has a single entry in Stars, so the army is one warrior.
    tourist.Start({.WaveIndex = 1});
    tourist.Tap("resourcesButton");
    tourist.See("army-of-one");

    tourist.Start(Veteran(Renaissance, {3, 1}));
    tourist.Tap("resourcesButton");
    tourist.See("army");
    tourist.Tap("warriorButton");
    tourist.See("veteran");

    SavedGame last = Rich(Veteran(RobotAge, {3, 3, 2}));
    last.EnergyPerSecond = 1;
    last.CastleHealth = 12'345;
    // Together with the fortune in coins, these prices show how the labels cope with long numbers.
    last.StarCost = last.CastleCost = 888'888;
    last.WaveIndex = 1266;
    tourist.Start(last);
    tourist.Tap("resourcesButton");
    // The squad starts with the three warriors of the current culture, so three more make the six
    // that the last sights show.
    for (const std::size_t index : {0, 7, 14}) {
        tourist.Tap("warriorButton", index);
        tourist.Tap("warriorAddButton");
    }
    tourist.Tap("warriorButton", 17);
    tourist.See("last-army");
    tourist.Tap("warriorButton", 3);
    tourist.See("full-squad");
    Close(tourist);
    tourist.Tap("startBattleButton");
    tourist.See("six-cards", 4);
}

void WalkEras(Tourist& tourist)
{
    tourist.Start(Veteran(StoneAge, {3, 1}));
    tourist.Tap("universeInfoButton");
    tourist.See("first-era");

    // The evolution is paid for, so this save needs coins as well as all its stars.
    tourist.Start(Rich(Veteran(SpartanAge, {3, 3, 3})));
    tourist.Tap("universeInfoButton");
    tourist.See("ready-to-evolve", HintSeconds);
    tourist.Tap("upgradeButton");
    tourist.See("evolving", 1);
    // Both sights come from the one tap, the second a few seconds further into the same change.
    tourist.See("evolved", FlightSeconds);

    tourist.Start(Veteran(SpaceAge, {2}));
    tourist.Tap("universeInfoButton");
    tourist.See("last-era", HintSeconds);
    tourist.Tap("travelButton");
    tourist.See("travel-info");

    tourist.Start(Veteran(RobotAge, {3, 3, 3}));
    tourist.Tap("universeInfoButton");
    tourist.See("end-of-history", HintSeconds);
}

void WalkStories(Tourist& tourist)
{
    for (const CultureType culture : EnumMembers<CultureType>()) {
        tourist.Start(Veteran(culture, {1}));
        tourist.WaitFor("startBattleButton");
        tourist.See(fmt::format("{}-home", culture));
        tourist.Tap("universeInfoButton");
        // The taps below aim at positions read at that moment, so the popup gets time to settle
        // first.
        tourist.Game().Wait(HintSeconds);
        // Each card has an info button of the same name, so the right one is found through its
        // card and tapped by position. Tap takes pixels, hence the conversion from the canvas.
        for (const auto& card : Scene::Root().Require("infoItemsContainer")->Children()) {
            if (card->Require("currentImage")->IsActiveSelf())
                tourist.Game().Tap(Screen::CanvasToPixel(card->Require("infoButton")->WorldPosition()));
        }
        tourist.See(std::string(EnumName(culture)));
    }
}

void WalkShop(Tourist& tourist)
{
    tourist.Start(Veteran(FarmAge, {2}));
    tourist.Tap("shopButton");
    tourist.See("deals");
    // Has to come before the next tab is opened, as it works on the buttons that show now.
    SeeInfoPanels(tourist, "deals");
    tourist.Tap("offersTab");
    tourist.See("offers");
    SeeInfoPanels(tourist, "offers");
    tourist.Tap("diamondsTab");
    tourist.See("diamonds");
}

void WalkRewards(Tourist& tourist)
{
    SavedGame save = Veteran(ModernAge, {2});
    // Without diamonds, the tap on the diamonds deal leads to the notice about missing ones.
    save.Diamonds = 0;
    tourist.Start(save);
    tourist.Tap("chestsButton");
    tourist.See("no-chests");
    Close(tourist);
    tourist.Tap("shopButton");
    tourist.Tap("diamondsDeal");
    tourist.See("missing-diamonds");
    tourist.Tap("acceptButton");
    tourist.Tap("freeDeal");
    Collect(tourist);
    tourist.See("deal-taken");
    tourist.Tap("offersTab");
    // The save starts without chests, so the ones opened below have to come from what is claimed
    // here and just before.
    tourist.Tap("packButton", 2);
    tourist.See("claim", HintSeconds);
    Collect(tourist);
    Close(tourist);

    tourist.Tap("chestsButton");
    tourist.Tap("chestItem", 2);
    tourist.See("chests");
    tourist.Tap("unlockButton");
    tourist.See("unlocking");
    tourist.Tap("unlockingChest");
    tourist.See("chest-info");
    tourist.TapAside();
    // Moving the clock on by a day finishes the unlocking without playing through it.
    tourist.Game().MoveClock(TotalSeconds(std::chrono::days(1)));
    tourist.WaitFor("openButton");
    tourist.See("unlocked");
    tourist.Tap("openButton");
    tourist.See("chest-closed", HintSeconds);
    tourist.Tap("chestOpenButton");
    tourist.See("chest-open", FlightSeconds);
}

void WalkBoosters(Tourist& tourist)
{
    constexpr std::size_t rarities = 4;
    constexpr std::size_t purchases = 24;
    SavedGame save = Veteran(SamuraiAge, {2});
    save.Diamonds = Fortune;
    tourist.Start(save);
    tourist.Tap("shopButton");
    for (std::size_t i = 0; i < purchases; ++i) {
        // Even turns buy the first button and odd turns go round all four, so the indexes run 0,
        // 0, 0, 1, 0, 2, 0, 3 and start again. Over 24 purchases the first is bought 15 times and
        // the others 3 times each.
        tourist.Tap("buyButton", i % 2 == 0 ? 0 : i / 2 % rarities);
        if (i == 0)
            tourist.See("card-bought", HintSeconds);
        Collect(tourist);
    }
    Close(tourist);
    tourist.See("news");
    tourist.Tap("playerBoostButton");
    tourist.See("boosters");
    for (const std::size_t index : {2, 6}) {
        tourist.Tap("boosterCard", index);
        // Named by position from 1, so the sights are "booster-3" and "booster-7".
        tourist.See(fmt::format("booster-{}", index + 1));
    }
}

// A leg's name is also the name of its sheet and of the folder for its single pictures, and it is
// what --only is matched against. The legs are drawn in this order.
constexpr TourLeg Legs[]{{"start-up", WalkStartUp}, {"lessons", WalkLessons}, {"battle", WalkBattle},
                         {"army", WalkArmy},        {"eras", WalkEras},       {"stories", WalkStories},
                         {"shop", WalkShop},        {"rewards", WalkRewards}, {"boosters", WalkBoosters}};

} // namespace

std::span<const TourLeg> ScreenTour()
{
    return Legs;
}

} // namespace zembrolt
