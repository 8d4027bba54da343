// The remote-config stand-in: values, fetches, wrong types, activation, kept values, cache.
#include <memory>
#include <optional>

#include "LoopbackServer.h"
#include "SdkFixture.h"
#include "sdk/LocalRemoteConfig.h"

using sdk::ConfigValue;
using sdk::LastFetchStatus;
using sdk::LocalRemoteConfig;
using sdk::TaskStatus;

namespace {

// Drives LocalRemoteConfig through its cycle: defaults are registered, a fetch brings in server
// values, and activation makes them visible to GetValue. The server is either a JSON file reached
// by a file URL or a LoopbackServer, and results arrive through callbacks while the fixture steps
// frames. Tests check the values before and after activation, the fetch status, the logged
// warnings and what is kept in the data folder. These defaults give one key each of bool, number
// and text, the types that server values are checked against.
const char* kDefaults = R"({"aoa_active":true,"interstital_day_1":0,"time_free_ads":""})";

// Wraps each asynchronous call in a helper that runs frames until its callback has come, so the
// tests read as straight sequences. Services made within one test share dir, and with it the
// values kept from earlier ones.
struct LocalRemoteConfigTest : sdktest::SdkFixture {
    std::shared_ptr<LocalRemoteConfig> Service(
        const std::string& url, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        auto service =
            std::make_shared<LocalRemoteConfig>(LocalRemoteConfig::Options{dir, url, timeout});
        bool registered = false;
        service->SetDefaultsAsync(sg::Json::parse(kDefaults), [&] { registered = true; });
        // The completion is delivered by a frame; without this step registered would still be
        // false.
        Frames(1);
        EXPECT_TRUE(registered);
        return service;
    }
    std::string ServerFile(const std::string& body) {
        // Each call overwrites the same server.json, so a URL returned earlier serves the newest
        // body.
        return sdk::FileUrl(WriteFile("server.json", body));
    }

    /// Fetches and returns the status its completion reported (nothing: it never came).
    std::optional<TaskStatus> Fetch(LocalRemoteConfig& service, double cacheExpiration = 0) {
        std::optional<TaskStatus> status;
        service.FetchAsync(cacheExpiration, [&](TaskStatus s) { status = s; });
        // Stops at the first frame that delivers the completion and gives up after five, so a lost
        // callback shows as an empty status instead of a hang.
        for (int i = 0; i < 5 && !status; ++i)
            Frames(1);
        return status;
    }
    void Activate(LocalRemoteConfig& service, bool* changed = nullptr) {
        bool done = false;
        service.ActivateAsync([&](bool c) {
            done = true;
            // Written on false as well as true, so a caller can reuse one variable for several
            // activations.
            if (changed) *changed = c;
        });
        Frames(1);
        EXPECT_TRUE(done);
    }
};

}  // namespace

TEST_F(LocalRemoteConfigTest, TypedReadersConvertAsTheGameReadsThem) {
    struct Case {
        sg::Json value;
        bool boolean;
        double decimal;
        std::string text;
    };
    // Readers do not convert between bool and number: true reads as 0, and 10 reads as false. Text
    // is different, as each row but null has a text form: 2.5 gives "2.5", while null gives "".
    const std::vector<Case> cases = {
        {true, true, 0, "true"},  {false, false, 0, "false"}, {10, false, 10, "10"},
        {2.5, false, 2.5, "2.5"}, {"yes", false, 0, "yes"},   {nullptr, false, 0, ""},
    };
    for (const Case& c : cases) {
        const ConfigValue value(c.value);
        EXPECT_EQ(value.BooleanValue(), c.boolean) << c.value;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.decimal) << c.value;
        EXPECT_EQ(value.StringValue(), c.text) << c.value;
    }
}

TEST_F(LocalRemoteConfigTest, ValuesAreTheDefaultsUntilAFetchIsActivated) {
    auto service =
        Service(ServerFile(R"({"aoa_active":false,"interstital_day_1":30,"extra":"x"})"));
    EXPECT_TRUE(service->GetValue("aoa_active").BooleanValue());
    // A key with neither a default nor a server value yields JSON null rather than an error.
    EXPECT_TRUE(service->GetValue("unknown").json().is_null());

    EXPECT_EQ(Fetch(*service), TaskStatus::RanToCompletion);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    // The clock has moved a few frames past the start by now, about 1767268800.02, but the fetch
    // time is in whole seconds and so still equals the start.
    EXPECT_EQ(service->Info().fetchTime, static_cast<std::int64_t>(sdktest::kDefaultUnix));
    EXPECT_TRUE(service->GetValue("aoa_active").BooleanValue());  // fetched, not yet active

    bool changed = false;
    Activate(*service, &changed);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(service->GetValue("aoa_active").BooleanValue());
    EXPECT_DOUBLE_EQ(service->GetValue("interstital_day_1").DoubleValue(), 30);
    // A server key without a default is accepted too.
    EXPECT_EQ(service->GetValue("extra").StringValue(), "x");
    EXPECT_EQ(service->GetValue("time_free_ads").StringValue(), "");  // not on the server

    // Nothing was fetched since the last activation, so this one reports no change; changed was
    // true before, so the callback must have written false.
    Activate(*service, &changed);
    EXPECT_FALSE(changed);
}

TEST_F(LocalRemoteConfigTest, AFetchOverHttpReadsTheServersAnswer) {
    sdktest::LoopbackServer server({200, R"({"interstital_day_1":45})"});
    auto service = Service(server.Url());
    EXPECT_EQ(Fetch(*service), TaskStatus::RanToCompletion);
    Activate(*service);
    EXPECT_DOUBLE_EQ(service->GetValue("interstital_day_1").DoubleValue(), 45);
    // Exactly one request: creating the service and registering defaults does not contact the
    // server.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(LocalRemoteConfigTest, FailedFetchesActivateNothingAndSayWhy) {
    struct Case {
        const char* what;
        std::optional<sdktest::LoopbackServer::Reply> reply;  // none: the file below
        std::string fileBody;
        std::string logged;
    };
    // A row with a reply starts a server. A row without one uses a file holding fileBody, or a
    // path that does not exist when fileBody is empty.
    const std::vector<Case> cases = {
        {"missing file", std::nullopt, "", "Couldn't open file"},
        {"not JSON", std::nullopt, "aoa_active=false", "not a JSON object"},
        {"a JSON list", std::nullopt, "[false]", "not a JSON object"},
        {"HTTP error", sdktest::LoopbackServer::Reply{500, "{}"}, "", "HTTP status 500"},
        {"HTTP body not an object", sdktest::LoopbackServer::Reply{200, "\"x\""}, "",
         "not a JSON object"},
        {"server that never answers", sdktest::LoopbackServer::Reply{200, "", true}, "",
         "timed out"},
    };
    for (const Case& c : cases) {
        // Optional because file rows need no server, and filled with emplace because
        // LoopbackServer cannot be copied. Declared before the service, it is destroyed after it.
        std::optional<sdktest::LoopbackServer> server;
        std::string url;
        if (c.reply) {
            server.emplace(*c.reply);
            url = server->Url();
        } else {
            url = c.fileBody.empty() ? sdk::FileUrl((dir / "absent.json").string())
                                     : ServerFile(c.fileBody);
        }
        // The short timeout is for the silent server, which would otherwise hold the test for the
        // helper's default of 5 s.
        auto service = Service(url, std::chrono::milliseconds(300));
        // Cleared after setup so that the count of 1 covers this fetch alone.
        log.Clear();
        EXPECT_EQ(Fetch(*service), TaskStatus::Faulted) << c.what;
        EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure) << c.what;
        EXPECT_EQ(log.Count(c.logged, sg::LogLevel::Warning), 1) << c.what;
        Activate(*service);
        // Activating after a failed fetch is allowed and leaves the default, true, in place.
        EXPECT_TRUE(service->GetValue("aoa_active").BooleanValue()) << c.what;
    }
}

TEST_F(LocalRemoteConfigTest, AnOfflineDeviceFailsTheFetchWithoutAskingTheServer) {
    sdktest::LoopbackServer server({200, R"({"aoa_active":false})"});
    auto service = Service(server.Url());
    // Replaces the fixture's override of true. The server is up and would answer, so zero requests
    // shows that the network check comes first.
    sg::Reachability::SetOverride(false);
    EXPECT_EQ(Fetch(*service), TaskStatus::Faulted);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(log.Count("no network", sg::LogLevel::Warning), 1);
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(LocalRemoteConfigTest, AServerValueOfTheWrongTypeIsIgnoredAndLogged) {
    // The first three values each clash with the type of their default. The last two have no
    // default: a plain number is then accepted, but an object is not.
    auto service = Service(ServerFile(R"({"aoa_active":"no", "interstital_day_1":true,
                                          "time_free_ads":3, "nested":{"a":1}, "ok":1})"));
    // Bad values are dropped key by key; the fetch as a whole still succeeds.
    EXPECT_EQ(Fetch(*service), TaskStatus::RanToCompletion);
    Activate(*service);
    EXPECT_TRUE(service->GetValue("aoa_active").BooleanValue());
    EXPECT_DOUBLE_EQ(service->GetValue("interstital_day_1").DoubleValue(), 0);
    EXPECT_EQ(service->GetValue("time_free_ads").StringValue(), "");
    EXPECT_TRUE(service->GetValue("nested").json().is_null());
    EXPECT_DOUBLE_EQ(service->GetValue("ok").DoubleValue(), 1);
    EXPECT_EQ(log.Count("\"aoa_active\" is a text where a bool is expected", sg::LogLevel::Warning),
              1);
    EXPECT_EQ(log.Count("\"interstital_day_1\" is a bool where a number is expected"), 1);
    EXPECT_EQ(log.Count("\"time_free_ads\" is a number where a text is expected"), 1);
    EXPECT_EQ(log.Count("\"nested\" is an object; it is ignored"), 1);
}

TEST_F(LocalRemoteConfigTest, AServerNumberOutOfRangeForItsKeyKeepsTheDefault) {
    // Just below and just above the range, a fraction that truncation would turn into a valid 0,
    // and numbers at or beyond the limit of a 64-bit integer.
    for (const char* value : {"-1", "-0.5", "1e300", "86401", "9223372036854775807"}) {
        auto service = Service(ServerFile(std::string(R"({"interstital_day_1":)") + value + "}"));
        log.Clear();
        EXPECT_EQ(Fetch(*service), TaskStatus::RanToCompletion) << value;
        Activate(*service);
        EXPECT_DOUBLE_EQ(service->GetValue("interstital_day_1").DoubleValue(), 0) << value;
        // The default is 0 as well, so the value alone could not tell a refused -0.5 from one cut
        // to 0; the warning does.
        EXPECT_EQ(log.Count("\"interstital_day_1\" is "), 1) << value;
        EXPECT_EQ(log.Count("a number from 0 to 86400 is expected"), 1) << value;
    }
    // 86400 itself is accepted, so the upper end belongs to the range.
    auto service = Service(ServerFile(R"({"interstital_day_1":86400})"));
    Fetch(*service);
    Activate(*service);
    EXPECT_DOUBLE_EQ(service->GetValue("interstital_day_1").DoubleValue(), 86400);
}

TEST_F(LocalRemoteConfigTest, AnAnswerWithTooManyKeysIsRefusedWhole) {
    std::string body = "{";
    // Builds {"k0":1,"k1":1,...} up to k4999, with a comma before each key but the first.
    for (int i = 0; i < 5000; ++i)
        body += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    auto service = Service(ServerFile(body + "}"));
    log.Clear();
    // Going over the limit fails the fetch; the first 256 keys are not taken as a partial answer.
    EXPECT_EQ(Fetch(*service), TaskStatus::Faulted);
    EXPECT_EQ(log.Count("the answer has 5000 keys; at most 256 are read"), 1);
}

TEST_F(LocalRemoteConfigTest, ActivatedValuesAreKeptForTheNextRun) {
    const std::string url = ServerFile(R"({"aoa_active":false})");
    {
        auto first = Service(url);
        Fetch(*first);
        Activate(*first);
    }
    // Made without the Service helper, so no defaults are registered and no frame runs: the false
    // can come only from what the first service kept, loaded during construction. Status and fetch
    // time are restored the same way, without a new fetch.
    auto second = std::make_shared<LocalRemoteConfig>(LocalRemoteConfig::Options{dir, url});
    EXPECT_FALSE(second->GetValue("aoa_active").BooleanValue());
    EXPECT_EQ(second->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(second->Info().fetchTime, static_cast<std::int64_t>(sdktest::kDefaultUnix));
}

TEST_F(LocalRemoteConfigTest, AnUnreadableKeptFileIsReportedAndStartsFromNothing) {
    // JSON cut off in the middle, written before the service exists because the kept file is read
    // when it is constructed.
    WriteFile("remote-config.json", "{\"activated\": ");
    LocalRemoteConfig service({dir, ""});
    EXPECT_EQ(log.Count("cannot be read", sg::LogLevel::Warning), 1);
    EXPECT_TRUE(service.GetValue("aoa_active").json().is_null());
}

TEST_F(LocalRemoteConfigTest, AZeroCacheExpirationAsksTheServerEveryTimeAndALongOneDoesNot) {
    sdktest::LoopbackServer server({200, R"({"aoa_active":false})"});
    auto service = Service(server.Url());
    EXPECT_EQ(Fetch(*service), TaskStatus::RanToCompletion);
    EXPECT_EQ(Fetch(*service), TaskStatus::RanToCompletion);
    EXPECT_EQ(server.Requests(), 2);
    // One second passes, well inside the 3600 s allowed below, so the last fetch completes from
    // the earlier answer and the count stays at 2.
    Frames(60);
    EXPECT_EQ(Fetch(*service, 3600), TaskStatus::RanToCompletion);
    EXPECT_EQ(server.Requests(), 2);
}
