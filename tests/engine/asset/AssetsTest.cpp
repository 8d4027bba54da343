// Loading assets by path: caching, unloading, extensions, overrides and failures.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"

using namespace sg;
namespace fs = std::filesystem;

namespace {

// A text file as an asset; a file reading "bad" fails to load.
struct Note : Asset {
    Note(std::string name, std::string body) : Asset(std::move(name)), text(std::move(body)) {}
    std::string text;
};

// An asset that holds another: its file names the note it keeps.
struct Pin : Asset {
    Pin(std::string name, std::shared_ptr<Note> pinned)
        : Asset(std::move(name)), note(std::move(pinned)) {}
    // A shared hold: while the pin lives, the note has an owner besides the cache.
    std::shared_ptr<Note> note;
};

// Deliberately never given a loader in SetUp; the class name itself appears in the error that the
// test expects.
struct Unregistered : Asset {
    using Asset::Asset;
};

// Counts runs of the Note loader, which tells a cache hit from a second read. SetUp sets it back
// to 0 for each test.
int gNoteReads = 0;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Assets keeps its root, overrides and loaders in static state shared by the whole process, so
// each test points the root at a folder of its own, and TearDown clears the overrides and restores
// the default root before deleting that folder.
struct AssetsTest : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("slidegate-assets-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        Assets::ClearOverrides();
        Assets::SetRoot(dir);
        gNoteReads = 0;
        Assets::RegisterLoader<Note>(
            {"txt", "note"}, [](const fs::path& file, const std::string& assetPath) {
                // Counted before the text is checked, so a load that fails counts as a read too.
                ++gNoteReads;
                std::string text = ReadAll(file);
                if (text == "bad") {
                    Log::Error("Bad note " + file.string());
                    // An empty pointer is how a loader reports failure; Load passes it on as null
                    // and caches nothing.
                    return std::shared_ptr<Note>();
                }
                return std::make_shared<Note>(fs::path(assetPath).filename().string(), text);
            });
        Assets::RegisterLoader<Pin>({"pin"}, [](const fs::path& file, const std::string& path) {
            // Calls Load from inside a loader, so loading must allow nesting. The whole text of
            // the file is taken as the note's path, so a trailing newline would break the lookup.
            return std::make_shared<Pin>(path, Assets::Load<Note>(ReadAll(file)));
        });
    }
    void TearDown() override {
        Assets::ClearOverrides();
        Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        fs::remove_all(dir);
    }
    // Creates the parent folders as needed and returns the full path, which tests compare with
    // what Assets resolves.
    fs::path Write(const std::string& relative, const std::string& text) {
        fs::path file = dir / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
};

}  // namespace

TEST_F(AssetsTest, LoadReadsAFileOnceAndCachesItByPath) {
    Write("Levels/3.txt", "three");
    auto first = Assets::Load<Note>("Levels/3");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "three");
    // The loader is handed the asset path without its extension, and the name is the last part of
    // it: "Levels/3" gives "3".
    EXPECT_EQ(first->name(), "3");
    EXPECT_TRUE(Assets::IsLoaded("Levels/3"));
    EXPECT_EQ(Assets::Load<Note>("Levels/3"), first);
    EXPECT_EQ(gNoteReads, 1);
}

TEST_F(AssetsTest, UnloadDropsTheCachedAssetButHoldersKeepTheirs) {
    Write("a.txt", "a");
    auto held = Assets::Load<Note>("a");
    Assets::Unload("a");
    EXPECT_FALSE(Assets::IsLoaded("a"));
    EXPECT_EQ(held->text, "a");
    auto again = Assets::Load<Note>("a");
    // The first note is still held, so its address cannot have been reused, and a different
    // pointer proves a new object.
    EXPECT_NE(again, held);
    EXPECT_EQ(gNoteReads, 2);
}

TEST_F(AssetsTest, UnloadUnusedReleasesOnlyWhatNobodyHolds) {
    Write("kept.txt", "k");
    Write("dropped.txt", "d");
    auto kept = Assets::Load<Note>("kept");
    // The result is thrown away, which leaves the cache as the only owner.
    Assets::Load<Note>("dropped");
    Assets::UnloadUnused();
    EXPECT_TRUE(Assets::IsLoaded("kept"));
    EXPECT_FALSE(Assets::IsLoaded("dropped"));
}

TEST_F(AssetsTest, UnloadUnusedAlsoReleasesWhatOnlyReleasedAssetsHeld) {
    Write("inner.txt", "i");
    Write("outer.pin", "inner");
    ASSERT_NE(Assets::Load<Pin>("outer"), nullptr);
    ASSERT_TRUE(Assets::IsLoaded("inner"));
    // The note is held by the cache and by the pin, so it becomes unused only once the pin is
    // released. A single pass that met "inner" before "outer" would leave it loaded.
    Assets::UnloadUnused();
    EXPECT_FALSE(Assets::IsLoaded("outer"));
    EXPECT_FALSE(Assets::IsLoaded("inner"));
}

TEST_F(AssetsTest, ClearCacheDropsEverything) {
    Write("a.txt", "a");
    Write("b.txt", "b");
    auto a = Assets::Load<Note>("a");
    Assets::Load<Note>("b");
    // Unlike UnloadUnused, this also drops "a", which the test still holds.
    Assets::ClearCache();
    EXPECT_FALSE(Assets::IsLoaded("a"));
    EXPECT_FALSE(Assets::IsLoaded("b"));
}

TEST_F(AssetsTest, TheFirstExtensionFoundWins) {
    Write("only-second.note", "second");
    Write("both.txt", "first");
    Write("both.note", "second");
    EXPECT_EQ(Assets::Load<Note>("only-second")->text, "second");
    EXPECT_EQ(Assets::Load<Note>("both")->text, "first");
    // The order of the list passed in decides, so naming "note" first picks the other file than
    // the loader's own order does.
    EXPECT_EQ(Assets::ResolveFile("both", {"note", "txt"}), dir / "both.note");
}

TEST_F(AssetsTest, AMissingFileGivesNullWithoutALogLine) {
    LogCapture log;
    EXPECT_EQ(Assets::Load<Note>("Levels/404"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    // The loader is not even called when no file is found.
    EXPECT_EQ(gNoteReads, 0);
    EXPECT_EQ(Assets::ResolveFile("Levels/404", {"txt"}), std::nullopt);
}

TEST_F(AssetsTest, AFailedLoadGivesNullAndIsNotCached) {
    Write("broken.txt", "bad");
    LogCapture log;
    EXPECT_EQ(Assets::Load<Note>("broken"), nullptr);
    EXPECT_EQ(log.Count("Bad note", LogLevel::Error), 1);
    EXPECT_FALSE(Assets::IsLoaded("broken"));
}

TEST_F(AssetsTest, AClassWithoutALoaderIsALoggedError) {
    Write("thing.txt", "t");
    LogCapture log;
    EXPECT_EQ(Assets::Load<Unregistered>("thing"), nullptr);
    EXPECT_EQ(log.Count("No asset loader registered for Unregistered", LogLevel::Error), 1);
}

TEST_F(AssetsTest, AnOverridePrefixResolvesEveryPathUnderItToItsFile) {
    Write("Levels/1.txt", "shipped level");
    Write("Sounds/Button.txt", "click");
    fs::path custom = Write("elsewhere/custom.txt", "custom level");
    ASSERT_EQ(Assets::Load<Note>("Levels/1")->text, "shipped level");

    Assets::SetOverride("Levels/", custom);
    // "Levels/1" was cached from its shipped file just above, so a new override must win over an
    // asset that is already loaded.
    EXPECT_EQ(Assets::Load<Note>("Levels/1")->text, "custom level");
    EXPECT_EQ(Assets::Load<Note>("Levels/250")->text, "custom level");
    EXPECT_EQ(Assets::Load<Note>("Sounds/Button")->text, "click");

    Assets::ClearOverrides();
    EXPECT_EQ(Assets::Load<Note>("Levels/1")->text, "shipped level");
    // This path had loaded only through the override; with that cleared, neither a file nor a
    // cached copy may answer for it.
    EXPECT_EQ(Assets::Load<Note>("Levels/250"), nullptr);
}

TEST_F(AssetsTest, TheLongestOverridePrefixWinsAndAMissingOverrideFileResolvesToNothing) {
    fs::path all = Write("all.txt", "all");
    fs::path seven = Write("seven.txt", "seven");
    Assets::SetOverride("Levels/", all);
    Assets::SetOverride("Levels/7", seven);
    // Both prefixes match "Levels/7", and the longer one wins; "Levels/8" matches only the
    // shorter.
    EXPECT_EQ(Assets::ResolveFile("Levels/7", {"txt"}), seven);
    EXPECT_EQ(Assets::ResolveFile("Levels/8", {"txt"}), all);

    Write("Sounds/Button.txt", "click");
    Assets::SetOverride("Sounds/", dir / "no-such-file.txt");
    // The asset's own file exists, yet a broken override does not fall back to it.
    EXPECT_EQ(Assets::ResolveFile("Sounds/Button", {"txt"}), std::nullopt);
}

TEST_F(AssetsTest, FindFileGivesTheFilesLastWriteWhichTellsItsVersions) {
    const fs::path note = Write("Panels/A.txt", "a");
    const auto found = Assets::FindFile("Panels/A", {"txt"});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, note);
    EXPECT_EQ(found->written, fs::last_write_time(note));
    // Moves the time on by hand, so the check does not depend on how finely the file system
    // records writes.
    fs::last_write_time(note, found->written + std::chrono::seconds(1));
    EXPECT_EQ(Assets::FindFile("Panels/A", {"txt"})->written,
              found->written + std::chrono::seconds(1));

    fs::create_directories(dir / "Panels/B.txt");  // a folder is no asset's file
    EXPECT_EQ(Assets::FindFile("Panels/B", {"txt"}), std::nullopt);
    const fs::path other = Write("other.txt", "o");
    Assets::SetOverride("Panels/", other);
    EXPECT_EQ(Assets::FindFile("Panels/A", {"txt"})->path, other);
}
