#include "engine/services/RemoteConfigService.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {
namespace {

using namespace std::chrono_literals;
using Service = RemoteConfigService;

class RemoteConfigServiceTest : public EngineTest {
protected:
    RemoteConfigServiceTest()
    {
        Keep(Service::FetchCompleted().Listen(
            [this](const ConfigResponse& response) { _origin = response.RequestOrigin; }));
    }

    std::optional<ConfigOrigin> FetchFrom(std::string address)
    {
        Service::SetAddress(std::move(address));
        const Task fetch = Service::Fetch();
        Service::WaitForPendingFetch(1min);
        RunFrames();
        EXPECT_TRUE(fetch.IsDone());
        return std::exchange(_origin, std::nullopt);
    }

    std::optional<ConfigOrigin> FetchAnswer(std::string bytes)
    {
        LoopbackServer server;
        server.Answer(std::move(bytes));
        return FetchFrom(server.Address());
    }

    /// A valid configuration of exactly that size.
    static std::string Padded(std::size_t size) { return std::string(size - 2, ' ') + "{}"; }

    std::optional<ConfigOrigin> _origin;
};

TEST_F(RemoteConfigServiceTest, GivesEveryValueAsTextAndTellsTheServerNothing)
{
    LoopbackServer server;
    server.Answer(LoopbackServer::Response(R"({"text": "a", "number": 7, "flag": true, "list": [1, 2]})"));
    Service::SetCustomUserId("the-player");
    EXPECT_EQ(FetchFrom(server.Address()), ConfigOrigin::Remote);

    EXPECT_EQ(Service::GetString("text"), "a");
    EXPECT_EQ(Service::GetString("number"), "7");
    EXPECT_EQ(Service::GetString("flag"), "True");
    EXPECT_EQ(Service::GetJson("list"), "[1,2]");
    EXPECT_FALSE(Service::HasKey("other"));
    EXPECT_EQ(Service::GetString("other", "none"), "none");
    EXPECT_THAT(server.Request(), testing::Not(testing::HasSubstr("the-player")));
}

TEST_F(RemoteConfigServiceTest, ReadsAFileUpToTheLimitAndNeedsNoAddress)
{
    const TemporaryFolder folder;
    EXPECT_EQ(FetchFrom("file://" + folder.Write("config.json", Padded(Service::MaxAnswerBytes)).string()),
              ConfigOrigin::Remote);
    EXPECT_EQ(FetchFrom(""), ConfigOrigin::Default);
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(RemoteConfigServiceTest, EveryBadAnswerIsAWarningAndTheDefaultOrigin)
{
    const std::pair<const char*, std::string> answers[] = {
        {"hang-up", ""},
        {"not HTTP", "\x01\x02 nonsense"},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}"},
        {"error status", LoopbackServer::Response("{}", "503 Service Unavailable")},
        {"redirect", LoopbackServer::Response("{}", "302 Found\r\nLocation: http://example.org/")},
        {"garbage", LoopbackServer::Response("<html>\xff")},
        {"no object", LoopbackServer::Response("[]")},
        {"deep", LoopbackServer::Response("{\"a\":" + std::string(100'000, '['))},
        {"oversize", LoopbackServer::Response(Padded(Service::MaxAnswerBytes + 1))},
        {"oversize with no stated length", "HTTP/1.1 200 OK\r\n\r\n" + Padded(Service::MaxAnswerBytes + 1)}};
    for (const auto& [name, bytes] : answers) {
        EXPECT_EQ(FetchAnswer(bytes), ConfigOrigin::Default) << name;
        EXPECT_EQ(_log.TakeWarnings("could not be fetched"), 1) << name;
    }

    const std::string refusing = LoopbackServer().Address();
    for (const std::string& address :
         {refusing, std::string("http://example.org/"), std::string("file:///no/such/file")}) {
        EXPECT_EQ(FetchFrom(address), ConfigOrigin::Default) << address;
        EXPECT_EQ(_log.TakeWarnings("could not be fetched"), 1) << address;
    }
}

TEST_F(RemoteConfigServiceTest, FramesGoOnWhileASlowServerThinks)
{
    LoopbackServer server;
    Service::SetAddress(server.Address());
    const Task fetch = Service::Fetch();
    server.Request();
    Wait(15);
    EXPECT_FALSE(fetch.IsDone());

    server.Answer(LoopbackServer::Response("{}"));
    EXPECT_EQ(FetchFrom(server.Address()), ConfigOrigin::Remote);
    EXPECT_TRUE(fetch.IsDone());
}

TEST(HangingFetchTest, IsWaitedForOnceAndDoesNotHoldUpQuitting)
{
    const LogRecorder log;
    const LoopbackServer server;
    Engine engine(EngineOptions{.RemoteConfigAddress = server.Address()});
    const Task fetch = Service::Fetch();
    server.Request();
    Service::WaitForPendingFetch(1ms);
    Service::WaitForPendingFetch(1h);
    engine.RunFrame(0.01);
    EXPECT_FALSE(fetch.IsDone());
}

} // namespace
} // namespace zembrolt
