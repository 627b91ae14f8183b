/*
 * Plays the whole game from the loader to the battlefield and checks what it shows, stores and
 * logs on the way. A test seeds preferences, records or options first, since the start reads them,
 * then starts the game, taps buttons and waits for scenes, popups or log lines. Quit, Kill and
 * Restart cut a test into several runs that share one store, which is how a later run meets what
 * an earlier one left. Faults come from outside the game: the network is switched off, a listener
 * throws while the store is written, or a sign-in stays silent.
 */
#include "core/commands/Commands.h"
#include "core/save/CommonHoldmark.h"
#include "core/utils/PendingGrant.h"
#include "engine/base/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "shell/remote/CommonCorvaneServicesManager.h"
#include "shell/startup/GameController.h"
#include "shell/startup/GameSceneController.h"
#include "shell/startup/GameSceneReferenceHolder.h"
#include "support/GameTest.h"

#include <fstream>
#include <sstream>

namespace zembrolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view OfflineWarning = "Cant connect to Internet";

// Looks only at the direct children of the scene root and returns null while none of them carries
// the controller, so a caller that polls has to check the result first.
GameController* Root()
{
    for (const auto& node : Scene::Root().Children()) {
        if (GameController* const root = node->Get<GameController>())
            return root;
    }
    return nullptr;
}

class StartupTest : public GameTest {
protected:
    // Seeds the entry that PrivacyIsAskedUntilThePlayerAgrees finds in the store after a tap on
    // agreeButton, so this start does not stop to ask. The seed has to come before Start.
    void StartAsReturningPlayer()
    {
        SeedPref("PrivacyPolicy", "");
        Start();
    }

    void WaitForBattlefield(double limit = DefaultLimit)
    {
        WaitUntil(
            "the battlefield", [] { return Root() && Root()->IsInitialised(); }, limit);
    }

    /// Makes that many starts fail, each after its managers have written something.
    Tie BreakStore(int failures)
    {
        // The exception leaves through the write that raised the notification, so it strikes the
        // manager that is saving. The count lives in the lambda and is spent only on records that
        // already contain that manager's data, because && stops before the decrement otherwise.
        // With 2, the first two such writes throw and the third goes through.
        return CommonHoldmark::OnDataChanged().Subscribe([failures](const std::string& key) mutable {
            const bool isWellUnderWay =
                CommonHoldmark::GetString(key).find("BattleProcessDataManager") != std::string::npos;
            if (isWellUnderWay && failures-- > 0)
                throw std::runtime_error("The store is broken");
        });
    }

    /// Follows the lines that trace the start.
    void Trace()
    {
        Log::SetLevel(LogLevel::Info);
        _tracer = Log::Listen([this](LogLevel, std::string_view line) {
            // The second condition searches the line instead of checking its beginning because the
            // word in front varies between Start and Complete.
            if (line.starts_with("OnInitializeStepComplete") || line.find(" opening location => ") != line.npos)
                _trace.emplace_back(line);
        });
    }

    std::vector<std::string> _trace;
    // Declared after _trace so that it is destroyed first and the listener cannot append to a
    // vector that is gone.
    Tie _tracer;
};

TEST_F(StartupTest, PrivacyIsAskedUntilThePlayerAgrees)
{
    Start();
    WaitUntil("the loader", [] { return Scene::Name() == "Loading"; });
    Wait(0.4);
    EXPECT_LE(Scene::Root().Require<Image>("progressImage")->FillAmount(), 0.05f);
    WaitForButton("agreeButton");
    Wait(5);
    EXPECT_EQ(Scene::Name(), "Loading");
    // The bar stops at three quarters for as long as the question is open; five seconds change
    // neither the bar nor the scene.
    EXPECT_FLOAT_EQ(Scene::Root().Require<Image>("progressImage")->FillAmount(), 0.75f);
    Tap("termsOfServiceButton");
    Tap("privacyPolicyButton");
    // Both buttons lead to the same page, hence two equal entries.
    EXPECT_EQ(Device::OpenedUrls(), std::vector(2, Settings::Get("privacyPolicyPage")));
    // Closing the question through the background lets this start go on but stores no agreement,
    // so the next run has to ask again.
    Tap("backgroundCloseButton");
    WaitForBattlefield();
    EXPECT_FALSE(StoredPref("PrivacyPolicy"));

    Restart();
    Tap("agreeButton");
    WaitForBattlefield();
    EXPECT_EQ(StoredPref("PrivacyPolicy"), "");

    Restart();
    WaitForBattlefield();
}

TEST_F(StartupTest, TheLoaderSpeaksThePlayersLanguageFromItsFirstFrame)
{
    // Looks as soon as the loader is the current scene, so a text that is translated only some
    // frames later would be caught.
    const auto firstTexts = [this] {
        WaitUntil("the loader", [] { return Scene::Name() == "Loading"; });
        return Game().TakeLook().Texts;
    };
    _options.Locale = "es_ES";
    Start();
    EXPECT_THAT(firstTexts(), ElementsAre("Cargando..."));
    WaitForButton("agreeButton");
    EXPECT_THAT(Game().TakeLook().Overflows, IsEmpty());
    EXPECT_FALSE(StoredPref("UserData"));
    Quit();

    // The locale is still es_ES here, so the Russian text proves that the stored language outranks
    // that of the device.
    SeedRecord("DeviceSettingsDataManager", R"({"Language":"Russian"})");
    Start();
    EXPECT_THAT(firstTexts(), ElementsAre("Загрузка..."));
    WaitForButton("agreeButton");
    EXPECT_THAT(Game().TakeLook().Overflows, IsEmpty());
}

TEST_F(StartupTest, AnOfflineStartWaitsForACloseWithTheNetworkBack)
{
    StartAsReturningPlayer();
    Game().SetNetwork(false);
    WaitForPopup("NoInternetPopup");
    Tap("closeButton");
    Wait(1);
    EXPECT_THAT(Game().Popups(), ElementsAre("NoInternetPopup"));

    Game().SetNetwork(true);
    // The network alone does not resume the start: after 30 seconds there are still no managers,
    // and only the tap on closeButton lets them be made.
    Wait(30);
    EXPECT_FALSE(Root()->Managers());
    Tap("closeButton");
    WaitForBattlefield();
    EXPECT_THAT(Game().Popups(), IsEmpty());
}

TEST_F(StartupTest, ALastingLossShowsTheIconAndThenThePopupUntilTheNetworkIsBack)
{
    StartAsReturningPlayer();
    WaitForBattlefield();
    const Node& icon = *Scene::Root().Require("connectionLostIconObject");
    // Returns once the game itself has noticed the loss, so the times below count from the failed
    // test and not from the moment the network went. Taking the warnings also clears them for the
    // next call.
    const auto loseConnection = [this] {
        Game().SetNetwork(false);
        WaitUntil(
            "a failed test", [this] { return _log.TakeWarnings(OfflineWarning) > 0; }, 5.1);
    };

    loseConnection();
    // One second short of the 15 after which the icon appears. The five seconds that follow pass
    // that mark, so they show that the recovery cancelled the countdown.
    Wait(14);
    Game().SetNetwork(true);
    EXPECT_FALSE(Game().WaitUntil([&] { return icon.IsActiveSelf(); }, 5));

    loseConnection();
    const double lostAt = Time::Now();
    WaitUntil(
        "the icon", [&] { return icon.IsActiveSelf(); }, 20);
    EXPECT_NEAR(Time::Now() - lostAt, 15, 0.1);
    // The popup is due 60 seconds after the loss and about 15 are gone, so some 45 remain and a
    // limit of 50 leaves a margin.
    WaitForPopup("NoInternetPopup", 50);
    EXPECT_NEAR(Time::Now() - lostAt, 60, 0.2);
    Tap("closeButton");
    Wait(1);
    EXPECT_THAT(Game().Popups(), ElementsAre("NoInternetPopup"));

    Game().SetNetwork(true);
    Tap("closeButton");
    Wait(1);
    EXPECT_THAT(Game().Popups(), IsEmpty());
    EXPECT_FALSE(icon.IsActiveSelf());
    // Losing the network once more shows that the connection is still tested after a recovery.
    loseConnection();
}

TEST_F(StartupTest, AFileThatNamesThisVersionSwitchesQaModeOn)
{
    const std::filesystem::path file = _folder.Path() / "remote.json";
    _options.RemoteConfigAddress = "file://" + file.string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the game starts and reads it.
    std::ofstream(file) << R"({"AppDevVersion": "another"})";
    StartAsReturningPlayer();
    WaitForBattlefield();
    EXPECT_FALSE(GameController::IsQaModeActive());
    EXPECT_THAT(Game().Popups(), IsEmpty());

    std::ofstream(file) << fmt::format(R"({{"AppDevVersion": "{}"}})", Device::Version());
    Restart();
    WaitForPopup("SkipTutorialsPopup");
    EXPECT_TRUE(GameController::IsQaModeActive());
}

TEST_F(StartupTest, FailedStartsAreRetriedWithoutRepeatingTheOnlineSteps)
{
    StartAsReturningPlayer();
    Trace();
    // Subscribing after Start is early enough, since the managers write their data only while the
    // test waits below.
    const Tie fault = BreakStore(2);
    WaitForBattlefield();

    EXPECT_EQ(_log.TakeErrors("The store is broken\n"), 2);
    // Three tries ran, yet each step is listed once: the retries pick up after the online steps,
    // and a failed try never reaches Complete.
    EXPECT_THAT(_trace, ElementsAre("OnInitializeStepComplete: Start", "OnInitializeStepComplete: RemoteDataUpdate",
                                    "OnInitializeStepComplete: Complete", "Start opening location => Battlefield",
                                    StartsWith("Complete opening location => Battlefield / ")));

    // Had the online checks of the failed starts run on, each would complain too.
    Game().SetNetwork(false);
    Wait(10);
    // Checks left over from the two failed tries would bring this to 3.
    EXPECT_EQ(_log.TakeWarnings(OfflineWarning), 1);
}

// A retried start is the same start: what a try that failed found damaged, such as the remote configuration's record,
// which only the first try reads, keeps the next one from renewing the last good copy with it.
TEST_F(StartupTest, ARetriedStartKeepsWhatTheFailedTryFoundDamaged)
{
    const auto copy = [this] {
        std::ostringstream text;
        text << std::ifstream(_options.DataFolder / "prefs.last-good.json").rdbuf();
        return text.str();
    };
    // A new player's first start finds every record missing; the second renews the copy.
    for (int start = 0; start < 2; ++start) {
        StartAsReturningPlayer();
        WaitForBattlefield();
        Quit();
    }
    const std::string clean = copy();
    ASSERT_THAT(clean, HasSubstr("RemoteConfigDataItems"));

    // The text breaks off in the middle of an item, so the record cannot be parsed.
    SeedPref("RemoteConfigDataManager_RemoteConfigData", R"({"RemoteConfigDataItems":[{"Value":"1.0","Key")");
    Start();
    const Tie fault = BreakStore(1);
    WaitForBattlefield();
    EXPECT_EQ(_log.TakeErrors("The store is broken\n"), 1);
    // One warning for two tries: the second does not read the damaged record again, so it has to
    // learn of the damage from the first.
    EXPECT_EQ(_log.TakeWarnings("RemoteConfigDataManager"), 1);
    Quit();
    EXPECT_EQ(copy(), clean);
}

TEST_F(StartupTest, TheThirdFailedStartEndsTheGameAndLeavesTheSave)
{
    SeedRecord("DeviceSettingsDataManager", R"({"MusicVolume":0.5})");
    const std::optional<std::string> saved = StoredPref("UserData");
    StartAsReturningPlayer();
    // Far more failures than there are tries, so what ends the game is its own limit of three.
    const Tie fault = BreakStore(100);
    WaitUntil("the end", [this] { return Game().HasEnded(); });

    EXPECT_EQ(Game().Quit(), EXIT_FAILURE);
    Kill();
    EXPECT_EQ(_log.TakeErrors("The store is broken\n"), 3);
    EXPECT_EQ(_log.TakeErrors("gives up"), 1);
    EXPECT_EQ(StoredPref("UserData"), saved);
}

TEST_F(StartupTest, ASignInThatNeverAnswersHoldsTheStartForTenSeconds)
{
    // A default Task stays pending until someone completes it, so neither step of this cloud ever
    // answers.
    struct SilentCloud final : ICloudServices {
        Task Initialize() override { return {}; }
        Task SignInAnonymously() override { return {}; }
        std::string PlayerId() const override { return {}; }
    } cloud;
    StartAsReturningPlayer();
    GameSceneReferenceHolder::SetCommonCorvaneServicesManager(std::make_shared<CommonCorvaneServicesManager>(cloud));
    WaitForBattlefield();

    EXPECT_GT(Time::RealNow(), 10);
    EXPECT_EQ(_log.TakeWarnings("The operation has timed out."), 1);
    // Ends the game while cloud, a local that the manager was built on, still exists.
    Quit();
}

TEST_F(StartupTest, AQuitWhilePausedLetsWhatIsUnderWayLand)
{
    StartAsReturningPlayer();
    WaitForBattlefield();
    GameSceneController::SetTimeScale(0);
    // The lambda owns the grant from the moment the sequence is built until the prize is written.
    // That open grant tells the quit that something is still under way.
    zembrolt::Run(*Root(), Sequence(Delay(3), Do(Unowned, [grant = PendingGrant::Begin()]() mutable {
                                        Prefs::SetString("Prize", "landed");
                                        grant.Release();
                                    })));
    // Longer than the delay of 3, so the missing prize shows that the delay stands still at time
    // scale 0. Quit then has to bring it to its end.
    Wait(5);
    EXPECT_FALSE(StoredPref("Prize"));

    Quit();
    EXPECT_EQ(StoredPref("Prize"), "landed");
}

} // namespace
} // namespace zembrolt
