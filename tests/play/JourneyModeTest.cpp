// The journey mode on the play systems as the scene builds them: one game
// per level, the road's current level after wins, losses and replays, and
// the bonus of a won bonus level handed out once.
#include <gtest/gtest.h>

#include <vector>

#include "PlayAssets.h"
#include "PlayTestSupport.h"
#include "engine/core/Scene.h"
#include "play/GameModeFactory.h"
#include "play/JourneyGameMode.h"
#include "play/PlaySceneBuilder.h"
#include "play/SudokuGameResult.h"
#include "progression/ProgressionSharedAssets.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoxedValues.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SaveDataQuitGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"

namespace {

using playtest::LogCapture;

// Plays levels through the mode's own events and keeps the rewards paid. Levels count from 1,
// while the stored current index is the number of levels won, so index 6 means that level 7 is
// next.
class JourneyModeTest : public testing::Test {
protected:
    void SetUp() override {
        // Every difficulty has files: the catalogue draws from as many as the smallest folder holds.
        for (int d = 0; d < PlaySceneBuilder::DIFFICULTY_COUNT; ++d)
            for (int n = 1; n <= 3; ++n)
                assets.WriteFile(playtest::LevelFolder(d) + "/" + std::to_string(n), playtest::DiagonalCluesLine());
        ProgressionSharedAssets::Register(SharedAssetFactory::Instance());  // the bonus list's type
        scene.CreateObject("SaveDataQuitGame").AddComponent<SaveDataQuitGame>();
        systems = PlaySceneBuilder::Build(scene.Root());
        journey = static_cast<JourneyGameMode*>(systems.Mode(GameModeName::Journey));
        // Replaces the payout with a recorder: each entry in `claims` is one payment with all its
        // lines, so its size shows how often a reward was handed out.
        journey->resourcesObtainRewards = [this](const std::vector<ResourceData>& lines, engine::Vec2) {
            claims.push_back(lines);
        };
        holder = SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
        RunSeconds(0.1f);
    }
    ~JourneyModeTest() override { SaveDataQuitGame::SaveData().Clear(); }

    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) scene.Tick(0.02f);
    }
    // Sends the request with the level in its payload, then ticks long enough for the game to
    // load. The road's current index is not touched, so a test sets it separately.
    void Play(int level) {
        journey->evtPlayGame->Raise(JourneyGameMode::PayloadWithoutMap(journey->road, level).ToAny());
        RunSeconds(0.6f);
    }
    // Writes the right digit into all 81 cells of the record, clues included, and then passes the
    // outcome of the completion check to the result handler itself.
    void Win() {
        SudokuLevelData& record = holder->Current();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) record.PlaceNumberToCellOutput(r, c, record.GetCorrectNumber(r, c));
        systems.gameResult->OnCheckLevelCompleted(BoxedValues{std::any(), record.CheckLevelCompleted()});
    }
    void Lose() { systems.gameModeFactory->OnFinishGame(false); }
    void Replay() {
        systems.gameModeFactory->OnReplayGame();
        RunSeconds(0.6f);
    }
    // Back on the map: the box opens, then the reward is handed out.
    void ReturnToMap() {
        journey->OnObtainRewardsLevelBonus();
        // The reward comes only after the box has opened; without these ticks a test would look at
        // `claims` too early.
        RunSeconds(1.0f);
    }
    int Current() const { return journey->lastLevelJourney->GetValue(); }
    void SetCurrent(int index) const { journey->lastLevelJourney->Save(index); }
    static std::string Stored(int level) {
        return SaveAndLoadData::GetString("Journey_" + std::to_string(level), "<none>");
    }

    playtest::PlayAssets assets;
    engine::Scene scene;
    PlaySystems systems;
    JourneyGameMode* journey = nullptr;
    SudokuLevelDataSO* holder = nullptr;
    std::vector<std::vector<ResourceData>> claims;
};

TEST_F(JourneyModeTest, ALevelIsPlayedAtTheJourneyDifficultyWithFiveMistakesUnderItsOwnKey) {
    SetCurrent(6);
    Play(7);
    ASSERT_TRUE(holder->Current().HasGame());
    EXPECT_EQ(systems.gameModeFactory->currentGameMode, journey);
    EXPECT_EQ(holder->Current().difficultIndex, 3);
    EXPECT_EQ(holder->Current().totalMistakes, 5);
    EXPECT_EQ(journey->KeyStatistics(), "Journey_Normal_3");
    EXPECT_EQ(systems.gameModeFactory->gameModeInfo, "Journey 7");
    EXPECT_EQ(systems.gameModeFactory->HomeScreenId(), "journey");
    // Pausing makes the mode store the running game, so the saved text can be compared with the
    // record in memory.
    scene.SetPaused(true);
    EXPECT_EQ(Stored(7), holder->Current().ToJson());
}

TEST_F(JourneyModeTest, EachLevelResumesItsOwnGame) {
    Play(7);
    // A note off the diagonal marks this game as level 7's. The levels' files hold the same clues,
    // so without a mark a mix-up between two games could go unseen.
    holder->Current().FillNumberToCellNote(3, 4, 7);
    const std::string levelSeven = holder->Current().ToJson();
    systems.gameModeFactory->OnReset();  // the player leaves the game for the map
    Play(8);
    EXPECT_TRUE(holder->Current().SearchCellData(3, 4).notesNumber.empty()) << "level 8 starts its own game";
    systems.gameModeFactory->OnReset();
    Play(7);
    EXPECT_EQ(holder->Current().ToJson(), levelSeven);
    EXPECT_NE(Stored(8), "") << "level 8 keeps its game too";
}

TEST_F(JourneyModeTest, AnUnreadableRecordStartsThatLevelAfreshAndKeepsTheOthers) {
    Play(6);
    systems.gameModeFactory->OnReset();
    const std::string levelSix = Stored(6);
    // The text breaks off inside the cell list, so it cannot be parsed as JSON.
    SaveAndLoadData::SaveString("Journey_5", "{\"gridSize\": 9, \"cellsData\": [");
    LogCapture log;
    Play(5);
    EXPECT_TRUE(log.Contains("The stored game of level 5 cannot be read"));
    EXPECT_TRUE(holder->Current().HasGame()) << "a new game of level 5";
    // The damage must stay with its own key: the text of level 6 is compared with the copy taken
    // before level 5 was opened.
    EXPECT_EQ(Stored(6), levelSix);
    scene.SetPaused(true);
    EXPECT_EQ(Stored(5), holder->Current().ToJson()) << "the new game replaces the damaged text";
}

// A win leaves the larger of the current index and the level played: 4 and level 5 give 5, while 5
// and level 3 stay at 5. Each case sets its own index first, so none depends on the one before it.
TEST_F(JourneyModeTest, AWinMovesTheRoadOnToTheLevelWonButNeverBack) {
    struct Case {
        int current;
        int level;
        bool won;
        int expected;
    };
    const Case cases[] = {
        {0, 1, true, 1},     // the first level
        {4, 5, true, 5},     // the current level
        {5, 3, true, 5},     // a done level played again
        {60, 61, true, 61},  // the end of the road
        {2, 3, false, 2},    // a loss leaves it
    };
    for (const Case& c : cases) {
        SetCurrent(c.current);
        Play(c.level);
        if (c.won)
            Win();
        else
            Lose();
        EXPECT_EQ(Current(), c.expected) << "current " << c.current << ", level " << c.level;
        EXPECT_EQ(Stored(c.level), "") << "a finished level cannot be resumed";
    }
}

// The first win already moved the index to 4. A win that simply added one would make it 5 on the
// replay and pass over level 5 unplayed.
TEST_F(JourneyModeTest, AReplayedWinDoesNotSkipALevel) {
    SetCurrent(3);
    Play(4);
    Win();
    ASSERT_EQ(Current(), 4);
    Replay();
    Win();
    EXPECT_EQ(Current(), 4);
}

TEST_F(JourneyModeTest, AWonBonusLevelHandsOutItsRewardOnceBackOnTheMap) {
    SetCurrent(2);
    Play(3);
    Win();
    EXPECT_TRUE(claims.empty()) << "only the return to the map opens the box";
    journey->OnObtainRewardsLevelBonus();
    // A second return while the box opens, also as the map's search for boxes left closed.
    journey->OweBonusOf(journey->FirstUnpaidBonusLevel());
    ReturnToMap();
    ReturnToMap();
    ASSERT_EQ(claims.size(), 1u);
    ASSERT_EQ(claims[0].size(), 2u);
    EXPECT_EQ(claims[0][0].resourceId, ResourceId::Hint);
    // Bonus flags count from 0, so level 3 has flag 2.
    EXPECT_TRUE(JourneyRoad::IsBonusObtained(2));

    Replay();
    Win();
    ReturnToMap();
    EXPECT_EQ(claims.size(), 1u) << "the bonus flag is set: a replayed win pays nothing more";
}

TEST_F(JourneyModeTest, OnlyAWonBonusLevelHandsOutAReward) {
    SetCurrent(5);
    Play(6);
    Lose();
    ReturnToMap();
    // The second half checks the other condition alone: level 4 is won but carries no bonus, where
    // level 6 carried one but was lost.
    SetCurrent(3);
    Play(4);  // not a bonus level
    Win();
    ReturnToMap();
    EXPECT_TRUE(claims.empty());
    EXPECT_FALSE(JourneyRoad::IsBonusObtained(5));
}

// The win leaves a reward owed that is paid only on the map. Neither the lost replay nor the new
// game after it may drop that debt, pay it twice or move the road back from 3.
TEST_F(JourneyModeTest, ALostReplayKeepsTheRewardOfTheWinAlsoThroughANewGameOfTheLevel) {
    SetCurrent(2);
    Play(3);
    Win();
    Replay();
    Lose();
    ASSERT_TRUE(journey->PlayNewGameAfterLoss()) << "the game-over popup's New Game plays level 3 again";
    RunSeconds(0.6f);
    EXPECT_EQ(journey->levelIndex, 3);
    EXPECT_TRUE(journey->IsPlaying());
    Lose();
    ReturnToMap();
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(Current(), 3);
}

TEST_F(JourneyModeTest, ABoxLeftClosedByAKilledAppIsOwedOnceTheMapShowsAgain) {
    SetCurrent(7);  // levels 3 and 6 won; 3 paid, 6 not
    // Flag 2 marks level 3 as paid, so of the levels won up to 7 only the bonus of level 6 is
    // still open.
    JourneyRoad::MarkBonusObtained(2);
    EXPECT_EQ(journey->FirstUnpaidBonusLevel(), 6);
    journey->OweBonusOf(journey->FirstUnpaidBonusLevel());
    ReturnToMap();
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_TRUE(JourneyRoad::IsBonusObtained(5));
    // 0 means that no bonus is open; it cannot be mistaken for a level, since those start at 1.
    EXPECT_EQ(journey->FirstUnpaidBonusLevel(), 0);
    // With the index at 7, level 9 lies ahead, so the request must be ignored and no second
    // payment follows.
    journey->OweBonusOf(9);  // not won yet
    ReturnToMap();
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(JourneyModeTest, TheScriptRequestPlaysTheCurrentLevelUntilTheRoadEnds) {
    SetCurrent(4);
    ASSERT_TRUE(JourneyGameMode::Request(0));
    RunSeconds(0.6f);
    // An index of 4 leads to level 5, the first one not yet won.
    EXPECT_EQ(journey->levelIndex, 5);
    systems.gameModeFactory->OnReset();
    SetCurrent(61);
    EXPECT_FALSE(JourneyGameMode::Request(0)) << "every level is done";
}

// 61 is a valid index, meaning that every level is won, so it passes without a message. Only
// values that have to be moved are logged: -3 becomes 0 and 99 becomes 61.
TEST(JourneyRoad, AStoredIndexOutsideTheRoadIsReadAsItsNearestEnd) {
    const JourneyRoad road;
    struct Case {
        int stored;
        int read;
        bool logged;
    };
    for (const Case& c : {Case{-3, 0, true}, Case{0, 0, false}, Case{17, 17, false}, Case{61, 61, false},
                          Case{99, 61, true}}) {
        // A fresh capture for each case keeps an earlier case's message from counting for a later
        // one.
        LogCapture log;
        EXPECT_EQ(road.ClampCurrentIndex(c.stored), c.read) << c.stored;
        EXPECT_EQ(log.Contains("is outside the road"), c.logged) << c.stored;
    }
}

}  // namespace
