// The field visitors: saved form in declaration order, and tolerant reading.
#include <gtest/gtest.h>

#include "engine/record/Fields.h"

using namespace sg;

namespace {

// One Fields method names each member once and serves both directions: the writer turns the
// members into JSON in the order visited, and the reader fills them from parsed JSON. The tests
// write a sample, read partial input over one, and feed members of the wrong type, which the
// reader collects by name.
struct Sample {
    int count = 1;
    bool on = true;
    std::string label;
    std::int64_t big = 0;
    std::vector<std::string> names;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("on", on);
        v("label", label);
        v("big", big);
        v("names", names);
    }
};

}  // namespace

TEST(FieldsTest, WritesCompactMembersInDeclarationOrder) {
    Sample s;
    // Too large for 32 bits, so it shows that the 64-bit member is written whole.
    s.big = 5000000000;
    EXPECT_EQ(ToJson(s).dump(), R"({"count":1,"on":true,"label":"","big":5000000000,"names":[]})");
}

TEST(FieldsTest, ReadsPresentMembersKeepsMissingIgnoresUnknown) {
    Sample s;
    const Json in = Json::parse(R"({"count":9,"unknown":1,"names":["a","b"]})");
    JsonReader reader(in);
    s.Fields(reader);
    EXPECT_EQ(s.count, 9);
    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(reader.BadMembers().empty());
}

TEST(FieldsTest, WrongTypesAreReportedAndKeepTheirValue) {
    struct Case {
        const char* json;
        const char* bad;
    } cases[] = {
        {R"({"count":"x"})", "count"},        {R"({"count":1.5})", "count"},
        {R"({"count":3000000000})", "count"}, {R"({"on":1})", "on"},
        {R"({"label":null})", "label"},       {R"({"names":[1]})", "names"},
    };
    for (const auto& c : cases) {
        Sample s;
        const Json in = Json::parse(c.json);
        JsonReader reader(in);
        s.Fields(reader);
        // A number must fit its member: 1.5 is not cut to 1, and 3000000000 is past the range of a
        // 32-bit int.
        ASSERT_EQ(reader.BadMembers(), std::vector<std::string>{c.bad}) << c.json;
        // Comparing with a fresh sample shows that no member changed, not even partly.
        EXPECT_EQ(ToJson(s).dump(), ToJson(*std::make_unique<Sample>()).dump()) << c.json;
    }
}
