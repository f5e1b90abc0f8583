// Counting, storing and reading back the player's statistics.
#include <gtest/gtest.h>

#include "StatisticsTestSupport.h"
#include "engine/core/Scene.h"
#include "play/GameModeFactory.h"
#include "play/NormalGameMode.h"
#include "play/PlaySceneBuilder.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveDataQuitGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "statistics/StatisticsContainer.h"
#include "statistics/StatisticsPaths.h"
#include "statistics/StatisticsSceneBuilder.h"
#include "util/JsonArray.h"

namespace {

using namespace std::chrono_literals;
using statisticstest::StatisticsFixture;
using Name = StatisticsName;

// Plays whole games into a statistics container and compares its records with figures worked out
// by hand. Build has to come first because it sets the container that Play feeds, and
// SelectCurrent chooses the record that Play counts into. Results are read from the container in
// memory and, through Stored, from the preference store, which is what carries over to the next
// scene. After a restart Build must run again. The last test leaves Play out and lets the
// play-mode core report its own game.
class Statistics : public StatisticsFixture {
protected:
    StatisticsContainer& Build() {
        scene->CreateObject("save_on_pause").AddComponent<SaveDataQuitGame>();
        container = StatisticsSceneBuilder::Build(scene->Root(), nullptr).container;
        return *container;
    }
    // Reports one game in the order start, outcome, played time. A loss sends no best time, so its
    // seconds count only as played time; a win with mistakes leaves out just the no-mistakes
    // count.
    void Play(bool win, float seconds, int mistakes = 0) {
        container->UpdateStatistics(Name::GamesStarted, 1, false);
        if (win) {
            container->UpdateStatistics(Name::BestTime, seconds, false);
            container->UpdateStatistics(Name::GamesWon, 1, false);
            if (mistakes == 0) container->UpdateStatistics(Name::WinsWithNoMistakes, 1, false);
        } else {
            container->UpdateStatistics(Name::GamesLose, 1, false);
        }
        container->UpdateStatistics(Name::PlayedTime, seconds, false);
    }
    // Parses the stored text anew, so it shows what has been written and not what the container
    // holds in memory.
    std::vector<StatisticsData> Stored() {
        return JsonArray::FromJson<StatisticsData>(store.GetString("statistics_data", ""));
    }
    StatisticsContainer* container = nullptr;
};

TEST_F(Statistics, WinsLossesStreaksTimesAndTheNewBestFlag) {
    Build().SelectCurrent("Normal_Normal_2");
    auto* newBest = SearchDataFromResourcesFolder::Get<BoolVariable>(StatisticsPaths::IS_NEW_BEST_TIME);

    Play(true, 312.4f);
    EXPECT_TRUE(newBest->GetValue());
    // Cleared by hand, so that a later true can only come from a later win.
    newBest->SetValue(false);
    Play(true, 400.0f, 2);
    EXPECT_FALSE(newBest->GetValue()) << "a slower win is no new record";
    Play(false, 100.0f);
    Play(true, 287.6f);

    // Three wins of four starts give 75. The streak reaches 2, the loss ends it and the last win
    // makes it 1. Played time is 312.4 + 400 + 100 + 287.6 = 1100 s, and 1100 / 4 = 275, so the
    // lost game counts in the average too.
    const StatisticsData s = container->GetValue();
    EXPECT_EQ(s.statisticsName, "Normal_Normal_2");
    EXPECT_EQ(s.gamesStarted, 4);
    EXPECT_EQ(s.gamesWon, 3);
    EXPECT_EQ(s.gamesLose, 1);
    EXPECT_EQ(s.winRate, 75);
    EXPECT_EQ(s.winsWithNoMistakes, 2);
    EXPECT_EQ(s.currentWinStreak, 1);
    EXPECT_EQ(s.bestWinsStreak, 2);
    EXPECT_FLOAT_EQ(s.bestTime, 287.6f);
    EXPECT_FLOAT_EQ(s.playedTime, 1100.0f);
    EXPECT_FLOAT_EQ(s.avgTime, 275.0f);
    EXPECT_TRUE(newBest->GetValue());
}

TEST_F(Statistics, WinRateRoundsHalvesToEven) {
    struct Case {
        int starts, wins, rate;
    };
    // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38: both halves end
    // on the even number. 0 of 0 must give 0 without a division.
    for (const Case c : {Case{3, 1, 33}, Case{3, 2, 67}, Case{8, 1, 12}, Case{8, 3, 38}, Case{0, 0, 0}}) {
        StatisticsData record("k");
        record.gamesStarted = c.starts;
        record.gamesWon = c.wins;
        StatisticsContainer::RecomputeWinRate(record);
        EXPECT_EQ(record.winRate, c.rate) << c.wins << " of " << c.starts;
    }
}

TEST_F(Statistics, RecordsAreStoredAsTheyChangeAndReadBackAfterARestart) {
    Build();
    // The fallback text tells a missing entry from one that was stored empty.
    EXPECT_EQ(store.GetString("statistics_data", "<none>"), "<none>") << "nothing to store on a first start";
    container->SelectCurrent("Normal_Normal_0");
    Play(true, 61.0f);
    container->SelectCurrent("Battle_Normal_3");
    Play(false, 30.0f);

    // Stored already, before any quit: a crash loses no finished game.
    auto stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].statisticsName, "Normal_Normal_0");
    EXPECT_EQ(stored[0].gamesWon, 1);
    EXPECT_EQ(stored[1].gamesLose, 1);
    // Searching backwards from position 0 can match only at the very start, so this fixes the
    // wrapper key and statisticsName as the first field.
    EXPECT_EQ(store.GetString("statistics_data", "")
                  .rfind(R"({"private_ad":[{"statisticsName":"Normal_Normal_0",)", 0),
              0u);

    Restart(1h);
    Build();
    const StatisticsData* classic = container->Find("normal_normal_0");
    ASSERT_NE(classic, nullptr);
    EXPECT_FLOAT_EQ(classic->bestTime, 61.0f);
    EXPECT_EQ(container->Search("BATTLE_normal_3")->gamesLose, 1);
    EXPECT_EQ(container->statisticsDatas.size(), 2u) << "other letter case, same record";
}

TEST_F(Statistics, ABlankKeyNeverMatchesAndIsNotStored) {
    Build();
    // Search still returns a record for a blank key, so the caller gets no null, but that record
    // is not in the container's list.
    StatisticsData* blank = container->Search("   ");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->gamesStarted, 0);
    EXPECT_TRUE(container->statisticsDatas.empty());
    // Two empty keys are equal as text and still must not count as the same record.
    EXPECT_FALSE(StatisticsContainer::SameKey("", ""));
}

TEST_F(Statistics, AnUnreadableStoredTextIsKeptAsideAndCountingStartsAfresh) {
    // Three ways to be unreadable: no JSON at all, a wrapper whose value is not an array, and an
    // array where the wrapper object should be.
    for (const char* bad : {"{not json", R"({"private_ad": 5})", "[1, 2]"}) {
        SCOPED_TRACE(bad);
        EndScene();  // quitting saves: the broken text goes in after
        store.Clear();
        store.SetString("statistics_data", bad);
        store.SetInt("resource_life", 2);
        StartScene();
        Build().SelectCurrent("Normal_Normal_1");
        EXPECT_TRUE(Logged("The stored statistics under \"statistics_data\" cannot be read"));
        EXPECT_EQ(store.GetString("statistics_data_unreadable", ""), bad);
        Play(true, 90.0f);
        // The new game is stored under the usual key, in place of the broken text that was copied
        // aside.
        EXPECT_EQ(Stored().size(), 1u);
        EXPECT_EQ(container->GetValue().gamesWon, 1);
        EXPECT_EQ(store.GetInt("resource_life", 0), 2) << "other data is untouched";
        // Without this, the message of one pass would satisfy the log check of the next.
        lines.clear();
    }
}

TEST_F(Statistics, BrokenRecordsAreDroppedOrRepairedAndTheOthersKept) {
    // Four entries: a bare string, a record with a negative count, a text as a count and a
    // negative best time, a good record, and a repeat of it in other letter case. The first and
    // last are dropped and the second keeps its key with its bad fields reset.
    store.SetString(
        "statistics_data",
        R"({"private_ad":["junk",{"statisticsName":"Daily_Normal_3","gamesStarted":-3,"gamesWon":"x",)"
        R"("bestTime":-1},{"statisticsName":"Normal_Normal_4","gamesStarted":5,"gamesWon":2,"bestTime":99.5},)"
        R"({"statisticsName":"normal_normal_4","gamesStarted":1}]})");
    Build();
    EXPECT_TRUE(Logged("A stored record without a key was dropped"));
    EXPECT_TRUE(Logged("A second record for normal_normal_4 was dropped"));
    ASSERT_EQ(container->statisticsDatas.size(), 2u);
    const StatisticsData* daily = container->Find("Daily_Normal_3");
    EXPECT_EQ(daily->gamesStarted, 0);
    EXPECT_EQ(daily->gamesWon, 0);
    EXPECT_FALSE(daily->HasBestTime());
    // Still 5: the repeat's 1 neither replaces the count nor adds to it.
    EXPECT_EQ(container->Find("Normal_Normal_4")->gamesStarted, 5);
    EXPECT_FLOAT_EQ(container->Find("Normal_Normal_4")->bestTime, 99.5f);
}

// The play-mode core reports to the record of the game it starts.
TEST_F(Statistics, AClassicGameCountsItsStartWinBestTimeAndPlayedTime) {
    Build();
    PlaySystems play = PlaySceneBuilder::Build(scene->Root());
    // Bound before a game is requested, since the container learns of the start through this call.
    play.gameModeFactory->onPlayGameExtended.Bind(
        [this](const std::any& mode) { container->OnPlayGameExtended(mode); });
    loop->RunSeconds(0.1f);
    ASSERT_TRUE(PlaySceneBuilder::RequestGame(GameModeName::Normal, 2));
    // Gives the requested game time to start before its level data is changed.
    loop->RunSeconds(0.6f);
    auto* level =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    // No frames run between this and the finish, so exactly 312.4 is reported as both best and
    // played time.
    level->Current().playedTime = 312.4f;

    play.gameModeFactory->OnFinishGame(true);

    // Nothing here calls SelectCurrent: mode Normal with difficulty 2 led to this key by itself.
    const StatisticsData* s = container->Find("Normal_Normal_2");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gamesStarted, 1);
    EXPECT_EQ(s->gamesWon, 1);
    EXPECT_EQ(s->winsWithNoMistakes, 1);
    EXPECT_FLOAT_EQ(s->bestTime, 312.4f);
    EXPECT_FLOAT_EQ(s->playedTime, 312.4f);
    EXPECT_EQ(Stored().size(), 1u);
}

}  // namespace
