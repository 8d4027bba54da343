// Reading skeleton data: skins, animations and events from JSON, and what malformed data says.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"

using namespace sg;
namespace fs = std::filesystem;

// Feeds inline JSON to SkeletonData::FromJson and checks either the parsed skins, animations and
// events or the error text, then tries good and bad input again through Assets::Load with files on
// disk. FromJson reports a failure by returning null and filling the caller's string, while the
// loader returns null and logs an error that names the file. The loader tests share a fixture that
// points the asset root at a temporary folder before a test and puts the default root back before
// deleting the folder.
TEST(SkeletonDataTest, ReadsSkinsAnimationsAndEventsInTimeOrder) {
    std::string error;
    auto data = SkeletonData::FromJson("hammer", Json::parse(R"({
        "skins": ["default", "red"],
        "animations": {
            "idle": { "duration": 1.0 },
            "thunder": { "duration": 0.8, "events": [
                { "time": 0.5, "name": "late" },
                { "time": 0.3, "name": "hit", "int": 1, "float": 0.5, "string": "x" } ] } } })"),
                                       error);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_EQ(data->name(), "hammer");
    EXPECT_EQ(data->skins(), (std::vector<std::string>{"default", "red"}));
    EXPECT_TRUE(data->HasSkin("red"));
    EXPECT_FALSE(data->HasSkin("blue"));
    EXPECT_EQ(data->FindAnimation("walk"), nullptr);

    const AnimationData* thunder = data->FindAnimation("thunder");
    ASSERT_NE(thunder, nullptr);
    EXPECT_FLOAT_EQ(thunder->duration, 0.8f);
    ASSERT_EQ(thunder->events.size(), 2u);
    // The JSON lists "late" at 0.5 before "hit" at 0.3, so finding "hit" at index 0 shows that
    // events are ordered by time and not by their place in the file.
    const EventData& hit = thunder->events[0];
    EXPECT_FLOAT_EQ(hit.time, 0.3f);
    EXPECT_EQ(hit.event.name, "hit");
    EXPECT_EQ(hit.event.intValue, 1);
    EXPECT_FLOAT_EQ(hit.event.floatValue, 0.5f);
    EXPECT_EQ(hit.event.stringValue, "x");
    // This event gives only a time and a name; the left-out int, float and string read as 0, 0 and
    // an empty text.
    const EventData& late = thunder->events[1];
    EXPECT_EQ(late.event.name, "late");
    EXPECT_EQ(late.event.intValue, 0);
    EXPECT_EQ(late.event.floatValue, 0);
    EXPECT_EQ(late.event.stringValue, "");
}

TEST(SkeletonDataTest, MalformedDataIsRejectedWithWhereAndWhy) {
    // The error is a fragment to look for, not the whole message, so wording around it may change
    // without breaking a row.
    struct Case {
        const char* json;
        const char* error;
    };
    // Places are written with dots for members and zero-based brackets for array items. The second
    // "red" of ["red", "red"] is therefore reported at skins[1], and a time of 2 in an animation
    // of duration 1 at animations.a.events[0].time.
    const Case cases[] = {
        {R"([])", "expected an object"},
        {R"({"skins": ["default"]})", "expected both"},
        {R"({"skins": "default", "animations": {}})", "skins: expected an array"},
        {R"({"skins": ["red", "red"], "animations": {}})",
         "skins[1]: skin \"red\" is listed twice"},
        {R"({"skins": [""], "animations": {}})", "skins[0]: expected a non-empty text"},
        {R"({"skins": [], "animations": {}, "bones": []})", "unknown member \"bones\""},
        {R"({"skins": [], "animations": []})", "animations: expected an object"},
        {R"({"skins": [], "animations": {"idle": {}}})", "animations.idle: missing \"duration\""},
        {R"({"skins": [], "animations": {"idle": {"duration": "1"}}})",
         "animations.idle.duration: expected a number"},
        {R"({"skins": [], "animations": {"idle": {"duration": 0}}})",
         "animations.idle.duration: must be above zero"},
        {R"({"skins": [], "animations": {"idle": {"duration": 1, "loop": true}}})",
         "animations.idle: unknown member \"loop\""},
        {R"({"skins": [], "animations": {"a": {"duration": 1, "events": {}}}})",
         "animations.a.events: expected an array"},
        {R"({"skins": [], "animations": {"a": {"duration": 1, "events": [{"name": "hit"}]}}})",
         "animations.a.events[0]: missing \"time\""},
        {R"({"skins": [], "animations": {"a": {"duration": 1, "events": [{"time": 2, "name": "hit"}]}}})",
         "animations.a.events[0].time: must lie within"},
        {R"({"skins": [], "animations": {"a": {"duration": 1, "events": [{"time": 0.5}]}}})",
         "animations.a.events[0].name: expected a non-empty text"},
        {R"({"skins": [], "animations": {"a": {"duration": 1, "events": [{"time": 0.5, "name": "hit", "int": 1.5}]}}})",
         "animations.a.events[0].int: expected a whole number"},
        {R"({"skins": [], "animations": {"a": {"duration": 1, "events": [{"time": 0.5, "name": "hit", "float": "x"}]}}})",
         "animations.a.events[0].float: expected a number"},
        {R"({"skins": [], "animations": {"a": {"duration": 1, "events": [{"time": 0.5, "name": "hit", "string": 3}]}}})",
         "animations.a.events[0].string: expected a text"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Each row has to be well-formed JSON, since it is parsed before FromJson sees it. Text
        // that breaks off midway is tried through a file further down.
        EXPECT_EQ(SkeletonData::FromJson("bad", Json::parse(c.json), error), nullptr) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos)
            << c.json << "\n  expected an error containing: " << c.error << "\n  found: " << error;
    }
}

namespace {

struct SkeletonLoaderTest : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        // The process id and the test's name keep folders apart when several test processes run at
        // once.
        dir = fs::temp_directory_path() /
              ("slidegate-skeletons-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "Skeletons");
        Assets::SetRoot(dir);
        RegisterSkeletonLoader();
    }
    void TearDown() override {
        // The root is shared by the whole process, so leaving it here would point later tests at a
        // deleted folder.
        Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and a load straight after it reads the full text.
        std::ofstream(dir / "Skeletons" / (name + ".json")) << text;
    }
};

}  // namespace

TEST_F(SkeletonLoaderTest, LoadsAFileByItsAssetPath) {
    Write("spring", R"({"skins": ["default"], "animations": {"active": {"duration": 0.3}}})");
    // The asset path carries no extension, and the skeleton's name is its last part:
    // "Skeletons/spring" reads spring.json and is named "spring".
    auto data = Assets::Load<SkeletonData>("Skeletons/spring");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name(), "spring");
    EXPECT_NE(data->FindAnimation("active"), nullptr);
}

TEST_F(SkeletonLoaderTest, MalformedFilesLogAnErrorNamingTheFileAndLoadAsNull) {
    // This text stops before the value of "animations", so it is not even JSON. The next file
    // parses, but breaks the rule that a duration is above zero. Both must end the same way for
    // the caller.
    Write("broken", R"({"skins": ["default"], "animations": )");
    Write("wrong", R"({"skins": ["default"], "animations": {"idle": {"duration": -1}}})");
    for (const char* name : {"broken", "wrong"}) {
        LogCapture log;
        EXPECT_EQ(Assets::Load<SkeletonData>(std::string("Skeletons/") + name), nullptr);
        // The log has to give the full path on disk, extension included, and not just the asset
        // path that was asked for.
        const std::string file = (dir / "Skeletons" / (std::string(name) + ".json")).string();
        EXPECT_EQ(log.Count(file, LogLevel::Error), 1) << name;
    }
}
