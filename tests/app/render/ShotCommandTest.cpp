// `slidegate shot` runs like `slidegate sim` and then writes the last frame as a PNG; without a
// script it draws the level's settled first frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Runs the built binary through the shell and judges it by its exit status, its printed text and
// the PNG it leaves on disk. The fixture gives each test a fresh temporary folder and argument
// fragments for the level and script; a test joins these into one command line, runs it, then
// reads the picture back. The statuses expected here are 0 for success, 1 for a failed script
// expectation and 2 for bad arguments or an output that can't be written.
struct CliRun {
    int status;
    std::string out;
};

CliRun Slidegate(const std::string& args) {
    // The shell splits this line, so paths in `args` must hold no spaces. Folding stderr into
    // stdout lets tests search error messages in `out`.
    const std::string command = std::string(SLIDEGATE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    // `pclose` waits for the child and returns a wait status, from which the exit code must be
    // extracted before it can be compared with 0, 1 or 2.
    return {WEXITSTATUS(pclose(pipe)), out};
}

/// Width and height from a PNG's header, or {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A missing file or one under 24 bytes fails here too, so {0, 0} also means that no picture
    // was written.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0};
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    // PNG stores integers with the high byte first: 00 00 01 68 is 1 * 256 + 104 = 360. Width
    // starts at byte 16, after the signature and the first chunk's length and type; height follows
    // at 20.
    auto big = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {big(16), big(20)};
}

struct ShotCommandTest : ::testing::Test {
    std::filesystem::path dir;
    std::string level =
        " --level " + std::string(SLIDEGATE_SOURCE_DIR) + "/tests/app/render/levels/probe.json";
    void SetUp() override {
        // `mkdtemp` writes the unique name over the X's, so it needs a writable array, not a
        // literal.
        char pattern[] = "/tmp/slidegate-shot-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Script(const std::string& text) const {
        const auto file = dir / "script.sim";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the binary starts. A second call in one test would overwrite the first script.
        std::ofstream(file) << text;
        return " --script " + file.string();
    }
};

}  // namespace

TEST_F(ShotCommandTest, WritesThePictureAtTheScreenSizeOrTheSizeAsked) {
    const auto screen = dir / "screen.png", small = dir / "small.png";
    EXPECT_EQ(Slidegate("shot --quiet --screen 360x640 --out " + screen.string() + level).status,
              0);
    EXPECT_EQ(PngSize(screen), (std::pair{360, 640}));
    const CliRun run = Slidegate("shot --quiet --size 200x300 --out " + small.string() + level +
                                 Script("swipe right\nframes 4\n"));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(PngSize(small), (std::pair{200, 300}));
}

TEST_F(ShotCommandTest, AFailedExpectStillLeavesThePictureAndExitsOne) {
    const auto file = dir / "failed.png";
    const CliRun run = Slidegate("shot --quiet --out " + file.string() + level +
                                 Script("expect /state == \"End\"\n"));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(PngSize(file).first, 0);
}

TEST_F(ShotCommandTest, BadSizesAndUnwritableFilesAreUsageErrors) {
    const struct {
        const char* what;
        std::string args;
        const char* message;
    } cases[] = {
        {"a size that is no size", "--size 12 --out " + (dir / "a.png").string(), "--size"},
        {"a folder that is not there", "--out " + (dir / "no/such/folder/a.png").string(),
         "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = Slidegate("shot --quiet " + c.args + level);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST_F(ShotCommandTest, WithoutAScriptThePictureIsTheSettledFirstFrameOfTheRecordsLevel) {
    // Level 10 of the shipped campaign: the boot's own frame would still show the HUD's
    // "Level 1" and an unset countdown.
    const std::string record = " --set tutorial=false --set mapLevel=9 --set currentMap=9";
    const auto bare = dir / "bare.png", settled = dir / "settled.png";
    const CliRun run = Slidegate("shot --quiet --size 270x480 --out " + bare.string() + record);
    ASSERT_EQ(run.status, 0) << run.out;
    const CliRun withSettle = Slidegate("shot --quiet --size 270x480 --out " + settled.string() +
                                        record + Script("settle\n"));
    ASSERT_EQ(withSettle.status, 0) << withSettle.out;
    const auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Two missing files would both read as empty and compare equal, so this check must accompany
    // the next one.
    EXPECT_FALSE(bytes(bare).empty());
    EXPECT_TRUE(bytes(bare) == bytes(settled));
}
