// The resources folder never lets a path out of itself.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"

namespace {

namespace fs = std::filesystem;

// Builds a small folder tree for each test and removes it afterwards. One file lies beside the
// assets folder, not in it, so a path that climbs out would find something real and a refusal
// cannot be mistaken for a missing file.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("engine_resources_" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "assets" / "levels" / "easy");
        // Written before "1.txt", so the sorted listing does not simply follow the order of
        // creation.
        Write(base / "assets" / "levels" / "easy" / "2.txt", "b");
        Write(base / "assets" / "levels" / "easy" / "1.txt", "a");
        Write(base / "assets" / "words.csv", "\xEF\xBB\xBFkey,en\n");
        Write(base / "assets" / "exact", "x");
        Write(base / "secret.txt", "outside");
        // A folder among the files, which List must leave out.
        fs::create_directories(base / "assets" / "levels" / "easy" / "sub");
    }
    void TearDown() override { fs::remove_all(base); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it. Binary mode keeps the bytes unchanged.
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path base;
};

TEST_F(ResourcesTest, ResolvesAsGivenThenWithTextExtensions) {
    engine::Resources resources(base / "assets");
    EXPECT_EQ(resources.LoadText("levels/easy/1.txt"), "a");
    // Nothing has this exact name, so the lookup goes on to "2.txt"; "words" reaches "words.csv"
    // in the same way.
    EXPECT_EQ(resources.LoadText("levels/easy/2"), "b");
    EXPECT_EQ(resources.LoadText("words"), "key,en\n");  // byte-order mark dropped
    EXPECT_EQ(resources.LoadText("exact"), "x");
    EXPECT_FALSE(resources.LoadText("missing").has_value());
    EXPECT_FALSE(resources.Exists("levels/easy"));  // a folder is not a file
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheFolder) {
    engine::Resources resources(base / "assets");
    // "../secret" would only reach a file through the added extension, and "levels/.." leads back
    // to the root folder itself; both are refused too.
    for (const char* path : {"../secret.txt", "../secret", "levels/../../secret.txt", "..", "levels/..",
                             "/etc/passwd", "levels\\easy\\1.txt", "C:/x", ""}) {
        EXPECT_FALSE(resources.Resolve(path).has_value()) << path;
        EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
    }
    const std::string absolute = (base / "secret.txt").string();
    EXPECT_FALSE(resources.Resolve(absolute).has_value());
    EXPECT_TRUE(resources.List("..").empty());
}

TEST_F(ResourcesTest, ListsFilesSorted) {
    engine::Resources resources(base / "assets");
    EXPECT_EQ(resources.List("levels/easy"), (std::vector<std::string>{"1.txt", "2.txt"}));
    EXPECT_TRUE(resources.List("nothing").empty());
    EXPECT_EQ(resources.List(""), (std::vector<std::string>{"exact", "words.csv"}));
}

TEST(ResourcesDefault, EnvironmentWins) {
    const char* saved = std::getenv("SUDOKU_ASSETS");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards saved serves
    // only to tell whether the variable was set at all.
    const std::string restore = saved ? saved : "";
    ::setenv("SUDOKU_ASSETS", "/tmp/somewhere", 1);
    EXPECT_EQ(engine::Resources::DefaultRoot(), fs::path("/tmp/somewhere"));
    ::unsetenv("SUDOKU_ASSETS");
    EXPECT_EQ(engine::Resources::DefaultRoot(), fs::path(SUDOKU_SOURCE_DIR) / "assets");
    if (saved) ::setenv("SUDOKU_ASSETS", restore.c_str(), 1);
}

}  // namespace
