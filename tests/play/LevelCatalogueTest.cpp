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

constexpr const char* LEVELS_LIMITED = "SharedAsset/variables/level_data/var_int_levels_limited";
std::string SourcePath(int difficulty) {
    return "SharedAsset/variables/level_data/var_text_assets_levels_difficulty_" + std::to_string(difficulty);
}

class LevelCatalogueTest : public testing::Test {
protected:
    // Two difficulties; difficulty 1 ships fewer files than difficulty 0.
    void SetUp() override {
        for (int n = 1; n <= 5; ++n)
            assets.WriteFile(playtest::LevelFolder(0) + "/" + std::to_string(n),
                             playtest::DiagonalCluesLine());
        for (int n = 1; n <= 4; ++n)
            assets.WriteFile(playtest::LevelFolder(1) + "/" + std::to_string(n),
                             playtest::DiagonalCluesLine());
        holder = SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
        notes = SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::NOTE_CELL_ENABLED);
        limit = SearchDataFromResourcesFolder::Get<IntVariableSO>(LEVELS_LIMITED);
        ASSERT_TRUE(holder && notes && limit);
    }

    SudokuLevelsContainer& MakeContainer(bool followShipped) {
        auto& object = scene.CreateObject("levels");
        object.SetActive(false);
        auto& container = object.AddComponent<SudokuLevelsContainer>();
        container.followShippedLevels = followShipped;
        container.levelsLimited = limit;
        for (int d : {0, 1})
            container.levelsAssetAllMode.push_back(
                {SearchDataFromResourcesFolder::Get<GetTextAssetsFromResource>(SourcePath(d))});
        object.SetActive(true);
        return container;
    }

    playtest::PlayAssets assets;
    engine::Scene scene;
    SudokuLevelDataSO* holder = nullptr;
    BoolVariable* notes = nullptr;
    IntVariableSO* limit = nullptr;
};

TEST_F(LevelCatalogueTest, DrawsOnlyFilesBelowTheLimit) {
    auto& container = MakeContainer(false);
    limit->SetValue(4);
    auto* source = container.levelsAssetAllMode[0].value;
    std::set<std::string> asked;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(container.GetLevelAssetRandomFromResource(0));
        asked.insert(source->pathIdEditor);
    }
    EXPECT_EQ(asked, (std::set<std::string>{"1", "2", "3"}));
}

TEST_F(LevelCatalogueTest, TheLimitFollowsTheDifficultyWithFewestFiles) {
    MakeContainer(true);
    EXPECT_EQ(limit->GetValue(), 5) << "difficulty 1 ships files 1 to 4";
}

TEST_F(LevelCatalogueTest, ANewLevelBecomesTheCurrentRecordWithItsDifficulty) {
    auto& container = MakeContainer(true);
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
    ASSERT_TRUE(container.RegisterNewLevelData(0));
    auto current = holder->GetValue();
    notes->SetValue(true);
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
    limit->SetValue(5);
    ASSERT_TRUE(container.RegisterNewLevelData(1));
    auto current = holder->GetValue();
    const auto& param = GetParam();
    if (param.brokenLine)
        for (int n = 1; n <= 5; ++n)
            assets.WriteFile(playtest::LevelFolder(0) + "/" + std::to_string(n), param.brokenLine);
    if (param.removeFileOne) {
        assets.RemoveFile(playtest::LevelFolder(0) + "/1");
        limit->SetValue(2);
    }
    LogCapture log;
    EXPECT_FALSE(container.RegisterNewLevelData(param.difficulty));
    EXPECT_EQ(holder->GetValue(), current);
    EXPECT_TRUE(log.Contains(param.logged)) << param.name;
}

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
    assets.WriteFile(playtest::LevelFolder(0) + "/2", "changed on disk");
    EXPECT_EQ(source->Request("2"), first) << "served from the cache";

    LogCapture log;
    EXPECT_FALSE(source->Request("99"));
    EXPECT_FALSE(source->Request("99"));
    EXPECT_EQ(log.Count("99 Text Asset Not Found "), 1u);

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
        auto* entry = std::any_cast<ClassicModeDiffcultData*>(items[i]);
        EXPECT_EQ(entry, list->Search(i));
        EXPECT_EQ(entry->diffcultIndex, i);
        EXPECT_NE(entry->evtPlaySudokuGame, nullptr);
        EXPECT_FALSE(entry->LocalizedName().empty()) << i;
    }
    EXPECT_EQ(list->Search(0)->LocalizedName(), "Beginner");
    EXPECT_EQ(list->Search(6), nullptr);
    EXPECT_EQ(list->Search(-1), nullptr);
}

// The files the game ships: every one gives a game, and the draw reaches them all.
TEST(ShippedLevels, EveryDifficultyShipsPlayableLevels) {
    engine::Resources shipped(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets");
    engine::Services::SetAssets(&shipped);
    PlaySharedAssets::Register(SharedAssetFactory::Instance());
    {
        engine::Scene scene;
        PlaySystems systems = PlaySceneBuilder::Build(scene.Root());
        const int shippedCount = systems.levels->CountShippedLevels();
        EXPECT_GE(shippedCount, 1);
        EXPECT_EQ(systems.levels->levelsLimited->GetValue(), shippedCount + 1);
        for (const auto& group : systems.levels->levelsAssetAllMode) {
            ASSERT_NE(group.value, nullptr);
            for (int n = 1; n <= shippedCount; ++n) {
                auto file = group.value->Request(std::to_string(n));
                ASSERT_TRUE(file) << group.value->pathBefore << "/" << n;
                EXPECT_TRUE(SudokuLevelData(file->text).HasGame()) << group.value->pathBefore << "/" << n;
            }
        }
    }  // the scene goes before the assets it looked up
    SharedAssetLibrary::Instance().ReleaseAll();
    engine::Services::SetAssets(nullptr);
}

}  // namespace
