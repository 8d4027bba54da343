// The remote-configuration start-up: log lines, the event one frame later, failures, reruns.
#include <fstream>
#include <memory>
#include <vector>

#include "ServicesFixture.h"
#include "game/services/Keys.h"
#include "sdk/App.h"
#include "sdk/MainThread.h"
#include "tests/sdk/LoopbackServer.h"

using namespace slidegate;

namespace {

/// Listens to "UpdateRemoteConfigs" as the advertising code does, reading "aoa_active".
struct AdvertListener {
    // Grows together with aoaActive, one entry per event, so its size is also the number of times
    // the event was raised.
    std::vector<std::int64_t> frames;
    std::vector<bool> aoaActive;
    // Reads the value while the event is being handled, so the test sees what a listener would get
    // at that moment and not what is active later.
    void UpdateRemoteConfigs() {
        frames.push_back(sg::Time::frameCount());
        aoaActive.push_back(QunFirebaseManager::Instance()
                                ->GetConfigValue(Keys::key_remote_aoa_active)
                                .BooleanValue());
    }
};

/// A remote-config service whose fetch never completes.
struct StuckRemoteConfig final : sdk::RemoteConfig {
    void SetDefaultsAsync(sg::Json, std::function<void()> done) override {
        sdk::MainThread::EnsurePumped();
        sdk::MainThread::Post(std::move(done));
    }
    void FetchAsync(double, std::function<void(sdk::TaskStatus)> done) override {
        // The callback does arrive, but with a status that is not completion. Start-up therefore
        // gets an answer it must reject, and does not simply wait.
        sdk::MainThread::Post([done] { done(sdk::TaskStatus::Running); });
    }
    sdk::FetchInfo Info() const override { return {sdk::LastFetchStatus::Pending, 0}; }
    void ActivateAsync(std::function<void(bool)> done) override { done(false); }
    sdk::ConfigValue GetValue(std::string_view) const override { return {}; }
};

struct RemoteConfigTest : servicestest::ServicesFixture {
    AdvertListener listener;
    // Stays -1 until the activation line is logged, which the sink added in SetUp notices.
    std::int64_t activatedFrame = -1;
    int sink = 0;

    void SetUp() override {
        ServicesFixture::SetUp();
        sink = sg::Log::AddSink([this](const sg::LogEntry& entry) {
            // Matches the beginning alone, because the line goes on with the fetch time.
            if (entry.text.starts_with("Remote data loaded and ready"))
                activatedFrame = sg::Time::frameCount();
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before the fixture is torn down; a
        // later log line would otherwise call into a dead object.
        sg::Log::RemoveSink(sink);
        ServicesFixture::TearDown();
    }
    void Boot() {
        StartServices();
        // Registered after the services are up, since a listener added before the bus exists is
        // lost. That is still in time, because the event comes some frames later.
        EventManager::StartListening(
            "UpdateRemoteConfigs",
            EventListener::Of(&listener, &AdvertListener::UpdateRemoteConfigs));
    }
    /// A new process on the same data folder: a new engine, new SDK stand-ins, new services.
    void Restart() {
        engine.reset();
        StartSdk(true);
        engine.emplace(sg::WallClock::Virtual(servicestest::kDefaultUnix + 3600));
        // Emptied in place, so its address stays the same and the counts cover the new run alone.
        listener = {};
        Boot();
    }
    std::vector<std::string> StartUpLines() const {
        std::vector<std::string> lines;
        for (const sg::LogEntry& entry : log.Entries())
            if (entry.level == sg::LogLevel::Info) lines.push_back(entry.text);
        return lines;
    }
};

}  // namespace

TEST_F(RemoteConfigTest, StartUpLogsEachStepInOrderAndRaisesTheEventOnce) {
    Boot();
    Frames(60);
    // The whole list is compared, so a missing, extra or reordered Info line fails. Warnings and
    // errors are filtered out by StartUpLines().
    EXPECT_EQ(StartUpLines(),
              (std::vector<std::string>{
                  "Start Config",
                  "Fetching data...",
                  "Remote data loaded and ready (last fetch time 2026-01-01 12:00:00 UTC).",
                  "Fetch Success",
                  "---------------------Update All RemoteConfigs----------------------",
              }));
    EXPECT_EQ(listener.frames.size(), 1u);
}

TEST_F(RemoteConfigTest, TheEventReachesListenersOneFrameAfterTheActivation) {
    Boot();
    Frames(60);
    ASSERT_EQ(listener.frames.size(), 1u);
    // If activation is logged in frame n, the listener must run in frame n + 1, because the event
    // goes through the bus's next-frame queue.
    EXPECT_EQ(listener.frames[0], activatedFrame + 1);
}

TEST_F(RemoteConfigTest, ListenersReadTheServersFalseAfterTheEventAndTheDefaultTrueBefore) {
    Serve(R"({"aoa_active": false})");
    Boot();
    // Readiness comes before the remote values. One more frame registers the defaults while the
    // fetched false is not yet active, and the check below reads inside that gap.
    UntilReady();
    Frames(1);  // the defaults are registered
    EXPECT_TRUE(
        QunFirebaseManager::Instance()->GetConfigValue(Keys::key_remote_aoa_active).BooleanValue());
    Frames(60);
    // Comparing with a one-element list proves both that the event came once and that the server's
    // value was active by then.
    EXPECT_EQ(listener.aoaActive, (std::vector<bool>{false}));
}

TEST_F(RemoteConfigTest, OverHttpFromALoopbackServerListenersReadFalseAfterTheEvent) {
    sdktest::LoopbackServer server({200, R"({"aoa_active": false})"});
    sdk::Shutdown();
    // Sets the SDK up again on the same data folder but with the loopback server's address. This
    // has to come before Boot(), which starts the fetch.
    sdk::Setup({dir, server.Url(), true, {}});
    Boot();
    UntilReady();
    Frames(1);
    EXPECT_TRUE(
        QunFirebaseManager::Instance()->GetConfigValue(Keys::key_remote_aoa_active).BooleanValue());
    Frames(60);
    EXPECT_EQ(listener.aoaActive, (std::vector<bool>{false}));
    // One start-up makes one request, so neither the defaults nor the activation asks the server
    // again.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(RemoteConfigTest, TheRegisteredDefaultsReadThroughTheTypedAccessors) {
    // The server sends no values, so whatever is read below comes from the registered defaults.
    Serve("{}");
    Boot();
    Frames(60);
    QunFirebaseManager& firebase = *QunFirebaseManager::Instance();
    struct Case {
        std::string_view key;
        bool boolean;
        double decimal;
    };
    const std::vector<Case> cases = {
        {Keys::key_remote_aoa_active, true, 0},
        {Keys::key_remote_aoa_time_between_step_load, false, 10},
        {Keys::key_remote_aoa_show_first_time_active, true, 0},
        {Keys::key_remote_aoa_pause_time_need_to_show_ads, false, 5},
        {Keys::key_remote_interstital_capping_time_day1, false, 0},
        {Keys::key_remote_interstital_capping_time_day2, false, 0},
        {Keys::key_remote_inter_reward_interspersed, true, 0},
        {Keys::key_remote_inter_reward_interspersed_time, false, 10},
    };
    for (const Case& c : cases) {
        // Each key is read through both accessors, and the one that does not fit must give its
        // zero value. A default of 10 reads as 10 and false, and a default of true reads as true
        // and 0.
        EXPECT_EQ(firebase.GetConfigValue(c.key).BooleanValue(), c.boolean) << c.key;
        EXPECT_DOUBLE_EQ(firebase.GetConfigValue(c.key).DoubleValue(), c.decimal) << c.key;
    }
    EXPECT_EQ(firebase.GetConfigValue(Keys::key_remote_free_ads).StringValue(), "");
}

TEST_F(RemoteConfigTest, TheShippedServerFileHoldsTheInAppDefaultsInTheirOrder) {
    std::ifstream in(std::string(SLIDEGATE_SOURCE_DIR) + "/assets/Config/RemoteServer.json");
    ASSERT_TRUE(in);
    // Ties the shipped file to the defaults in code, so a change to one has to be made in the
    // other as well.
    EXPECT_EQ(sg::Json::parse(in), Keys::RemoteDefaults());
}

TEST_F(RemoteConfigTest, OfflineAtStartTheFetchFailsAndNoListenerRuns) {
    sg::Reachability::SetOverride(false);
    Boot();
    // Ten seconds of frames leave ample time for a late event, so the empty list below means the
    // failed fetch ended the sequence.
    Frames(600);
    EXPECT_TRUE(log.Contains("Start Config"));
    EXPECT_TRUE(log.Contains("Fetching data..."));
    EXPECT_FALSE(log.Contains("Remote data loaded and ready"));
    EXPECT_FALSE(log.Contains("Fetch Success"));
    EXPECT_TRUE(listener.frames.empty());
    EXPECT_TRUE(QunFirebaseManager::Instance()->IsFirebaseReady());  // analytics still goes out
}

TEST_F(RemoteConfigTest, AFailedDependencyCheckFetchesNothing) {
    engine.reset();
    StartSdk(false);
    engine.emplace(sg::WallClock::Virtual(servicestest::kDefaultUnix));
    Boot();
    Frames(120);
    EXPECT_TRUE(log.Contains("Start Config"));
    EXPECT_FALSE(log.Contains("Fetching data..."));
    EXPECT_EQ(QunFirebaseManager::Instance()->FirebaseApp(), nullptr);
    EXPECT_TRUE(listener.frames.empty());
}

TEST_F(RemoteConfigTest, AFetchThatIsNotCompletedIsLoggedAndGoesNoFurther) {
    // Swapped in before Boot(), because start-up begins its fetch without further prompting.
    sdk::App::DefaultInstance().SetRemoteConfig(std::make_shared<StuckRemoteConfig>());
    Boot();
    Frames(60);
    EXPECT_EQ(log.Count("FetchAsync incomplete: Status 'Running'", sg::LogLevel::Error), 1);
    EXPECT_FALSE(log.Contains("Fetch Success"));
    EXPECT_TRUE(listener.frames.empty());
}

TEST_F(RemoteConfigTest, EveryStartAsksTheServerAndReadsTheEarlierRunsValuesUntilThen) {
    Serve(R"({"interstital_day_1": 30})");
    Boot();
    Frames(60);
    // Changes the server's answer between the two runs, so 30 can come only from the first run's
    // saved values and 45 only from a new fetch.
    Serve(R"({"interstital_day_1": 45})");
    Restart();
    const auto day1 = [] {
        return QunFirebaseManager::Instance()
            ->GetConfigValue(Keys::key_remote_interstital_capping_time_day1)
            .DoubleValue();
    };
    // No frame has run since Restart(), so nothing new has been fetched and the stored 30 from the
    // earlier run is read.
    EXPECT_DOUBLE_EQ(day1(), 30);
    Frames(60);
    EXPECT_EQ(listener.frames.size(), 1u);
    EXPECT_DOUBLE_EQ(day1(), 45);
}

TEST_F(RemoteConfigTest, FetchDataFetchesAndActivatesAgainWithoutRaisingTheEvent) {
    Boot();
    Frames(60);
    Serve(R"({"aoa_active": false})");
    bool done = false;
    // The callback writes to a local by reference, so the frames that complete the fetch must run
    // before this test returns.
    QunFirebaseManager::Instance()->FetchData([&] { done = true; });
    Frames(10);
    EXPECT_TRUE(done);
    EXPECT_FALSE(
        QunFirebaseManager::Instance()->GetConfigValue(Keys::key_remote_aoa_active).BooleanValue());
    // The one entry is from start-up. A direct FetchData call activates the new values but leaves
    // it to the caller's callback to tell anyone.
    EXPECT_EQ(listener.frames.size(), 1u);
}
