// The window's saved place: what was written reads back, and a damaged or absurd file is
// ignored (the window opens at its default) rather than trusted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/window/WindowPlacement.h"

namespace slidegate {
namespace {

// Writes a window placement to a text file and reads it back, then gives the reader files it must
// refuse and the writer a path it cannot open. Each test works in its own temporary folder, named
// after the process and the test so that parallel runs do not collide.
class WindowPlacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("slidegate-placement-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path File() const { return dir_ / "window.txt"; }

    std::filesystem::path dir_;
};

TEST_F(WindowPlacementTest, WhatIsWrittenReadsBack) {
    const WindowPlacement placed{-40, 75, 720, 1280, true};
    ASSERT_TRUE(WriteWindowPlacement(File(), placed));
    EXPECT_EQ(ReadWindowPlacement(File()), placed);
}

TEST_F(WindowPlacementTest, MissingDamagedOrAbsurdFilesAreIgnored) {
    EXPECT_FALSE(ReadWindowPlacement(File()));
    // In turn: empty, too few fields, letters for numbers, too small a size, a flag that is
    // neither 0 nor 1, too great a width, a negative height.
    for (const char* text : {"", "10 20 540", "x y 540 960 0", "0 0 100 200 0", "0 0 540 960 2",
                             "0 0 99999 960 0", "0 0 540 -960 0"}) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the read.
        std::ofstream(File()) << text;
        EXPECT_FALSE(ReadWindowPlacement(File())) << '"' << text << '"';
    }
}

TEST_F(WindowPlacementTest, AFolderThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(WriteWindowPlacement(dir_ / "missing" / "window.txt", {0, 0, 540, 960, false}));
}

}  // namespace
}  // namespace slidegate
