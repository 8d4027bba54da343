// The quick JSON reader gives what the library's own parser gives, value types included, on
// every shipped JSON file and on the texts where the two could part: repeated keys, number
// kinds, nesting, and texts that are not JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/record/JsonParse.h"

using sg::Json;

namespace {

/// Equal values of equal types all the way down, members in the same order.
::testing::AssertionResult Same(const Json& a, const Json& b, const std::string& at = "") {
    if (a.type() != b.type())
        return ::testing::AssertionFailure()
               << "at '" << at << "': " << a.type_name() << " against " << b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "at '" << at << "': size";
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key())
                return ::testing::AssertionFailure() << "at '" << at << "': key " << x.key();
            if (auto same = Same(*x, *y, at + "/" + x.key()); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "at '" << at << "': size";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto same = Same(a[i], b[i], at + "/" + std::to_string(i)); !same) return same;
        return ::testing::AssertionSuccess();
    }
    if (a.is_discarded() || a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at '" << at << "': " << a.dump() << " against " << b.dump();
}

TEST(JsonParseTest, GivesWhatTheLibrarysParserGives) {
    const char* texts[] = {
        R"({"b":1,"a":[true,false,null],"c":{"d":"e"}})",
        R"({"a":1,"b":2,"a":{"x":3}})",  // a repeated key: first place, last value
        R"([0,-0,1,-1,1.0,-0.0,1e3,2.5e-3,18446744073709551615,-9223372036854775808])",
        R"([18446744073709551616,-9223372036854775809,123456789012345678901234567890])",
        R"("\u00e9\ud83d\ude00 \"quoted\" \\ \/ \b\f\n\r\t")",
        R"([[[[[[[[[[{"deep":[[{}]]}]]]]]]]]]])",
        R"(  {"spaced" :	[ 1 , 2 ] }
)",
        "{}",
        "[]",
        "\"\"",
        "0",
        "true",
        "null",
        // Not JSON: each reads as a discarded value.
        "",
        "   ",
        "[1,]",
        R"({"a":1,})",
        R"({"a" 1})",
        "[1] [2]",
        "01",
        "1e400",
        "-",
        "nul",
        "[\"\xff\"]",
        "\"unclosed",
        "[1, 2",
        "{\"a\":{}",
        "// a comment\n1",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Same(sg::ParseJson(text), Json::parse(text, nullptr, false)));
    }
}

TEST(JsonParseTest, ReadsEveryShippedJsonFileAsTheLibraryDoes) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(SLIDEGATE_SOURCE_DIR "/assets")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const Json quick = sg::ParseJson(text.str());
        EXPECT_FALSE(quick.is_discarded());
        EXPECT_TRUE(Same(quick, Json::parse(text.str(), nullptr, false)));
        ++files;
    }
    EXPECT_GT(files, 100);
}

}  // namespace
