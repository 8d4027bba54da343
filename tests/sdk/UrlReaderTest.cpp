// Reading URLs: local files read straight from the disk agree with what libcurl gives for them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sdk/UrlReader.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct UrlReaderTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("url-reader-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::string& body) {
        std::ofstream(dir / name, std::ios::binary) << body;
        return dir / name;
    }
};

TEST_F(UrlReaderTest, LocalFilesAreReadWholeOrRefusedWithTheReason) {
    const std::string body("{\"a\": 1}\n\0tail", 14);
    const fs::path odd = Write("a name with spaces, % and #.json", body);
    struct Case {
        const char* what;
        std::string url;
        std::size_t maxBytes;
        bool ok;
        std::string bodyOrError;
    };
    const std::vector<Case> cases = {
        {"escaped name", sdk::FileUrl(odd.string()), 1024, true, body},
        {"localhost", "file://localhost" + sdk::FileUrl(odd.string()).substr(7), 1024, true, body},
        {"exactly the limit", sdk::FileUrl(odd.string()), body.size(), true, body},
        {"past the limit", sdk::FileUrl(odd.string()), body.size() - 1, false, "longer than 13"},
        {"missing file", sdk::FileUrl((dir / "absent.json").string()), 1024, false,
         "Couldn't open file"},
    };
    for (const Case& c : cases) {
        const sdk::UrlReadResult result = sdk::ReadUrl(c.url, 1000ms, c.maxBytes);
        EXPECT_EQ(result.ok, c.ok) << c.what << ": " << result.error;
        if (c.ok)
            EXPECT_EQ(result.body, c.bodyOrError) << c.what;
        else
            EXPECT_NE(result.error.find(c.bodyOrError), std::string::npos)
                << c.what << ": " << result.error;
    }
}

// A refused connection's message is the same on every run: libcurl's "after N ms" is cut, so the
// logs and traces of a run without a server do not vary with the machine's speed.
TEST(UrlReaderErrors, ARefusedConnectionSaysSoWithoutItsTiming) {
    const sdk::UrlReadResult result = sdk::ReadUrl("http://127.0.0.1:9/remote.json", 1000ms, 1024);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("127.0.0.1"), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find(" ms"), std::string::npos) << result.error;
}

}  // namespace
