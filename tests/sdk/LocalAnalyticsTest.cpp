// The analytics stand-in: the event log's lines, the trace events and the names it refuses.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

#include "SdkFixture.h"
#include "sdk/LocalAnalytics.h"

using sdk::LocalAnalytics;
using sdk::Parameter;

namespace {

// Logs events through LocalAnalytics and compares what reaches its two outputs: the log file, read
// back and parsed by Lines, and the engine trace, collected in traced. The fixture base supplies a
// fresh folder, so a test sees just its own events, and a virtual clock, so the expected times are
// exact. Refused input must reach neither output, while an event logged without a folder must
// still reach the trace.
struct LocalAnalyticsTest : sdktest::SdkFixture {
    std::vector<sg::Json> traced;

    void SetUp() override {
        SdkFixture::SetUp();
        // The sink captures this, so it must not outlive the test; the base TearDown clears it.
        // Other trace events are filtered out, so the size of traced is the number of analytics
        // events.
        sg::Trace::SetSink([this](std::string_view ev, const sg::Json& fields) {
            if (ev == "analytics") traced.push_back(fields);
        });
    }
    std::vector<sg::Json> Lines(const LocalAnalytics& analytics) const {
        std::vector<sg::Json> lines;
        // Opened while the analytics object is still alive, so the tests also rely on an event
        // being in the file by the time LogEvent returns.
        std::ifstream in(analytics.file());
        for (std::string line; std::getline(in, line);)
            lines.push_back(sg::Json::parse(line));
        return lines;
    }
};

}  // namespace

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLineWithTimeTypedParametersAndUserProperties) {
    LocalAnalytics analytics(dir);
    analytics.SetUserProperty("segment", "casual");
    analytics.LogEvent("play_level_1");
    Frames(30);  // half a second
    analytics.LogEvent("ad_impression", {{"ad_format", std::string("INTER")}, {"value", 0.25}});
    analytics.LogEvent("ad_inters_show_count_5", "revenue_reward", 1.5);

    const auto lines = Lines(analytics);
    ASSERT_EQ(lines.size(), 3u);
    // Comparing the whole object also fails on an extra or missing field. An event without
    // parameters has an empty list here, not a missing key.
    EXPECT_EQ(lines[0], sg::Json::parse(R"({"time":1767268800.0,"name":"play_level_1","params":[],
                                            "user":{"segment":"casual"}})"));
    // 30 frames of 1/60 s move the virtual clock by 0.5 s, so the second event is stamped
    // 1767268800.5.
    EXPECT_DOUBLE_EQ(lines[1]["time"].get<double>(), sdktest::kDefaultUnix + 0.5);
    EXPECT_EQ(lines[1]["params"],
              sg::Json::parse(R"([{"name":"ad_format","type":"text","value":"INTER"},
                                  {"name":"value","type":"decimal","value":0.25}])"));
    EXPECT_EQ(lines[2]["params"],
              sg::Json::parse(R"([{"name":"revenue_reward","type":"decimal","value":1.5}])"));
}

TEST_F(LocalAnalyticsTest, EveryEventIsTracedWithItsParametersAsAnObject) {
    LocalAnalytics analytics(dir);
    analytics.LogEvent("play_level_1");
    analytics.LogEvent("ads_reward_complete", {{"placement", std::string("Refill")}});
    ASSERT_EQ(traced.size(), 2u);
    // The trace keys parameters by name in one object, where the file has a list of name, type and
    // value; no parameters gives {} rather than [].
    EXPECT_EQ(traced[0], sg::Json::parse(R"({"name":"play_level_1","params":{}})"));
    EXPECT_EQ(traced[1],
              sg::Json::parse(R"({"name":"ads_reward_complete","params":{"placement":"Refill"}})"));
}

TEST_F(LocalAnalyticsTest, AnEmptyValueClearsAUserProperty) {
    LocalAnalytics analytics(dir);
    analytics.SetUserProperty("segment", "casual");
    analytics.SetUserProperty("segment", "");
    analytics.LogEvent("play_level_1");
    // Clearing removes the key: the user object is empty and does not hold "segment" with an empty
    // text.
    EXPECT_EQ(Lines(analytics).at(0)["user"], sg::Json::object());
}

TEST_F(LocalAnalyticsTest, WithoutADataFolderEventsOnlyReachTheTrace) {
    LocalAnalytics analytics({});
    analytics.LogEvent("play_level_1");
    EXPECT_TRUE(analytics.file().empty());
    EXPECT_EQ(traced.size(), 1u);
}

TEST_F(LocalAnalyticsTest, BadNamesAndValuesAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(LocalAnalytics&)> call;
    };
    // Declared before the table because one case captures it by reference.
    const std::string longText(101, 'x');
    // The length cases use 41, 101, 25 and 37 characters and pin what is refused; the longest
    // accepted lengths are not checked here.
    const std::vector<Case> cases = {
        {"empty event name", [](LocalAnalytics& a) { a.LogEvent(""); }},
        {"event name starting with a digit", [](LocalAnalytics& a) { a.LogEvent("5_levels"); }},
        {"event name with a space", [](LocalAnalytics& a) { a.LogEvent("play level"); }},
        {"event name of 41 characters",
         [](LocalAnalytics& a) { a.LogEvent(std::string(41, 'a')); }},
        {"bad parameter name", [](LocalAnalytics& a) { a.LogEvent("e", "bad-name", 1); }},
        {"text value of 101 characters",
         [&](LocalAnalytics& a) {
             a.LogEvent("e", {{"p", longText}});
         }},
        {"decimal that is not a number",
         [](LocalAnalytics& a) { a.LogEvent("e", "p", std::numeric_limits<double>::quiet_NaN()); }},
        {"user property name of 25 characters",
         [](LocalAnalytics& a) { a.SetUserProperty(std::string(25, 'u'), "v"); }},
        {"user property value of 37 characters",
         [](LocalAnalytics& a) { a.SetUserProperty("u", std::string(37, 'v')); }},
    };
    for (const Case& c : cases) {
        // A new object for each case, so an earlier refusal cannot influence the next one.
        LocalAnalytics analytics(dir);
        EXPECT_THROW(c.call(analytics), std::invalid_argument) << c.what;
    }
    // One check after the loop covers the whole table, since the cases share the folder and
    // nothing deletes the file in between. The empty trace shows that a refused event is not
    // traced either.
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
    EXPECT_TRUE(traced.empty());
}

TEST_F(LocalAnalyticsTest, ALogThatCannotBeWrittenIsAnErrorAndTheNextEventTriesAgain) {
    LocalAnalytics analytics(dir / "missing" / "folder");
    EXPECT_THROW(analytics.LogEvent("play_level_1"), std::runtime_error);
    std::filesystem::create_directories(dir / "missing" / "folder");
    // The same object is used again once the folder exists, so the earlier failure must not stick.
    // The failed event is not kept for later: two lines are expected, starting with play_level_2.
    analytics.LogEvent("play_level_2");
    analytics.LogEvent("play_level_3");
    const auto lines = Lines(analytics);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "play_level_2");
    EXPECT_EQ(lines[1]["name"], "play_level_3");
}
