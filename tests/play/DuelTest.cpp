// The duel on the play systems as the scene builds them: the rule of its
// result, the target, both heart rows, the player's scoring, the bot, the
// search, the rewards and the emotion catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PlayAssets.h"
#include "PlayTestSupport.h"
#include "duel/BattleDuelMode.h"
#include "duel/CountMistakesBattleDuelMode.h"
#include "duel/CreateResourcesBattleEnd.h"
#include "duel/DuelResult.h"
#include "duel/DuelPopupPause.h"
#include "duel/DuelScoreBar.h"
#include "duel/DuelTuning.h"
#include "duel/EmotionFactory.h"
#include "duel/MyBehaviour.h"
#include "duel/OpponentBehaviour.h"
#include "duel/OpponentLevelDisplay.h"
#include "duel/OpponentStatsRndSO.h"
#include "duel/SearchOpponent.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "play/GameModeFactory.h"
#include "play/IUpdateStatistics.h"
#include "play/PlaySceneBuilder.h"
#include "puzzle/Move.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SaveDataQuitGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"

namespace {

// One call of DecideDuelResult: both scores, whether the board was completed, and which side has
// no hearts left.
struct ResultCase {
    int mine;
    int theirs;
    bool completed;
    bool playerOut;
    bool opponentOut;
    DuelResult expected;
};

// The rows fix the order of the rules: the player's lost hearts come first, then the bot's, then
// the higher score. A completed board is shown here only as the tie-breaker, turning 2300 to 2300
// from a draw into a win.
TEST(DuelRule, TheResultFollowsScoresHeartsAndTheCompletedBoard) {
    const ResultCase cases[] = {
        {2300, 2300, false, false, false, DuelResult::Draw},  // equal, nobody finished: a draw
        {2300, 2300, true, false, false, DuelResult::Win},    // equal with the board completed
        {500, 3000, false, false, true, DuelResult::Win},     // the bot's last heart, behind
        {4000, 100, false, true, false, DuelResult::Loss},    // out of hearts (a surrender)
        {4000, 100, true, true, true, DuelResult::Loss},      // out of hearts beats everything
        {1200, 1100, false, false, false, DuelResult::Win},   // the clock ends, ahead
        {1100, 1200, false, false, false, DuelResult::Loss},  // the clock ends, behind
    };
    for (const ResultCase& c : cases)
        EXPECT_EQ(DecideDuelResult(c.mine, c.theirs, c.completed, c.playerOut, c.opponentOut), c.expected)
            << c.mine << " to " << c.theirs;
}

// The target is the first argument and the score the second: 2250 of 4500 fills half the bar, and
// 9000 of 4500 is held at 1.
TEST(DuelScoreBar, ATargetOfZeroDividesNothing) {
    EXPECT_EQ(DuelScoreBar::FractionOf(0, 500), 0.0f);
    EXPECT_FLOAT_EQ(DuelScoreBar::FractionOf(4500, 2250), 0.5f);
    EXPECT_EQ(DuelScoreBar::FractionOf(4500, 9000), 1.0f);
}

TEST(DuelRewards, AWinListsExperienceFirstAndADrawHalvesItWithALife) {
    CreateResourcesBattleEnd rewards;
    // Stands in for the experience formula. Any difficulty other than 3 gives 1, so a wrong index
    // shows up as a wrong amount.
    rewards.calculatorExpGained = [](int difficulty, float rate) {
        return difficulty == 3 ? 7 + static_cast<int>(7 * rate) : 1;
    };
    rewards.difficultIndexBattleDuelOutside = 3;
    // A draw of 7 base experience: 3.5 rounds to 4 (halves to even), one life, no hints.
    const auto draw = rewards.DrawGame();
    ASSERT_EQ(draw.size(), 2u);
    EXPECT_EQ(draw[0].resourceId, ResourceId::Exp_Gained);
    EXPECT_EQ(draw[0].amount, 4);
    EXPECT_EQ(draw[1].resourceId, ResourceId::Life);
    EXPECT_EQ(draw[1].amount, 1);

    // Beyond the bonus array: no bonus and no error.
    rewards.increaseRateExpBattleMode = {0.5f};
    engine::Random::Global().Seed(11);
    int withHints = 0;
    int withLives = 0;
    for (int i = 0; i < 400; ++i) {
        const auto won = rewards.WinGame();
        ASSERT_FALSE(won.empty());
        EXPECT_EQ(won.front().resourceId, ResourceId::Exp_Gained);
        // The bonus array has one entry and the difficulty is 3, so the rate is 0 and the base of
        // 7 stays. Had the 0.5 been used, the amount would be 7 + 3 = 10.
        EXPECT_EQ(won.front().amount, 7);
        for (const ResourceData& line : won) {
            if (line.resourceId == ResourceId::Hint) ++withHints;
            if (line.resourceId == ResourceId::Life) ++withLives;
        }
    }
    // For 400 even chances the standard deviation is 10, so a margin of 50 is wide enough for any
    // seed that is likely to be put here.
    EXPECT_NEAR(withHints, 200, 50) << "hints about one win in two";
    EXPECT_NEAR(withLives, 200, 50) << "a life about one win in two";
}

TEST(DuelBot, TheLevelIsNearThePlayersAndNeverBelowOne) {
    OpponentLevelDisplay level;
    level.rndLevelIndex = RandomIntValue{-2, 3};
    std::set<int> seen;
    engine::Random::Global().Seed(5);
    for (int i = 0; i < 200; ++i) seen.insert(level.DrawLevel(1));
    // The upper end of the range is not drawn: offsets -2 to 2 on level 1 give -1 to 3, and
    // whatever falls below 1 is raised to 1. A level of 4 in the set would mean the end had become
    // inclusive.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    OpponentStatsRndSO losses;
    losses.statsBase = 2.0f;
    // Even the mildest end of this range leaves 2 - 5 = -3, so each possible draw has to be cut
    // off at 0.
    losses.statsRangeRnd = RandomIntValue{-10, -5};
    EXPECT_EQ(losses.Draw(), 0.0f) << "a figure is never negative";
}

TEST(DuelEmotions, EachKindHasItsOwnStickerAndAnEmptyKindGivesNothing) {
    EmotionFactory factory;
    factory.emotionDatas = EmotionFactory::DefaultCatalogue();
    factory.emotionDatas.push_back(factory.emotionDatas.front());  // the same emotion twice
    // The double was appended at the end, so index 3 still means the fourth entry of the default
    // catalogue. Reordering that catalogue would make this erase another emotion.
    factory.emotionDatas.erase(factory.emotionDatas.begin() + 3);   // no troll
    factory.RegisterEmotions();
    EXPECT_EQ(factory.Search(EmotionType::Happy).size(), 1u);
    EXPECT_TRUE(factory.Search(EmotionType::Troll).empty());
    const EmotionData sad = factory.Search(EmotionType::Sad).front();
    EXPECT_EQ(sad.emotionSound, "emotion_sad");
    ASSERT_EQ(sad.emotionSpriteSheet.size(), static_cast<std::size_t>(EmotionFactory::FRAMES_PER_STICKER));
    for (const std::string& frame : sad.emotionSpriteSheet)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets" / frame)) << frame;
}

TEST(DuelPace, TheBotGetsSlowerWithTheDifficultyAndTheClockFitsItsBoard) {
    // The boards' empty cells at each difficulty, from the clue targets.
    const int empty[DuelTuning::DIFFICULTY_COUNT] = {41, 49, 53, 55, 57, 59};
    float previous = 0.0f;
    for (int d = 0; d < DuelTuning::DIFFICULTY_COUNT; ++d) {
        const DuelPace& pace = DuelTuning::PaceFor(d);
        // A wrong number costs the bot its time but fills no cell, so the number of tries is the
        // empty cells divided by the share that succeeds. At a mistake rate of 10 percent, 41
        // cells would take about 45.6 tries.
        const float finish = static_cast<float>(empty[d]) * pace.MeanSeconds() / (1.0f - DuelTuning::MISTAKE_RATE / 100.0f);
        EXPECT_GT(finish, previous) << d;
        EXPECT_NEAR(pace.duelSeconds / finish, 1.0f, 0.1f) << "the clock is the bot's mean time, difficulty " << d;
        previous = finish;
    }
    // The addresses are compared, not the values: a difficulty outside the table must give the
    // very entry at its nearer end.
    EXPECT_EQ(&DuelTuning::PaceFor(-3), &DuelTuning::PaceFor(0));
    EXPECT_EQ(&DuelTuning::PaceFor(9), &DuelTuning::PaceFor(5));
}

// Runs whole duels by ticking a scene by hand. The assets are declared before the scene, so they
// exist first and are destroyed last; `duel` and `holder` only point at objects owned elsewhere.
class DuelTest : public testing::Test {
protected:
    void SetUp() override {
        for (int d = 0; d < PlaySceneBuilder::DIFFICULTY_COUNT; ++d)
            for (int n = 1; n <= 2; ++n)
                assets.WriteFile(playtest::LevelFolder(d) + "/" + std::to_string(n), playtest::DiagonalCluesLine());
        scene.CreateObject("SaveDataQuitGame").AddComponent<SaveDataQuitGame>();
        systems = PlaySceneBuilder::Build(scene.Root());
        // The cast is unchecked, so the Battle entry has to be a BattleDuelMode.
        duel = static_cast<BattleDuelMode*>(systems.Mode(GameModeName::Battle));
        holder = SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
        // Every result is kept, not just the last, so comparing with a list of one also proves
        // that a duel ended only once.
        duel->onDuelFinished.Bind([this](DuelResult result) { results.push_back(result); });
        RunSeconds(0.2f);
    }
    // The quit-game data is reached through a static call and outlives the fixture; without the
    // clearing, one test's game could show up in the next.
    ~DuelTest() override { SaveDataQuitGame::SaveData().Clear(); }

    void RunSeconds(float seconds) {
        // The time is summed in floats, so the loop may run a tick more or less than expected.
        // Tests that wait for a moment therefore add a little extra.
        for (float t = 0; t < seconds; t += 0.02f) scene.Tick(0.02f);
    }
    // A duel at difficulty 1 straight from the search's end.
    void StartDuel() {
        ASSERT_TRUE(BattleDuelMode::Request(1));
        // The search's length is random, so the wait covers its longest case plus the time the
        // found opponent is shown.
        RunSeconds(DuelTuning::SEARCH_MAX_SECONDS + DuelTuning::FOUND_SECONDS + 0.2f);
        ASSERT_TRUE(duel->IsPlaying());
    }
    SudokuLevelData& Record() { return holder->Current(); }
    // The first empty cell of the diagonal board.
    void Place(int row, int col, int digit) {
        // Only the record is changed by this; no points are counted until a test calls ScoreCell
        // itself.
        Record().Apply(Move::Place(row, col, digit));
    }

    playtest::PlayAssets assets;
    engine::Scene scene;
    PlaySystems systems;
    BattleDuelMode* duel = nullptr;
    SudokuLevelDataSO* holder = nullptr;
    std::vector<DuelResult> results;
};

TEST_F(DuelTest, TheTargetIsKnownBeforeTheBoardLoadsAndFitsThisBoard) {
    int targetAtLoad = -1;
    // Bound before the duel starts, and the target is read inside the callback, because reading it
    // afterwards could not tell whether it was set in time. If the event never came, -1 would
    // remain.
    duel->onLoadContentModeImmediatelyExtended.Bind([&](const std::any&) { targetAtLoad = duel->scoresRequestWinGame; });
    StartDuel();
    // Nine clues leave 81 - 9 = 72 cells at 100 points each, and both sides race to that same
    // total.
    EXPECT_EQ(targetAtLoad, 72 * 100) << "72 empty cells on the diagonal board";
    EXPECT_EQ(duel->opponent->Target(), 7200);
    EXPECT_EQ(duel->myBehaviour->Target(), 7200);
    EXPECT_EQ(Record().totalMistakes, DuelTuning::HEARTS);
}

TEST_F(DuelTest, OnlyACellThatNowHoldsItsSolutionScoresAndOnlyOnce) {
    StartDuel();
    MyBehaviour& me = *duel->myBehaviour;
    const int right = Record().GetCorrectNumber(0, 1);
    EXPECT_FALSE(me.ScoreCell(0, 1)) << "an empty cell scores nothing";
    // Gives a digit from 1 to 9 that is sure to differ from the right one: 4 becomes 5, and 9
    // becomes 1.
    Place(0, 1, right % 9 + 1);
    EXPECT_FALSE(me.ScoreCell(0, 1)) << "a wrong digit scores nothing";
    Record().Apply(Move::Erase(0, 1));
    Place(0, 1, right);
    EXPECT_TRUE(me.ScoreCell(0, 1));
    EXPECT_EQ(me.GetValue(), 100);
    Record().Apply(Move::Undo());
    EXPECT_FALSE(me.ScoreCell(0, 1)) << "the undo emptied it";
    // Scoring remembers the cell, not its present content; otherwise undoing and placing again
    // would earn 100 points each time.
    Place(0, 1, right);
    EXPECT_FALSE(me.ScoreCell(0, 1)) << "put back after an undo: already counted";
    EXPECT_FALSE(me.ScoreCell(0, 0)) << "a clue is no placement";
    EXPECT_EQ(me.GetValue(), 100);
}

TEST_F(DuelTest, LostHeartsAreMistakesOfTheRecordAndAFourthChangesNothing) {
    StartDuel();
    CountMistakesBattleDuelMode& hearts = *duel->myHearts;
    hearts.WrongNumber();
    EXPECT_EQ(Record().currentMistakes, 1);
    EXPECT_EQ(hearts.HeartsLeft(), 2);
    // Surrender uses up the two hearts still left, so the record goes from 1 mistake to 3 and the
    // duel ends by the ordinary rule for lost hearts.
    duel->OnSurrender();
    EXPECT_TRUE(hearts.IsOutRange());
    EXPECT_EQ(Record().currentMistakes, 3);
    hearts.WrongNumber();
    EXPECT_EQ(Record().currentMistakes, 3) << "a mistake after the last heart is ignored";
    ASSERT_EQ(results, std::vector<DuelResult>{DuelResult::Loss});
    EXPECT_EQ(duel->loseStats, 1.0f);
    EXPECT_FALSE(duel->IsPlaying());
}

TEST_F(DuelTest, ABotThatAlwaysMissesLosesItsHeartsInThreePlacements) {
    StartDuel();
    OpponentBehaviour& bot = *duel->opponent;
    // Draws between 0 and 10 stay under the rate of 20, so every placement is a wrong one whatever
    // the random source gives.
    bot.percentWrongNumber = RandomFloatValue{0.0f, 10.0f};
    bot.rateFillWrongNumber = 20.0f;
    // The placements are called directly, without waiting for the bot's pace, so no clock time
    // passes between them.
    for (int i = 0; i < 3; ++i) bot.OnFillNumber();
    EXPECT_EQ(bot.GetValue(), 0);
    EXPECT_TRUE(duel->opponentCountMistake->IsOutRange());
    ASSERT_EQ(results, std::vector<DuelResult>{DuelResult::Win}) << "the bot's last heart wins, even at 0 to 0";
    EXPECT_EQ(duel->winStats, 1.0f);
    EXPECT_FALSE(duel->LastRewards().empty());
}

TEST_F(DuelTest, TheBotStandsStillWhileAPopupHoldsTheClock) {
    StartDuel();
    RunSeconds(1.0f);
    auto& pause = scene.CreateObject("pause").AddComponent<UIPopup>();
    // Only the event is raised, which is enough to hold the duel. Score and clock are read after
    // it, so nothing that happened before the pause can spoil the comparison.
    UIPopupContainer::OpenPopupListeners().Raise(&pause);
    const int score = duel->OpponentScore();
    const std::string clock = duel->remainTimeText;
    RunSeconds(60.0f);
    EXPECT_EQ(duel->OpponentScore(), score);
    EXPECT_EQ(duel->remainTimeText, clock);
    UIPopupContainer::ClosePopupListeners().Raise(nullptr);
    RunSeconds(30.0f);
    EXPECT_GT(duel->OpponentScore(), score);
}

TEST_F(DuelTest, ADrawIsPlayedNotLostAndTheClockEndsIt) {
    StartDuel();
    duel->opponent->Reset();  // the bot places nothing: 0 to 0 when the clock runs out
    RunSeconds(DuelTuning::PaceFor(1).duelSeconds + 1.0f);
    ASSERT_EQ(results, std::vector<DuelResult>{DuelResult::Draw});
    EXPECT_EQ(duel->loseStats, 0.0f);
    EXPECT_EQ(duel->winStats, 0.0f);
    ASSERT_EQ(duel->LastRewards().size(), 2u);
    EXPECT_EQ(duel->LastRewards()[1].resourceId, ResourceId::Life);
}

TEST_F(DuelTest, ADuelInPlayIsMarkedUnfinishedUntilItsEnd) {
    StartDuel();
    EXPECT_EQ(SaveAndLoadData::GetString(BattleDuelMode::UNFINISHED_DUEL_KEY, ""), "1");
    EXPECT_TRUE(duel->AsksBeforeLeaving());
    systems.gameModeFactory->OnReset();  // anything that ends it from outside: a surrender
    ASSERT_EQ(results, std::vector<DuelResult>{DuelResult::Loss});
    // The fallback "?" tells a key stored as empty from one that is missing: the mark has to be
    // overwritten with an empty text.
    EXPECT_EQ(SaveAndLoadData::GetString(BattleDuelMode::UNFINISHED_DUEL_KEY, "?"), "");
}

TEST_F(DuelTest, TheSearchChangesTheOpponentEveryTenthOfASecondWithItsDots) {
    SearchOpponent& search = *duel->searchOpponent;
    // Equal ends fix the search at 2 seconds, so the number of changes can be predicted.
    search.durationFindMatchRnd = RandomFloatValue{2.0f, 2.0f};
    std::vector<std::string> names;
    // Has to be bound before OnReturnDefault, whose neutral opponent is expected as names[0]; the
    // indices below count from it.
    search.evtUserChangeInfo.Bind([&](const DuelIdentity& bot) { names.push_back(bot.nameDisplay); });
    int found = 0;
    search.onSearchOpponentCompletedExtended.Bind([&] { ++found; });
    search.OnReturnDefault();
    search.OnStartSearchOpponent();
    RunSeconds(2.1f);
    EXPECT_EQ(found, 1);
    // About twenty changes between the neutral opponent and the final bot.
    ASSERT_GE(names.size(), 19u);
    EXPECT_LE(names.size(), 23u);
    // The dots run in a cycle of five, index % 5 + 1: index 1 shows two, index 4 shows five and
    // index 5 starts again with one.
    EXPECT_EQ(names[1], "..");
    EXPECT_EQ(names[2], "...");
    EXPECT_EQ(names[4], ".....");
    EXPECT_EQ(names[5], ".");
    EXPECT_EQ(names.back().find('.'), std::string::npos) << "the final bot keeps its own name";
}

}  // namespace
