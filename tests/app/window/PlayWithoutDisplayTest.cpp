// `slidegate play` with no display says so in one line and exits 2, touching no saved data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

// Runs the built binary through a shell with the display variables removed, then checks its exit
// code, its one line of output and that it never created the data folder it was given.
TEST(PlayWithoutDisplayTest, SaysSoInOneLineAndExitsTwo) {
    char pattern[] = "/tmp/slidegate-nodisplay-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(SLIDEGATE_BINARY) + " play --data-dir " +
                                (dir / "data").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the stream, so the child's output is drained before pclose
    // waits for it.
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(out.find("slidegate play: no display"), 0u) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "expected one line, found: " << out;
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
    std::filesystem::remove_all(dir);
}
