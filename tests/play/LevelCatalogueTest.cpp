// The level catalogue: drawing a level file of a difficulty, the per-difficulty
// file cache, the classic difficulty list, and the catalogue as shipped.
#include <gtest/gtest.h>

#include <set>

#include "PlayAssets.h"
#include "PlayTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "play/PlaySceneBuilder.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "puzzle/GetTextAssetsFromResource.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "puzzle/SudokuLevelsContainer.h"
#include "shared/BoolVariable.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace {

using playtest::LogCapture;

// The asset at this path holds the limit of the draw, and it is exclusive: with 4 in it, files 1,
// 2 and 3 can be drawn.
constexpr const char* LEVELS_LIMITED = "SharedAsset/variables/level_data/var_int_levels_limited";
std::string SourcePath(int difficulty) {
    return "SharedAsset/variables/level_data/var_text_assets_levels_difficulty_" + std::to_string(difficulty);
}

// Each test gets its own temporary files and scene. The two folders differ in size on purpose,
// because one limit serves both difficulties and a draw for difficulty 1 must not ask for a file
// that only difficulty 0 has.
class LevelCatalogueTest : public testing::Test {
protected:
    // Two difficulties; difficulty 1 ships fewer files than difficulty 0.
    void SetUp() override {
        // All files carry the same valid line, so a test cannot tell them apart by content and has
        // to look at the number that was drawn.
        for (int n = 1; n <= 5; ++n)
            assets.WriteFile(playtest::LevelFolder(0) + "/" + std::to_string(n),
                             playtest::DiagonalCluesLine());
        for (int n = 1; n <= 4; ++n)
            assets.WriteFile(playtest::LevelFolder(1) + "/" + std::to_string(n),
                             playtest::DiagonalCluesLine());
        holder = SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
        notes = SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::NOTE_CELL_ENABLED);
        limit = SearchDataFromResourcesFolder::Get<IntVariableSO>(LEVELS_LIMITED);
        // A failed assertion in SetUp makes gtest skip the test body, so the tests can use these
        // three pointers without checking them again.
        ASSERT_TRUE(holder && notes && limit);
    }

    // Builds a container over difficulties 0 and 1. With followShipped the limit is worked out
    // from the files on disk, so a test must change the files before this call; without it the
    // test sets the limit itself.
    SudokuLevelsContainer& MakeContainer(bool followShipped) {
        auto& object = scene.CreateObject("levels");
        // The object stays inactive while the fields are filled and is activated last, so the
        // component starts with its limit and sources in place. Activating it earlier would start
        // it with empty fields.
        object.SetActive(false);
        auto& container = object.AddComponent<SudokuLevelsContainer>();
        container.followShippedLevels = followShipped;
        container.levelsLimited = limit;
        // The position in this list is the difficulty, so the sources have to be added in the
        // order 0, 1.
        for (int d : {0, 1})
            container.levelsAssetAllMode.push_back(
                {SearchDataFromResourcesFolder::Get<GetTextAssetsFromResource>(SourcePath(d))});
        object.SetActive(true);
        return container;
    }

    // Members are destroyed in reverse order, so the scene goes before the assets its components
    // looked up. Keep assets declared first.
    playtest::PlayAssets assets;
    engine::Scene scene;
    SudokuLevelDataSO* holder = nullptr;
    BoolVariable* notes = nullptr;
    IntVariableSO* limit = nullptr;
};

TEST_F(LevelCatalogueTest, DrawsOnlyFilesBelowTheLimit) {
    auto& container = MakeContainer(false);
    // The limit is set after the container is built, and since the container does not follow the
    // shipped files, the 4 stays. File 4 exists in the folder, so its absence from the draws comes
    // from the limit and not from a missing file.
    limit->SetValue(4);
    auto* source = container.levelsAssetAllMode[0].value;
    std::set<std::string> asked;
    // With three files to reach, 300 even draws miss a given one with a chance of about (2/3)^300,
    // so the exact comparison below does not fail by bad luck.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(container.GetLevelAssetRandomFromResource(0));
        asked.insert(source->pathIdEditor);
    }
    EXPECT_EQ(asked, (std::set<std::string>{"1", "2", "3"}));
}

// The files of difficulty d that 300 draws reach.
std::set<std::string> Drawn(SudokuLevelsContainer& container, int difficulty) {
    std::set<std::string> drawn;
    for (int i = 0; i < 300; ++i) {
        auto record = container.GetLevelDataRandom(difficulty);
        // The record does not say which file it came from, so the number is read from the source
        // right after the draw, before the next draw replaces it. A draw without a record adds
        // nothing.
        if (record) drawn.insert(container.levelsAssetAllMode[static_cast<std::size_t>(difficulty)].value->pathIdEditor);
    }
    return drawn;
}

TEST_F(LevelCatalogueTest, TheLimitFollowsTheLargestFileNumberAndEachDifficultyDrawsItsOwnFiles) {
    auto& container = MakeContainer(true);
    // The largest number is 5 and the limit is exclusive, hence 5 + 1 = 6.
    EXPECT_EQ(limit->GetValue(), 6) << "difficulty 0 ships files 1 to 5";
    EXPECT_EQ(Drawn(container, 0), (std::set<std::string>{"1", "2", "3", "4", "5"}));
    // The shared limit of 6 would allow file 5 here as well, but difficulty 1 has only four files,
    // so the draw must also respect what each folder holds.
    EXPECT_EQ(Drawn(container, 1), (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST_F(LevelCatalogueTest, AGapInAFolderIsLoggedAndCostsOnlyTheMissingFile) {
    // The file goes before the container is built, because the folders are examined when the
    // container starts.
    assets.RemoveFile(playtest::LevelFolder(0) + "/3");
    // The capture has to begin before MakeContainer, since the gap is reported during that call.
    LogCapture log;
    auto& container = MakeContainer(true);
    // The numbers run up to 5 and one is missing, so 4 files remain. The highest number still sets
    // the range; counting files alone would lose file 5.
    EXPECT_TRUE(log.Contains("Levels/Beginner (difficulty 0) misses 1 file (3); its 4 files are drawn from"));
    EXPECT_EQ(log.Count("misses"), 1u) << "difficulty 1 has no gap";
    EXPECT_EQ(Drawn(container, 0), (std::set<std::string>{"1", "2", "4", "5"}));
    EXPECT_EQ(Drawn(container, 1), (std::set<std::string>{"1", "2", "3", "4"}));
}

// A solution whose every column holds one value: its clues contradict each other.
std::string ColumnsOfOneValueLine() {
    // After the header come 81 cells whose value is the column index, so row 0 reads t0,1,2 up to
    // 8 and row 1 reads 0,t1,2 up to 8. Every row is complete, while each column repeats one value
    // nine times.
    std::string line = "7,3,3";
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) line += std::string(",") + (r == c ? "t" : "") + std::to_string(c);
    return line;
}

// One way a level file can be bad. The name becomes part of the gtest name, so it may hold only
// letters, digits and underscores; logged is a part of the expected message, not the whole line.
struct BadLevelFile {
    const char* name;
    std::string line;
    const char* logged;
};

class LevelCatalogueBadFile : public LevelCatalogueTest, public testing::WithParamInterface<BadLevelFile> {};

TEST_P(LevelCatalogueBadFile, IsLoggedAndAnotherLevelOfTheDifficultyIsDrawn) {
    const auto& bad = GetParam();
    // File 3 keeps the good line from SetUp. The bad files still exist, so the folder has no gap
    // and they stay in the draw until they are tried.
    for (int n : {1, 2, 4, 5}) assets.WriteFile(playtest::LevelFolder(0) + "/" + std::to_string(n), bad.line);
    auto& container = MakeContainer(true);
    LogCapture log;
    // One file in five is good, so if the draw is even, the chance that 20 games in a row never
    // touch a bad file is tiny. At least one message is therefore expected below.
    for (int game = 0; game < 20; ++game) {
        ASSERT_TRUE(container.RegisterNewLevelData(0)) << bad.name;
        EXPECT_EQ(container.levelsAssetAllMode[0].value->pathIdEditor, "3") << "the one good file";
        EXPECT_TRUE(holder->Current().HasGame());
    }
    EXPECT_TRUE(log.Contains(bad.logged)) << bad.name;
    // Four files are bad, so at most four messages may appear over all 20 games. A container that
    // forgot its failures would usually log more.
    EXPECT_LE(log.Count(bad.logged), 4u) << "a bad file is drawn once, then never again";
}

// The two messages separate two stages: a line that does not become a game at all, and one that
// does but whose solution breaks the rules of the board.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelCatalogueBadFile,
    testing::Values(BadLevelFile{"unreadable", "1,3,3,t1,2", "cannot be played; another level is drawn"},
                    BadLevelFile{"contradicting_clues", ColumnsOfOneValueLine(),
                                 "has no valid solution; another level is drawn"},
                    // The level-line reader refuses a raw value past the side, so the file never becomes a game.
                    BadLevelFile{"value_off_the_board", playtest::LevelLine([](int, int) { return false; }, 9),
                                 "cannot be played; another level is drawn"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LevelCatalogueTest, ANewLevelBecomesTheCurrentRecordWithItsDifficulty) {
    auto& container = MakeContainer(true);
    // Notes mode is switched on first, so that finding it off afterwards proves the new level
    // reset it.
    notes->SetValue(true);
    auto before = holder->GetValue();
    ASSERT_TRUE(container.RegisterNewLevelData(1));
    EXPECT_NE(holder->GetValue(), before);
    EXPECT_TRUE(holder->Current().HasGame());
    EXPECT_EQ(holder->Current().difficultIndex, 1);
    EXPECT_FALSE(notes->GetValue()) << "a new puzzle starts with notes mode off";
}

TEST_F(LevelCatalogueTest, MinusOneKeepsTheRecordAndTheNotesMode) {
    auto& container = MakeContainer(true);
    // A real level is registered first, so that there is a current record which the request for -1
    // could wrongly replace.
    ASSERT_TRUE(container.RegisterNewLevelData(0));
    auto current = holder->GetValue();
    // This has to come after the first registration, because a new level switches notes mode off.
    notes->SetValue(true);
    // The request for -1 reports success although no file is drawn: the current record simply goes
    // on.
    EXPECT_TRUE(container.RegisterNewLevelData(-1));
    EXPECT_EQ(holder->GetValue(), current);
    EXPECT_TRUE(notes->GetValue());
}

struct UnplayableRequest {
    const char* name;
    int difficulty;
    const char* brokenLine;  // written over every file of difficulty 0
    bool removeFileOne;      // and the draw can give only file 1
    const char* logged;
};

class LevelCatalogueUnplayable : public LevelCatalogueTest,
                                 public testing::WithParamInterface<UnplayableRequest> {};

TEST_P(LevelCatalogueUnplayable, IsLoggedAndKeepsTheCurrentGame) {
    auto& container = MakeContainer(false);
    // Limit 5 allows files 1 to 4, exactly the files of difficulty 1, so the registration that
    // follows cannot draw a missing file.
    limit->SetValue(5);
    ASSERT_TRUE(container.RegisterNewLevelData(1));
    auto current = holder->GetValue();
    const auto& param = GetParam();
    // The files can still be replaced at this point because only difficulty 1 has been drawn. A
    // file of difficulty 0 that was already read would be served from the cache instead.
    if (param.brokenLine)
        for (int n = 1; n <= 5; ++n)
            assets.WriteFile(playtest::LevelFolder(0) + "/" + std::to_string(n), param.brokenLine);
    if (param.removeFileOne) {
        assets.RemoveFile(playtest::LevelFolder(0) + "/1");
        // Below 2 there is only file 1, which was just removed, so the draw has nothing else to
        // fall back on.
        limit->SetValue(2);
    }
    LogCapture log;
    EXPECT_FALSE(container.RegisterNewLevelData(param.difficulty));
    // A failed request must leave the running game alone: the holder still has the record of
    // difficulty 1.
    EXPECT_EQ(holder->GetValue(), current);
    EXPECT_TRUE(log.Contains(param.logged)) << param.name;
}

// In malformed_line every file of difficulty 0 is broken, so trying another level cannot help and
// the request ends in false. The bad-file test above keeps one good file and expects success.
INSTANTIATE_TEST_SUITE_P(
    Requests, LevelCatalogueUnplayable,
    testing::Values(UnplayableRequest{"unknown_difficulty", 7, nullptr, false,
                                      "No level source for difficulty 7"},
                    UnplayableRequest{"missing_file", 0, nullptr, true, "1 Text Asset Not Found "},
                    UnplayableRequest{"malformed_line", 0, "1,3,3,t1,2", false, "cannot be played"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LevelCatalogueTest, EachFileIsReadOnceAndAMissingOneLoggedOnce) {
    auto* source = SearchDataFromResourcesFolder::Get<GetTextAssetsFromResource>(SourcePath(0));
    const auto first = source->Request("2");
    ASSERT_TRUE(first);
    // The file changes after the first read, so getting the same result again shows that the disk
    // was not asked a second time.
    assets.WriteFile(playtest::LevelFolder(0) + "/2", "changed on disk");
    EXPECT_EQ(source->Request("2"), first) << "served from the cache";

    LogCapture log;
    EXPECT_FALSE(source->Request("99"));
    EXPECT_FALSE(source->Request("99"));
    // Both requests fail, but the miss is remembered like a hit, so the message appears once.
    EXPECT_EQ(log.Count("99 Text Asset Not Found "), 1u);

    // Waking the source empties its cache, which is why the changed text is seen only from here
    // on.
    source->AwakeScreen();
    EXPECT_EQ(source->Request("2")->text, "changed on disk") << "the cache starts again";
}

TEST_F(LevelCatalogueTest, ClassicDifficultiesInOrderWithTheirChannelAndName) {
    // The lifecycle runner wakes the word table in the game.
    SearchDataFromResourcesFolder::Get<ExtendedSharedAsset>(ResourcesPathGame::LOCALIZED_WORDS)
        ->AwakeScreen();
    auto* list = SearchDataFromResourcesFolder::Get<ClassicModeDifficultDataContainerSO>(
        "SharedAsset/variables/Game_Modes/var_classic_mode_difficult_data_container");
    ASSERT_TRUE(list);
    const auto& items = list->GetItems();
    ASSERT_EQ(items.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The list hands out its items as std::any. A cast to any other type than the stored one
        // throws, so an entry of the wrong kind fails the test here.
        auto* entry = std::any_cast<ClassicModeDiffcultData*>(items[i]);
        EXPECT_EQ(entry, list->Search(i));
        EXPECT_EQ(entry->diffcultIndex, i);
        EXPECT_NE(entry->evtPlaySudokuGame, nullptr);
        EXPECT_FALSE(entry->LocalizedName().empty()) << i;
    }
    EXPECT_EQ(list->Search(0)->LocalizedName(), "Beginner");
    // Valid indices are 0 to 5, so 6 is the first one past the end. Out-of-range searches on both
    // sides give null instead of another entry.
    EXPECT_EQ(list->Search(6), nullptr);
    EXPECT_EQ(list->Search(-1), nullptr);
}

// The files the game ships: every one gives a game, and the draw reaches them all.
TEST(ShippedLevels, EveryDifficultyShipsPlayableLevels) {
    engine::Resources shipped(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets");
    // The assets in the source tree take the place of the temporary files the other tests write.
    // They have to be set before the shared assets are registered and the scene is built, as both
    // look things up through them.
    engine::Services::SetAssets(&shipped);
    PlaySharedAssets::Register(SharedAssetFactory::Instance());
    {
        engine::Scene scene;
        PlaySystems systems = PlaySceneBuilder::Build(scene.Root());
        const int shippedCount = systems.levels->CountShippedLevels();
        EXPECT_GE(shippedCount, 1);
        // The limit is exclusive here too, so it is one more than the number of the last level.
        EXPECT_EQ(systems.levels->levelsLimited->GetValue(), shippedCount + 1);
        for (const auto& group : systems.levels->levelsAssetAllMode) {
            ASSERT_NE(group.value, nullptr);
            // One count is applied to every difficulty, so each folder must hold all the numbers
            // from 1 to shippedCount without a gap.
            for (int n = 1; n <= shippedCount; ++n) {
                auto file = group.value->Request(std::to_string(n));
                ASSERT_TRUE(file) << group.value->pathBefore << "/" << n;
                EXPECT_TRUE(SudokuLevelData(file->text).HasGame()) << group.value->pathBefore << "/" << n;
            }
        }
    }  // the scene goes before the assets it looked up
    // The asset library is shared by the whole process. Its assets are released, and the service
    // pointer is cleared, before the local variable shipped goes out of scope; otherwise later
    // tests would be left with a dangling pointer.
    SharedAssetLibrary::Instance().ReleaseAll();
    engine::Services::SetAssets(nullptr);
}

}  // namespace
