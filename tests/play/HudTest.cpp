/*
 * Tests the screen around the battle: pause, double speed and its allowance, the menu,
 * notification dots, level and wave displays, and the level-up banner. A test seeds records, calls
 * Enter or EnterBattle, and then taps buttons or looks nodes up by path under the HudManager.
 * Time::Scale tells the state of the game, with 0 for paused, 1 for normal and 2 for double speed.
 * Many checks depend on a single frame, so some tests tap through Game() or invoke a click
 * directly instead of using the fixture's Tap.
 */
#include "battle/fields/CastleController.h"
#include "battle/resources/BattleResourcesData.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/BattleProcessDataManager.h"
#include "core/commands/Commands.h"
#include "core/commands/Run.h"
#include "core/utils/PendingGrant.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/HudManager.h"
#include "meta/chests/RewardResourcesData.h"
#include "play/PlayTest.h"
#include "shell/startup/GameController.h"

namespace zembrolt {
namespace {

using namespace std::chrono_literals;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class HudTest : public VeteranTest {
protected:
    // Looked up anew at each call, so the helpers still work after a test has quit and entered
    // again. They need a running game: at(0) throws when there is no HUD.
    static HudManager& Hud() { return *Scene::Root().GetAll<HudManager>().at(0); }
    static Node& Find(std::string_view path) { return *Hud().GetNode().Require(path); }
    static std::string TextOf(std::string_view path) { return Find(path).Require<Text>()->GetText(); }
    static bool IsShown(std::string_view path) { return Find(path).IsActiveInHierarchy(); }

    void SeedPrivileges(float allowance, TimeSpan premium = {})
    {
        // Holds the allowance in seconds, whether premium is on, and when it ends. With the
        // default of no time, the flag is false and the end is simply now.
        const BattleProcessDataSaveFormat record{allowance, premium > 0s, (*_options.Clock + premium).Ticks()};
        SeedRecord("BattleProcessDataManager", ToJson(record));
    }

    float StoredAllowance() { return StoredRecord("BattleProcessDataManager").Get<float>("Game2XXSpeedSec"); }
    // The value in the running game, which may be ahead of StoredAllowance until the next save.
    // The cast is needed because Managers() gives a const pointer.
    static float Allowance()
    {
        auto& managers = const_cast<GameManagers&>(*Scene::Root().GetAll<GameController>().at(0)->Managers());
        return managers.BattleProcess.DataManager().Data().Game2xSpeedSec().Value();
    }

    std::vector<std::string> ButtonNames()
    {
        std::vector<std::string> names;
        for (const SeenButton& button : Game().Buttons())
            names.push_back(button.Name);
        return names;
    }

    void EnterBattle()
    {
        Enter();
        Tap("startBattleButton");
    }

    /// With two fingers, which leave the screen in this order within one frame.
    void TapTogether(std::string_view first, std::string_view second)
    {
        // Both places are found before either finger goes down, since the first press could
        // already change the screen.
        const std::array pixels{WaitForButton(first), WaitForButton(second)};
        // Both fingers go down in one frame and up in the next; the pointer numbers 1 and 2 keep
        // them apart.
        for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
            Input::QueuePointer(action, 1, pixels[0]);
            Input::QueuePointer(action, 2, pixels[1]);
            Game().RunFrames();
        }
    }
};

TEST_F(HudTest, APauseStopsTheGameAndLeavesNothingThatOpensAPopup)
{
    EnterBattle();
    Tap("pauseButton");
    const double pausedAt = Time::Now();
    Wait(2);
    EXPECT_EQ(Time::Now(), pausedAt);
    // The match is exact, so any further button would fail it. The settings button in particular
    // must be gone, as it opens a popup.
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("resumeButton", "quitBattleButton", "playButton", "speedUpButton"));

    Tap("resumeButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(ButtonNames(), IsSupersetOf({"pauseButton", "settingsButton"}));
    EXPECT_FALSE(CanTap("quitBattleButton"));
}

TEST_F(HudTest, APopupInTheFrameOfAPauseCannotFreezeTheGame)
{
    EnterBattle();
    for (const auto& [first, second] :
         {std::pair("pauseButton", "settingsButton"), {"settingsButton", "pauseButton"}}) {
        TapTogether(first, second);
        Wait(1);
        // True when exactly one of the two holds. A paused game under a popup fails, and so does a
        // tap that neither paused nor opened anything.
        EXPECT_NE(Time::Scale() == 0, CanTap("closeButton")) << DescribeScreen();
        if (Time::Scale() == 0)
            Tap("resumeButton");
        else
            Tap("closeButton");
        WaitForNoPopup();
    }

    // A popup that needs no tap, such as the one for a lost connection, is not kept away by the pause screen.
    for (const char* const name : {"pauseButton", "settingsButton"})
        Find(name).Require<Button>()->InvokeClick();
    // Direct clicks skip the touch handling, so here the pause and the popup do come together, and
    // both must be possible to leave.
    Wait(1);
    ASSERT_EQ(Time::Scale(), 0);
    Tap("resumeButton");
    Tap("closeButton");
    WaitForNoPopup();
}

TEST_F(HudTest, GivingUpUnpausesAndCountsADefeat)
{
    EnterBattle();
    const Vec2 pause = WaitForButton("pauseButton");
    Tap("pauseButton");
    Game().Tap(WaitForButton("quitBattleButton"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Find("pauseButton").Require<Button>()->CanBePressed()) << "the battle is over";

    // Taps the place where the pause button was, which must not pause the finished battle.
    Game().Tap(pause);
    Tap("collectCoinsButton");
    WaitForButton("startBattleButton");
    EXPECT_FALSE(IsShown("pauseButton"));
    EXPECT_FALSE(IsShown("currentBattleCoins"));
    EXPECT_EQ(StoredRecord("EnemyBattleDataManager").Get<int>("PlayerDefeatsCount"), 1);
}

TEST_F(HudTest, ABattleMayEndInTheFrameOfAPause)
{
    // The same seed gives the same battle, so a first one tells in which frame the castle falls.
    const auto untilDefeat = [this] {
        const std::uint64_t start = Time::Frame();
        WaitForPopup("BattleCompletePopup", 600);
        return static_cast<std::int64_t>(Time::Frame() - start);
    };
    // Kept from before the first run, so that the second one starts from the same options.
    const EngineOptions options = _options;
    EnterBattle();
    const std::int64_t frames = untilDefeat();
    Kill();

    _options = options;
    // The first battle has ended in a defeat; the count goes back to 0 so that the second battle
    // starts from the same state.
    SeedRecord("EnemyBattleDataManager", R"({"PlayerDefeatsCount":0})");
    EnterBattle();
    // Leaves two frames for the tap. If the popup came in frame 900, 898 frames run here, and the
    // checks below confirm that the tap landed and that the battle ended by then.
    Game().RunFrames(frames - 2);
    ASSERT_TRUE(Game().Tap("pauseButton"));
    ASSERT_TRUE(Game().IsPopupShowing("BattleCompletePopup"));
    EXPECT_EQ(Time::Scale(), 1);
    Tap("collectCoinsButton");
    WaitForButton("startBattleButton");
}

TEST_F(HudTest, ABattleMayEndUnderTheSettings)
{
    EnterBattle();
    Tap("speedUpButton");
    Tap("settingsButton");
    WaitForPopup("BattleCompletePopup", 600);
    // The end of the battle takes double speed away even with the settings open.
    EXPECT_EQ(Time::Scale(), 1);
    // The result has to be collected first; the settings are still open after it and are closed
    // next.
    Tap("collectCoinsButton");
    Tap("closeButton");
    Tap("startBattleButton");
    EXPECT_TRUE(CanTap("pauseButton"));
}

TEST_F(HudTest, DoubleSpeedSpendsItsAllowanceOnlyWhileItIsOn)
{
    SeedPrivileges(8);
    EnterBattle();
    EXPECT_EQ(TextOf("speed2xTimerText"), "8s");
    Tap("speedUpButton");
    EXPECT_EQ(Time::Scale(), 2);
    Wait(2.5);
    Tap("pauseButton");
    const float left = StoredAllowance();
    // The allowance runs in real seconds: 8 less the wait of 2.5 and the time of the taps leaves
    // about 5. Counted in game time, the wait alone would use 5 and leave 3, outside the
    // tolerance.
    EXPECT_NEAR(left, 5, 1);
    Tap("playButton");
    Wait(2);
    Tap("speedUpButton");
    // Two seconds at normal speed cost nothing, so the stored value is still exactly the one from
    // the pause.
    EXPECT_EQ(StoredAllowance(), left);

    const auto isBackToNormal = [] { return Time::Scale() == 1; };
    // The limit is the allowance itself, so double speed may not last longer than what was left.
    WaitUntil("the allowance to run out", isBackToNormal, left);
    EXPECT_LT(StoredAllowance(), 1);
    EXPECT_FALSE(CanTap("speedUpButton"));
    EXPECT_TRUE(IsShown("speedUpButtonBlocker"));
    EXPECT_FALSE(IsShown("speed2xTimerText"));
}

TEST_F(HudTest, WhatDoubleSpeedSpentIsSavedWhereverTheGameMayEnd)
{
    // Each ends the game in its own way, and gives the allowance that was left when it could have ended.
    const std::pair<const char*, std::function<float()>> leavings[] = {
        {"a quit",
         [this] {
             const float left = Allowance();
             Quit();
             return left;
         }},
        // The quit lets the prize land first, and the battle runs on at double speed meanwhile.
        {"a quit while a prize is landing",
         [this] {
             // The grant is pending as soon as the lambda is built, before Quit is called. The
             // delay of 4 seconds is game time, which double speed gets through in about 2.
             zembrolt::Run(
                 *Scene::Root().Children().at(0),
                 Sequence(Delay(4), Do(Unowned, [grant = PendingGrant::Begin()]() mutable { grant.Release(); })));
             const float before = Allowance();
             Quit();
             // About two seconds of double speed pass before the prize lands.
             EXPECT_LT(StoredAllowance(), before - 1);
             // What the quit spends cannot be read beforehand, so the stored value is returned,
             // and the check above is the one that counts.
             return StoredAllowance();
         }},
        {"a pause, then the game is killed",
         [this] {
             Tap("pauseButton");
             const float left = Allowance();
             Kill();
             return left;
         }},
        {"a minimise, then the game is killed",
         [this] {
             // The loss of focus is only queued; the frame after it lets the game react and save
             // before the kill.
             Input::QueueFocusLoss();
             Game().RunFrames();
             const float left = Allowance();
             Kill();
             return left;
         }},
        {"the end of the battle, then the game is killed",
         [this] {
             WaitForPopup("BattleCompletePopup", BattleLimit);
             const float left = Allowance();
             Kill();
             return left;
         }},
    };
    for (const auto& [leaving, leave] : leavings) {
        SCOPED_TRACE(leaving);
        SeedPrivileges(120);
        EnterBattle();
        Tap("speedUpButton");
        Wait(4);
        const float left = leave();
        // Of 120 seconds, the 4 at double speed must have used more than 3. This rules out a pass
        // in which nothing was spent and nothing saved.
        EXPECT_LT(left, 117);
        EXPECT_NEAR(StoredAllowance(), left, 0.5);
    }
}

TEST_F(HudTest, AnAllowanceThatTheFirstTickUsesUpLeavesNormalSpeed)
{
    // One second is gone with the first tick, so the speed is turned on and has to be taken back
    // almost at once.
    SeedPrivileges(1);
    EnterBattle();
    Wait(2);
    Tap("speedUpButton");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(CanTap("speedUpButton"));
}

TEST_F(HudTest, PremiumGivesDoubleSpeedWithoutAnAllowanceUntilItEnds)
{
    // 51 and a half hours are 2 days and 3 hours, with the minutes dropped. The extra half hour
    // keeps the text from slipping to 02h while the game starts.
    SeedPrivileges(0, 51h + 30min);
    EnterBattle();
    EXPECT_EQ(TextOf("premiumIcon/timerText"), "2d 03h");
    Tap("speedUpButton");
    Wait(3);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(IsShown("speed2xTimerText"));

    // 52 hours go half an hour past the end of premium. With no allowance to fall back on, the
    // speed returns to normal.
    Game().MoveClock(TotalSeconds(52h));
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TextOf("premiumIcon/timerText"), "0d");
    EXPECT_FALSE(CanTap("speedUpButton"));
}

TEST_F(HudTest, ATimerTextDuringAPauseDoesNotUnpause)
{
    SeedPrivileges(0, 1h);
    EnterBattle();
    Tap("speedUpButton");

    // The pause comes in the frame of the tick that sees premium out; the text follows a frame later.
    const std::string before = TextOf("premiumIcon/timerText");
    // A change of the text marks a tick. Moving the clock right after it makes the next tick the
    // one that finds premium over.
    WaitUntil("a tick", [&] { return TextOf("premiumIcon/timerText") != before; });
    Game().MoveClock(TotalSeconds(2h));
    WaitUntil("the last tick", [] { return TextOf("premiumIcon/timerText").empty(); });
    // Clicked directly, because a touch would take frames and miss the one in which the text is
    // empty.
    Find("pauseButton").Require<Button>()->InvokeClick();
    Wait(1);
    ASSERT_EQ(TextOf("premiumIcon/timerText"), "0d");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(CanTap("speedUpButton"));
}

TEST_F(HudTest, TheMenuIsDeafFromTheStartOfABattleAndReturnsToItsPlace)
{
    SeedLevel(2);
    Enter();
    EXPECT_FALSE(IsShown("playerBoostButton")) << "no card is owned";
    const std::array menu{"shopButton", "resourcesButton", "universeInfoButton", "chestsButton"};
    std::vector<Vec2> places;
    for (const char* const name : menu)
        places.push_back(WaitForButton(name));
    // Equal gaps, to within one unit, show that the hidden boost button leaves no hole in the row.
    for (std::size_t i = 2; i < places.size(); ++i)
        EXPECT_NEAR(places[i].x - places[i - 1].x, places[1].x - places[0].x, 1) << "a gap before " << menu[i];

    Game().Tap("startBattleButton");
    for (const char* const name : menu)
        EXPECT_FALSE(CanTap(name)) << name;
    // By now the icons must have slid out completely: even their upper edge is at 0 or below.
    Wait(0.4);
    for (const char* const name : menu)
        EXPECT_LE(Find(std::string(name) + "/icon").WorldRect().Max.y, 0) << name;

    GiveUp();
    Tap("collectCoinsButton");
    Wait(1);
    // Compared exactly, so a menu that comes back slightly off its place fails.
    for (std::size_t i = 0; i < menu.size(); ++i)
        EXPECT_EQ(Game().FindButton(menu[i]), places[i]) << menu[i];
}

TEST_F(HudTest, TwoFingersCannotOpenTheErasAndStartABattleAtOnce)
{
    Enter();
    // The finger that lifts first decides. Here the eras open and no battle starts, so the popup
    // can be closed; in the other order the battle starts and no popup appears.
    TapTogether("universeInfoButton", "startBattleButton");
    Tap("closeButton");
    TapTogether("startBattleButton", "universeInfoButton");
    WaitForButton("pauseButton");
    EXPECT_THAT(Game().Popups(), testing::IsEmpty());
}

TEST_F(HudTest, EachMenuButtonOpensItsPopup)
{
    SeedLevel(2);
    // The boost button stays hidden until a card is owned, so one is seeded.
    SeedRecord("PlayerBoostDataManager",
               R"({"BoosterItemsData":[{"BoosterCardName":1,"BoosterCardType":1,"Level":1}]})");
    Enter();
    EXPECT_FALSE(IsShown("worldSectionButton"));
    EXPECT_FALSE(IsShown("battleSectionButton"));
    for (const auto& [button, popup] : {std::pair("shopButton", "ShopPopup"),
                                        {"chestsButton", "RewardChestsPopup"},
                                        {"playerBoostButton", "PlayerBoostPopup"},
                                        {"resourcesButton", "BattleResourcesPopup"},
                                        {"universeInfoButton", "UniverseInfoPopup"}}) {
        Tap(button);
        WaitForPopup(popup);
        Tap("closeButton");
    }
}

TEST_F(HudTest, TheChestsDotAsksForAChestThatCanBeUnlockedOrOpened)
{
    const auto isDotLit = [] { return IsShown("chestsButton/notificationIcon"); };
    SeedLevel(2);
    Enter();
    EXPECT_FALSE(isDotLit());
    Quit();

    // One claimed chest that nobody is unlocking yet: there is something to do, so the dot is lit.
    RewardResourcesDataSaveFormat chests{.ClaimedDailyDeals = {{"SilverChest", "1"}}};
    SeedRecord("RewardResourcesDataManager", ToJson(chests));
    Enter();
    EXPECT_TRUE(isDotLit());
    Quit();

    chests.IsChestUnlockingInProcess = true;
    // While the chest unlocks, the dot is dark. Moving the clock by the same hour makes the chest
    // ready, and the dot must return within 3 seconds.
    chests.ChestUnlockFinishDate = (*_options.Clock + 1h).Ticks();
    SeedRecord("RewardResourcesDataManager", ToJson(chests));
    Enter();
    EXPECT_FALSE(isDotLit());
    Game().MoveClock(TotalSeconds(1h));
    WaitUntil("the dot", isDotLit, 3);
}

TEST_F(HudTest, TheErasDotLightsWhenTheLastCoinOfAnEvolutionIsThere)
{
    // This first run is there to make the game write its records, which are then read, altered and
    // seeded again.
    Enter();
    const int cost = CultureUpgradeDataContainer::Load().GetData(CultureType::StoneAge).CultureUpgradeCost;
    Quit();
    auto resources = StoredRecord("BattleResourcesDataManager").As<BattleResourcesDataSaveFormat>();
    WarriorResourceData warrior = resources.WarriorResourcesData.at(0);
    warrior.UpgradingStageData.UpgradingStage = 3;

    // Enough coins with one warrior too few, one coin too few with enough warriors, and then both
    // conditions met, which alone lights the dot.
    for (const auto& [coins, warriors, isLit] : {std::tuple(cost, 2, false), {cost - 1, 3, false}, {cost, 3, true}}) {
        resources.WarriorResourcesData.assign(warriors, warrior);
        // The entries are copies of one warrior, so each gets a type of its own.
        for (int i = 0; i < warriors; ++i)
            resources.WarriorResourcesData[i].BattlefieldWarriorData.WarriorType = EnumMembers<WarriorType>()[i];
        SeedRecord("BattleResourcesDataManager", ToJson(resources));
        SeedBalances(coins);
        Enter();
        EXPECT_EQ(IsShown("universeInfoButton/notificationIcon"), isLit) << coins << " coins, " << warriors;
        Quit();
    }
}

TEST_F(HudTest, TheLevelAndTheWaveReadAsSaved)
{
    // The text cuts 35.9 down to 35, while the bar shows the full fraction. The wave is stored
    // from 0 and shown from 1, so 6 reads as No. 7.
    SeedLevel(5, 35.9);
    SeedWave(6);
    Enter();
    const double max = StoredRecord("UserUserProgressDataManager").Get<double>("MaxProgress");
    EXPECT_EQ(TextOf("userProgressContainer/level"), "5");
    EXPECT_EQ(TextOf("progressText"), fmt::format("35/{}", static_cast<int>(max)));
    EXPECT_NEAR(Find("userProgressContainer/progressImage").Require<Image>()->FillAmount(), 35.9 / max, 1e-4);
    EXPECT_EQ(TextOf("waveCount"), "Wave No. 7");

    const Image& waveBar = *Find("enemyWaveVisualContainer/progressImage").Require<Image>();
    Tap("startBattleButton");
    // The bar must first be exactly full; waiting for less than full straight away could be met
    // before it has filled.
    WaitUntil("the wave bar to fill", [&] { return waveBar.FillAmount() == 1; });
    const auto isEmptying = [&] { return waveBar.FillAmount() < 1; };
    WaitUntil("the first set to leave the wave bar", isEmptying);
}

TEST_F(HudTest, AShowerOfCoinsSwellsItsIconWithinBoundsAndLeavesItAsItWas)
{
    Enter();
    EXPECT_EQ(Hud().GetRewardFlyingTransform(CollectableItemType::None).Transform, nullptr);
    const Node& icon = Find("softCurrencyButton/icon");
    CollectableAnimationUiFactory& factory = Hud().CollectableAnimationUiFactory();
    zembrolt::Run(factory, factory.GetAnimationCommand(CollectableItemType::Coin, 1000, {500, 900}, {}));

    float largest = 0;
    // Looks at the icon in every frame, because the peak is brief. A thousand coins must swell it
    // visibly, yet their pulses may not add up beyond 2.5, and at the end the scale is exactly 1
    // again.
    for (int frame = 0; frame < 180; ++frame) {
        Game().RunFrames();
        largest = std::max(largest, icon.Scale().x);
    }
    EXPECT_GT(largest, 1.5f);
    EXPECT_LT(largest, 2.5f);
    EXPECT_EQ(icon.Scale(), Vec2(1));
}

TEST_F(HudTest, TheLevelUpBannerLiesOverTheFightAndClearOfTheCastlesHealthOnEveryScreen)
{
    // Brings nodes with different parents and scales into the same canvas coordinates, so that
    // their boxes can be compared.
    const auto onCanvas = [](const Node& node) { return BoundsOf(node.LocalRect(), Canvas::NodeToCanvas(node)); };
    // Boxes that merely touch do not overlap: for 0 to 10 and 10 to 20, the larger start and the
    // smaller end are both 10, and 10 is not less than 10.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)));
    };
    SeedLevel(0, 1e5);
    Enter();
    Tap("startBattleButton");
    FightUntil("a level", [] { return IsShown("levelUpPanel/content"); });
    Wait(0.6);

    const CastleController* field = nullptr;
    // The scene may hold several battlefields, so the active one is picked for measuring.
    for (const CastleController* const castles : Scene::Root().GetAll<CastleController>()) {
        if (castles->GetNode().IsActiveInHierarchy())
            field = castles;
    }
    ASSERT_NE(field, nullptr);
    for (const auto& [width, height] : {std::pair(540, 960), {600, 800}, {540, 1260}}) {
        Game().Resize(width, height);
        // A frame has to pass after the resize before the layout is measured.
        Game().RunFrames();
        const Node& content = Find("levelUpPanel/content");
        // The banner's box starts as the content node and grows to take in its direct children.
        Rect banner = onCanvas(content);
        for (const auto& child : content.Children()) {
            banner.Min = glm::min(banner.Min, onCanvas(*child).Min);
            banner.Max = glm::max(banner.Max, onCanvas(*child).Max);
        }
        // The middle between the points where the two sides send out their warriors stands for the
        // fight.
        const Vec2 fight = (onCanvas(*field->GetNode().Require("alieOutputTransform")).Center() +
                            onCanvas(*field->GetNode().Require("enemyOutputTransform")).Center()) /
                           2.0f;
        EXPECT_TRUE(banner.Contains(fight)) << width << "x" << height;

        // The parts are tested one by one, since the box around the whole banner may cover the
        // life bar without any part doing so.
        const Rect health = onCanvas(*field->AllieCastle().GetNode().Require("lifeBar"));
        for (const char* const part : {"badge", "ribbon", "reward"})
            EXPECT_FALSE(overlaps(onCanvas(*content.Require(part)), health))
                << part << " at " << width << "x" << height;
    }
}

TEST_F(HudTest, TheConnectionIconFollowsALastingLoss)
{
    const auto isIconShown = [] { return IsShown("connectionLostIconObject"); };
    Enter();
    EXPECT_FALSE(isIconShown());
    Game().SetNetwork(false);
    // The limit is generous because the icon answers to a loss that lasts, not to the first
    // failure.
    WaitUntil("the icon", isIconShown, 90);
    Game().SetNetwork(true);
    WaitUntil("the icon to go", std::not_fn(isIconShown), 90);
}

} // namespace
} // namespace zembrolt
