/*
 * Checks how remote configuration is fetched, put into effect and stored. A fetch only brings the
 * values in; CheckUpdate makes them live and saves them, so most tests call Fetch and CheckUpdate
 * in that order. The configuration comes from a file in a temporary folder, and in one case from a
 * local server that answers late. Restart builds the record and its manager anew over the same
 * preferences, which shows what outlasts a run.
 */
#include "core/commands/Commands.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Device.h"
#include "shell/remote/CorvaneRemoteConfigManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {
namespace {

using namespace std::chrono_literals;
using enum RemoteConfigDataCustomKey;

// The preference under which the whole record is stored as JSON; tests read it or overwrite it
// directly.
constexpr std::string_view RecordKey = "RemoteConfigDataManager_RemoteConfigData";

class RemoteConfigTest : public EngineTest {
protected:
    RemoteConfigTest() { Restart(); }

    void Restart()
    {
        // The manager refers to the record, so it has to go before emplace destroys the old one.
        _manager.reset();
        _manager.emplace(_record.emplace(RemoteConfigCustomDataItems()));
        Finish(_manager->Initialize());
    }

    void Finish(const Task& task)
    {
        // The fetch runs in the background in real time, while its answer is handed over in game
        // time. That is why a wait of up to a minute for the service is followed by 0.2 seconds of
        // frames.
        RemoteConfigService::WaitForPendingFetch(1min);
        Wait(0.2);
        ASSERT_TRUE(task.IsDone());
        task.ThrowIfFaulted();
    }

    void Fetch(std::string_view config)
    {
        // The fetch is forced, so several calls in a row are not refused for coming too soon. The
        // values are not live when this returns.
        RemoteConfigService::SetAddress("file://" + _folder.Write("config.json", config).string());
        Finish(_manager->TryFetchDataAsync(true));
    }

    void CheckUpdate() { Keep(zembrolt::Run(_manager->CheckUpdate())); }
    int Interval() const { return _manager->Data().GetData(EnemyWaveInterval).GetInt(); }

    TemporaryFolder _folder;
    // Declared before _manager so that it outlives the manager that refers to it.
    std::optional<RemoteConfigDataManager> _record;
    std::optional<CorvaneRemoteConfigManager> _manager;
};

TEST_F(RemoteConfigTest, AFirstStartWithoutAServiceStoresTheDefaults)
{
    // Right after the start the stored list is still empty; the defaults enter it only with the
    // check below.
    EXPECT_EQ(Prefs::GetString(RecordKey), R"({"RemoteConfigDataItems":[],"UpdateIgnoreKeys":[]})");
    Finish(_manager->TryFetchDataAsync(true));
    CheckUpdate();
    EXPECT_EQ(Prefs::GetString(RecordKey), R"({"RemoteConfigDataItems":[)"
                                           R"({"Value":"1.0","Key":"MinimalGameVersion","DataType":1},)"
                                           R"({"Value":"False","Key":"IsInterstitialActive","DataType":3},)"
                                           R"({"Value":"10","Key":"EnemyWaveInterval","DataType":0}],)"
                                           R"("UpdateIgnoreKeys":[]})");
    EXPECT_FALSE(_manager->Data().IsQaModeActive());
}

TEST_F(RemoteConfigTest, StoredValuesWinAndTheDefaultsDecideWhichKeysThereAre)
{
    // Retired has no default, so it is dropped. The interval keeps its stored 4 instead of the
    // default 10, and the two keys absent from the record get their defaults.
    Prefs::SetString(RecordKey, R"({"RemoteConfigDataItems":[{"Value":"x","Key":"Retired","DataType":1},)"
                                R"({"Value":"4","Key":"EnemyWaveInterval","DataType":0}]})");
    Restart();
    std::vector<std::string> items;
    for (const RemoteConfigDataItem& item : _manager->Data().RemoteConfigDataItems())
        items.push_back(item.ToString());
    EXPECT_THAT(items,
                testing::ElementsAre("MinimalGameVersion(StringDataType): 1.0",
                                     "IsInterstitialActive(BoolDataType): False", "EnemyWaveInterval(IntDataType): 4"));

    // A number where a list belongs: the record falls back to its default with a warning, and the
    // interval is 10 again.
    Prefs::SetString(RecordKey, R"({"RemoteConfigDataItems":7})");
    Restart();
    EXPECT_EQ(_log.TakeWarnings("RemoteConfigDataItems 7 became its default"), 1);
    EXPECT_EQ(Interval(), 10);
}

TEST_F(RemoteConfigTest, FetchedValuesGoLiveAtTheCheckAndOutlastAFailedFetch)
{
    std::string events;
    // The listeners share one string, so the order in which the signals fire can be compared as a
    // whole.
    Keep(_manager->OnDataUpdate().Subscribe([&] { events += "arrived "; }));
    Keep(_manager->Data().OnDataChanged().Subscribe([&] { events += "changed "; }));
    Keep(_record->OnDataChanged().Subscribe([&] { events += "saved "; }));
    Keep(_manager->DataManager().OnProcessData().Subscribe([&] { events += "processed "; }));
    Keep(_manager->OnDataCheck().Subscribe([&] { events += "checked"; }));

    Fetch(R"({"EnemyWaveInterval": 7, "IsInterstitialActive": true})");
    // The 7 has arrived, but until the check the game goes on with 10, so values do not change
    // under it at an arbitrary moment.
    EXPECT_EQ(Interval(), 10);
    CheckUpdate();
    EXPECT_EQ(Interval(), 7);
    EXPECT_TRUE(_manager->Data().GetData(IsInterstitialActive).GetBool());
    EXPECT_EQ(events, "arrived changed saved processed checked");
    EXPECT_EQ(_log.Take(LogLevel::Info, "<MinimalGameVersion>: key is not declared"), 1);

    // The 7 now comes from the stored record, and an answer that cannot be read must neither erase
    // it nor bring back the default. Finish also shows that such an answer does not fault the
    // task.
    Restart();
    Fetch("garbage");
    CheckUpdate();
    EXPECT_EQ(Interval(), 7);
}

TEST_F(RemoteConfigTest, QaModeNeedsThisVeryVersionPrefersItsOwnKeysAndIsNotStored)
{
    const auto fetchFor = [&](std::string_view version) {
        Fetch(fmt::format(R"({{"AppDevVersion": "{}", "EnemyWaveInterval": 7, "EnemyWaveInterval_QA": 2}})", version));
        CheckUpdate();
        return std::pair(_manager->Data().IsQaModeActive(), Interval());
    };
    // The appended .1 leaves the real version as a mere prefix, which must not be enough. Without
    // QA mode the plain key gives 7; with it the _QA key wins and gives 2.
    EXPECT_EQ(fetchFor(fmt::format("{}.1", Device::Version())), std::pair(false, 7));
    EXPECT_EQ(fetchFor(Device::Version()), std::pair(true, 2));
    Restart();
    EXPECT_FALSE(_manager->Data().IsQaModeActive());
}

TEST_F(RemoteConfigTest, AnIgnoredKeyKeepsItsValueAfterARestart)
{
    // Added twice on purpose: the stored list must hold the key once.
    _manager->AddUpdateIgnoreItem(EnemyWaveInterval);
    _manager->AddUpdateIgnoreItem(EnemyWaveInterval);
    EXPECT_THAT(Prefs::GetString(RecordKey), testing::EndsWith(R"("UpdateIgnoreKeys":["EnemyWaveInterval"]})"));
    Restart();
    Fetch(R"({"EnemyWaveInterval": 7})");
    CheckUpdate();
    // The service delivered 7, but the key was ignored in the run before and that choice was
    // stored, so the default 10 stays.
    EXPECT_EQ(Interval(), 10);
}

TEST_F(RemoteConfigTest, OnlyAFreshAnswerToAListeningManagerIsApplied)
{
    Fetch(R"({"EnemyWaveInterval": 7})"); // The service holds it from here on, but it is never stored.
    Restart();
    // The service already holds 7, so each of these signals would make it live at the check if it
    // were accepted: the first is only a cached answer, the second has an unknown origin, and the
    // last comes after Dispose.
    RemoteConfigService::FetchCompleted().Fire({ConfigOrigin::Cached});
    EXPECT_THROW(RemoteConfigService::FetchCompleted().Fire({static_cast<ConfigOrigin>(3)}), ArgumentOutOfRange);
    _manager->Dispose();
    RemoteConfigService::FetchCompleted().Fire({ConfigOrigin::Remote});
    CheckUpdate();
    EXPECT_EQ(Interval(), 10);
}

TEST_F(RemoteConfigTest, RefusesAFetchTooSoonDuringAnotherAndBeforeItsStart)
{
    const auto isFetched = [&](bool isForce) {
        // A refused fetch returns a task that is already done and logs a line, while a started one
        // is still running, so the two cases can be told apart at once.
        const bool isStarted = !_manager->TryFetchDataAsync(isForce).IsDone();
        EXPECT_EQ(_log.Take(LogLevel::Info, "IsValidForFetchData"), isStarted ? 0 : 1);
        return isStarted;
    };
    EXPECT_TRUE(isFetched(false));
    // Force does not help while another fetch is running.
    EXPECT_FALSE(isFetched(true));
    Wait(1);
    // Force does skip the minimum interval: only one second has passed since the last fetch began.
    EXPECT_TRUE(isFetched(true));
    // An unforced fetch is refused 59 seconds after the last one and accepted after 61, so the
    // limit lies between the two.
    Wait(59);
    EXPECT_FALSE(isFetched(false));
    Wait(2);
    EXPECT_TRUE(isFetched(false));

    // This manager was never initialised, and so it refuses even a forced fetch.
    _manager.emplace(*_record);
    EXPECT_FALSE(isFetched(true));
}

TEST_F(RemoteConfigTest, AnAnswerAfterTheTimeOutLeavesTheLiveValuesAlone)
{
    LoopbackServer server;
    RemoteConfigService::SetAddress(server.Address());
    const Task fetch = _manager->TryFetchDataAsync(true);
    // The wait gives up after 10 seconds and the sequence goes on to the check, which finds
    // nothing new. The fetch itself stays open and can still be answered.
    Keep(zembrolt::Run(Sequence(Await(fetch, 10), _manager->CheckUpdate())));
    Wait(11);
    EXPECT_EQ(_log.TakeWarnings("The operation has timed out."), 1);

    server.Answer(LoopbackServer::Response(R"({"EnemyWaveInterval": 7})"));
    // The late answer is still loaded without an error, but no check follows it, so the live
    // interval remains 10.
    Finish(fetch);
    EXPECT_EQ(_log.Take(LogLevel::Info, "New settings loaded"), 1);
    EXPECT_EQ(Interval(), 10);
}

TEST_F(RemoteConfigTest, AValueThatDoesNotParseWarnsAndReadsAsNothing)
{
    const auto item = [](std::string_view value) {
        return RemoteConfigDataItem(EnemyWaveInterval, DataType::StringDataType, value);
    };
    // Blanks and line breaks around a number are accepted, as is a lower-case true.
    EXPECT_EQ(item(" -12\n").GetInt(), -12);
    EXPECT_TRUE(item("true").GetBool());
    EXPECT_EQ(RemoteConfigDataItem(EnemyWaveInterval, AbTestScenario::C).GetAbScenario(), AbTestScenario::C);
    EXPECT_EQ(_log.TakeWarnings(""), 0);

    // Nothing here is a whole number that fits an int, a truth value or a scenario: 7.5 has a
    // fraction and 99999999999 is beyond 32 bits. Each of the three reads warns once and returns
    // 0, false or None, hence 3 warnings for each value.
    for (const char* const value : {"", " ", "7.5", "99999999999", "yes"}) {
        EXPECT_EQ(item(value).GetInt(), 0);
        EXPECT_FALSE(item(value).GetBool());
        EXPECT_EQ(item(value).GetAbScenario(), AbTestScenario::None);
        EXPECT_EQ(_log.TakeWarnings("Could not parse remote config value 'EnemyWaveInterval'\n"), 3) << value;
    }
}

} // namespace
} // namespace zembrolt
