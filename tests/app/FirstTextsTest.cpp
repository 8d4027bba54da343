// The first frame's texts kept for the next start: what is kept reads back, an unchanged list
// is not written again, and a damaged file is ignored (the start only loses its head start).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/frontend/FirstTexts.h"

namespace slidegate {
namespace {

class FirstTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("slidegate-first-texts-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path File() const { return dir_ / kFirstTextsFile; }

    std::filesystem::path dir_;
};

std::vector<TextToMeasure> Texts() {
    TextToMeasure title;
    title.text = {"SLIDEGATE", "Comfortaa", 150, {}, sg::TextAlign::Center, true};
    title.width = 500;
    title.scale = 0.5;
    TextToMeasure note;
    note.text = {"Đang tải…\nline two", "", 42.5f, {}, sg::TextAlign::Right, false};
    note.width = 300.25f;
    note.scale = 0.75;
    return {title, note};
}

TEST_F(FirstTextsTest, WhatIsKeptReadsBackAndIsNotWrittenAgain) {
    std::string kept;
    EXPECT_TRUE(ReadFirstTexts(File(), kept).empty());
    ASSERT_TRUE(KeepFirstTexts(File(), Texts(), kept));
    const std::vector<TextToMeasure> read = ReadFirstTexts(File(), kept);
    const std::vector<TextToMeasure> wanted = Texts();
    ASSERT_EQ(read.size(), wanted.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const TextToMeasure& want = wanted[i];
        EXPECT_EQ(read[i].text.text, want.text.text);
        EXPECT_EQ(read[i].text.font, want.text.font);
        EXPECT_EQ(read[i].text.fontSize, want.text.fontSize);
        EXPECT_EQ(read[i].text.alignment, want.text.alignment);
        EXPECT_EQ(read[i].text.bold, want.text.bold);
        EXPECT_EQ(read[i].width, want.width);
        EXPECT_EQ(read[i].scale, want.scale);
    }
    // The same texts again leave the file as it is; other texts replace it.
    std::filesystem::remove(File());
    ASSERT_TRUE(KeepFirstTexts(File(), Texts(), kept));
    EXPECT_FALSE(std::filesystem::exists(File()));
    ASSERT_TRUE(KeepFirstTexts(File(), {Texts()[0]}, kept));
    EXPECT_EQ(ReadFirstTexts(File(), kept).size(), 1u);
}

TEST_F(FirstTextsTest, DamagedFilesAreIgnored) {
    for (const char* text :
         {"", "{", "{}", "[1]", R"([{"text":"a"}])",
          R"([{"text":"a","font":"","size":"big","alignment":1,"bold":false,"width":1,"scale":1}])",
          R"([{"text":"a","font":"","size":1,"alignment":7,"bold":false,"width":1,"scale":1}])"}) {
        std::ofstream(File()) << text;
        std::string kept = "old";
        EXPECT_TRUE(ReadFirstTexts(File(), kept).empty()) << text;
        EXPECT_TRUE(kept.empty()) << text;  // so the next start's texts are written over it
    }
}

TEST_F(FirstTextsTest, AFolderThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(KeepFirstTexts(dir_ / "missing" / kFirstTextsFile, Texts(), ""));
}

}  // namespace
}  // namespace slidegate
