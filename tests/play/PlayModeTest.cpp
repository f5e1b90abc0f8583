// The play-mode core through the classic mode, the mistake counter and the
// number pad's logic, on the play systems as the scene builds them.
#include <gtest/gtest.h>

#include <map>

#include "PlayAssets.h"
#include "PlayTestSupport.h"
#include "board/GridCells.h"
#include "engine/core/Scene.h"
#include "play/CountMistakesNumber.h"
#include "play/GameModeFactory.h"
#include "play/IUpdateStatistics.h"
#include "play/NormalGameMode.h"
#include "play/PlaySceneBuilder.h"
#include "play/SudokuGameResult.h"
#include "play/SudokuInput.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/BoxedValues.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SaveDataQuitGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/StringVariableSO.h"
#include "variants/RuleVariantList.h"
#include "variants/SudokuGameModeFactory.h"
#include "variants/SudokuNormalMode.h"

namespace {

// Plays whole classic games on the play systems: the fixture writes small level files, lets
// PlaySceneBuilder build the systems into a scene and ticks that scene by hand. Moves go straight
// into the current level record, and the helpers send the notices that belong to them, so a wrong
// number or a win takes both a change of the record and a call to the systems. Results are read
// back from the record, the resume text in the preference store, the popup counters and the
// recorded statistics. Delayed work shows up only after enough ticks.
NormalGameMode* Classic(const PlaySystems& systems) {
    return static_cast<NormalGameMode*>(systems.Mode(GameModeName::Normal));
}
// Both casts are unchecked, so they hold only while the builder registers a NormalGameMode under
// Normal and gives it a CountMistakesNumber.
CountMistakesNumber* ClassicMistakes(const PlaySystems& systems) {
    return static_cast<CountMistakesNumber*>(Classic(systems)->GetCountMistake());
}

using playtest::LogCapture;

constexpr const char* RESUME_KEY = "Normal_level_data_resume";

// Keeps a sum and a call count for each statistic, so a report sent twice shows up even when its
// amount is 0.
class RecordingStatistics : public IUpdateStatistics {
public:
    void UpdateStatistics(StatisticsName name, float amount, bool replace) override {
        // The classic mode is expected to send amounts to add, which is why summing them in totals
        // is right.
        EXPECT_FALSE(replace);
        totals[name] += amount;
        ++calls[name];
    }
    std::map<StatisticsName, float> totals;
    // Reading a name that was never reported inserts a 0, so a test can expect 0 calls without
    // looking the name up first.
    std::map<StatisticsName, int> calls;
};

class PlayModeTest : public testing::Test {
protected:
    // The level files are written for every difficulty before the first game is requested, and the
    // statistics are attached before the first tick, so no report is missed.
    void SetUp() override {
        for (int d = 0; d < PlaySceneBuilder::DIFFICULTY_COUNT; ++d)
            for (int n = 1; n <= 3; ++n)
                assets.WriteFile(playtest::LevelFolder(d) + "/" + std::to_string(n),
                                 playtest::DiagonalCluesLine());
        scene.CreateObject("SaveDataQuitGame").AddComponent<SaveDataQuitGame>();
        systems = PlaySceneBuilder::Build(scene.Root());
        Classic(systems)->SetUpdateStatistics(&statistics);
        // These lookups give the shared objects the play systems use themselves, so a limit saved
        // here is the one the next game reads.
        holder = SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
        inputBlocked = SearchDataFromResourcesFolder::Get<BoolVariable>(
            ResourcesPathGame::PREV_CLICKED_ANIMATION_PLAYING);
        mistakesLimit = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(
            ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA);
        ClassicMistakes(systems)->onSecondChancePopup.Bind([this] { ++secondChances; });
        ClassicMistakes(systems)->onLosePopup.Bind([this] { ++losePopups; });
        RunSeconds(0.1f);  // first frames: variants register, the classic mode listens
    }
    // Runs before the members are destroyed, so the static save data is emptied while the scene
    // and its components still exist.
    ~PlayModeTest() override { SaveDataQuitGame::SaveData().Clear(); }

    // Advances in steps of 0.02 s, so 0.1 s is about five frames and 0.6 s about thirty; one large
    // tick would not give the systems their separate frames.
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) scene.Tick(0.02f);
    }
    void StartClassic(int difficulty) {
        // A fatal assertion ends only this helper, not the test that called it, so the calling
        // test goes on after a refused request.
        ASSERT_TRUE(PlaySceneBuilder::RequestGame(GameModeName::Normal, difficulty));
        RunSeconds(0.6f);  // the mistake counter's delayed check
    }
    SudokuLevelData& Record() { return holder->Current(); }
    std::string Stored() { return SaveAndLoadData::GetString(RESUME_KEY, "<none>"); }
    // A cell to solve and a digit wrong there.
    int WrongDigit() { return Record().GetCorrectNumber(0, 1) % 9 + 1; }
    // Placing the same wrong digit again leaves the record as it is, but the notice still counts,
    // so repeated calls raise the mistake count by one each.
    void PlaceWrong() {
        Record().PlaceNumberToCellOutput(0, 1, WrongDigit());
        systems.gameModeFactory->OnWrongNumber();
    }
    // Runs over clues and wrong cells alike: a clue refuses the placement and a wrong digit is
    // replaced. It sends no completion notice; Win does that.
    void SolveBoard() {
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                Record().PlaceNumberToCellOutput(r, c, Record().GetCorrectNumber(r, c));
    }
    void Win() {
        // The second boxed value carries the completion flag, taken from the record at this
        // moment, so an unsolved board would send false.
        systems.gameResult->OnCheckLevelCompleted(BoxedValues{std::any(), Record().CheckLevelCompleted()});
    }

    // Declared first and so destroyed last: the scene goes before the shared assets are released
    // and the services are reset.
    playtest::PlayAssets assets;
    engine::Scene scene;
    PlaySystems systems;
    RecordingStatistics statistics;
    SudokuLevelDataSO* holder = nullptr;
    BoolVariable* inputBlocked = nullptr;
    IntVariableSaveAndLoadData* mistakesLimit = nullptr;
    int secondChances = 0;
    int losePopups = 0;
};

TEST_F(PlayModeTest, ANewClassicGameTakesALevelOfTheDifficulty) {
    // Saved before the start because a game copies the limit into its own record when it begins.
    mistakesLimit->Save(4);
    StartClassic(2);
    ASSERT_TRUE(Record().HasGame());
    EXPECT_EQ(Record().difficultIndex, 2);
    EXPECT_EQ(Record().totalMistakes, 4);
    EXPECT_EQ(systems.gameModeFactory->currentGameMode, Classic(systems));
    EXPECT_EQ(systems.sudokuGameModeFactory->currentSudokuGameMode, systems.normalRules);
    EXPECT_EQ(systems.gameModeFactory->gameModeInfo, "Medium");
    EXPECT_EQ(statistics.calls[StatisticsName::GamesStarted], 1);
    EXPECT_FALSE(inputBlocked->GetValue()) << "the start animation (none here) unblocks input";
    EXPECT_EQ(ClassicMistakes(systems)->mistakeNumberText, "0/4");
}

TEST_F(PlayModeTest, TheFirstDifficultyAllowsOneMistake) {
    // The saved limit of 5 must not reach a game of difficulty 0, whose limit is 1.
    mistakesLimit->Save(5);
    StartClassic(0);
    EXPECT_EQ(Record().totalMistakes, 1);
    PlaceWrong();
    EXPECT_EQ(secondChances, 1) << "the first wrong number already reaches the limit";
}

TEST_F(PlayModeTest, PausingSavesTheGameUnderTheResumeKeyAndNotAfterItsEnd) {
    StartClassic(1);
    Record().FillNumberToCellNote(3, 4, 7);
    // Entering the pause is what writes the record; leaving it again lets the game go on to its
    // end.
    scene.SetPaused(true);
    scene.SetPaused(false);
    SudokuLevelData stored;
    ASSERT_TRUE(SudokuLevelData::FromJson(Stored(), stored));
    EXPECT_EQ(stored.ToJson(), Record().ToJson());

    SolveBoard();
    Win();
    EXPECT_EQ(Stored(), "") << "a finished game cannot be resumed";
    scene.SetPaused(true);
    EXPECT_EQ(Stored(), "") << "pausing after the end writes nothing";
    EXPECT_FALSE(Classic(systems)->resumeButtonVisible);
}

TEST_F(PlayModeTest, AResumedGameKeepsItsNotesMistakesAndTime) {
    StartClassic(3);
    Record().FillNumberToCellNote(5, 2, 4);
    Record().FillNumberToCellNote(5, 2, 9);
    PlaceWrong();
    // 95 s is 1 min 35 s, which the main menu line shows as 01:35, and difficulty 3 gives the name
    // Hard.
    Record().playedTime = 95.0f;
    const std::string saved = Record().ToJson();
    systems.gameModeFactory->OnReset();  // leaving the game screen keeps it resumable
    EXPECT_EQ(Stored(), saved);
    EXPECT_TRUE(Classic(systems)->resumeButtonVisible);
    EXPECT_EQ(Classic(systems)->resumeInfoDisplayOnMainMenu, "01:35 - Hard");

    // Drops the record in memory, so the equal JSON below can come only from the stored text.
    holder->SetValue(nullptr);  // as after a restart of the app
    Classic(systems)->OnPlayResumeGame();
    RunSeconds(0.6f);
    EXPECT_EQ(Record().ToJson(), saved);
    EXPECT_EQ(Record().SearchCellData(5, 2).notesNumber, (std::vector<int>{4, 9}));
    EXPECT_EQ(statistics.calls[StatisticsName::GamesStarted], 1) << "a resumed game is not a new start";

    Record().playedTime = 120.0f;
    SolveBoard();
    Win();
    EXPECT_EQ(statistics.calls[StatisticsName::GamesWon], 1);
    // 120 and not 95 + 120 = 215: leaving the game reported no time of its own.
    EXPECT_EQ(statistics.totals[StatisticsName::PlayedTime], 120.0f) << "its time counted once, at its end";
}

TEST_F(PlayModeTest, AStoredGameIsFoundAfterARestart) {
    SudokuLevelData game(playtest::DiagonalCluesLine());
    game.difficultIndex = 4;
    game.totalMistakes = 3;
    game.currentMistakes = 2;
    // Stored before the second scene is built, since the fixture's own scene has already run the
    // frames in which the mode looks for a saved game.
    SaveAndLoadData::SaveString(RESUME_KEY, game.ToJson());
    engine::Scene restarted;
    PlaySystems again = PlaySceneBuilder::Build(restarted.Root());
    for (int i = 0; i < 5; ++i) restarted.Tick(0.02f);
    EXPECT_TRUE(Classic(again)->isLevelResume);
    EXPECT_TRUE(Classic(again)->resumeButtonVisible);
    EXPECT_EQ(Classic(again)->sudokuLevelPlayLast->currentMistakes, 2);
}

TEST_F(PlayModeTest, ADamagedResumeTextIsLoggedAndANewGameStarts) {
    SaveAndLoadData::SaveString(RESUME_KEY, R"({"gridSize":9,"rows":3,"cols":3,"cellsData":[)");
    LogCapture log;
    EXPECT_FALSE(Classic(systems)->LoadLevelResume());
    EXPECT_TRUE(log.Contains(RESUME_KEY));
    // The 2 in the payload is the difficulty the replacement game has to take, because the damaged
    // text offers none.
    Classic(systems)->PlayGame(PlayPayload{true, 2, SudokuModeName::Normal});
    RunSeconds(0.6f);
    EXPECT_TRUE(Record().HasGame()) << "a new game instead";
    EXPECT_EQ(Record().difficultIndex, 2);
    EXPECT_TRUE(log.Contains("a new game starts instead"));
    EXPECT_EQ(statistics.calls[StatisticsName::GamesStarted], 1) << "the game in its place is a start";
    EXPECT_TRUE(mistakesLimit->GetValue() > 0) << "other data kept";
}

TEST_F(PlayModeTest, AWinCountsOnceWithItsTimeAndMistakes) {
    StartClassic(1);
    Record().playedTime = 42.0f;
    SolveBoard();
    Win();
    Win();  // a second completion notice of the same game
    EXPECT_EQ(statistics.calls[StatisticsName::GamesWon], 1);
    // The amounts are summed, so a second report for the same game would give 84 here.
    EXPECT_EQ(statistics.totals[StatisticsName::BestTime], 42.0f);
    EXPECT_EQ(statistics.calls[StatisticsName::WinsWithNoMistakes], 1);
    EXPECT_EQ(statistics.totals[StatisticsName::PlayedTime], 42.0f);
    EXPECT_EQ(systems.gameModeFactory->gameModeInfo, "Easy");
}

TEST_F(PlayModeTest, ASecondChanceStillCountsAsAWinWithoutMistakes) {
    StartClassic(0);
    PlaceWrong();
    // Takes one mistake back, from 1 to 0, so the win that follows counts as one without mistakes.
    ClassicMistakes(systems)->OnSecondChance();
    SolveBoard();
    Win();
    EXPECT_EQ(statistics.calls[StatisticsName::WinsWithNoMistakes], 1);
}

TEST_F(PlayModeTest, ALossIsCountedAndClearsTheResumeRecord) {
    StartClassic(1);
    // Saves the game first, so the empty text at the end proves that the loss cleared it.
    scene.SetPaused(true);
    systems.gameModeFactory->OnFinishGame(false);
    EXPECT_EQ(statistics.calls[StatisticsName::GamesLose], 1);
    EXPECT_EQ(statistics.calls[StatisticsName::GamesWon], 0);
    EXPECT_EQ(Stored(), "");
}

TEST_F(PlayModeTest, AReplayKeepsTheLevelShiftAndLimit) {
    mistakesLimit->Save(5);
    StartClassic(0);
    // A new record draws its shift at random, so an equal shift after the replay means it was
    // carried over.
    const int shift = Record().numClueRandom;
    const std::string level = Record().levelAsset;
    PlaceWrong();
    systems.gameModeFactory->OnReplayGame();
    RunSeconds(0.6f);
    EXPECT_EQ(Record().numClueRandom, shift);
    EXPECT_EQ(Record().levelAsset, level);
    EXPECT_EQ(Record().currentMistakes, 0);
    EXPECT_EQ(Record().GetCellType(0, 1), CellType::Empty);
    EXPECT_EQ(Record().totalMistakes, 1) << "the replayed game keeps its own limit";
    // The key joins the variant's prefix "Normal_Normal" with the difficulty index 0.
    EXPECT_EQ(Classic(systems)->KeyStatistics(), "Normal_Normal_0");
    // The replayed game is in play, so the frame that began it saved it: the fresh board, not the old one.
    EXPECT_EQ(Stored(), Record().ToJson());
}

TEST_F(PlayModeTest, WithoutACurrentModeTheFactoryOnlyLogs) {
    LogCapture log;
    systems.gameModeFactory->OnFinishGame(true);
    systems.gameModeFactory->OnReplayGame();
    systems.gameModeFactory->OnWrongNumber();
    // Exactly two of the three calls log this text when no game has been started.
    EXPECT_EQ(log.Count("Current Game Mode Is Null"), 2u);
    // The first frames of the fixture registered this mode already, so a second registration is
    // reported.
    systems.gameModeFactory->RegisterElement(GameModeName::Normal, Classic(systems));
    EXPECT_TRUE(log.Contains("Game Mode Is Exist : Normal"));
}

TEST_F(PlayModeTest, TheBoardReachesTheVariantOfTheGameInPlay) {
    SudokuGameModeFactory& variants = *systems.sudokuGameModeFactory;
    // No game has been started, so there is no current variant to answer and the result is false.
    EXPECT_FALSE(variants.CheckCellsPlayAnimationFillCorrect(CellsAreaType::Row, {}, Record()));
    StartClassic(1);
    // Sent after the start, because the grid goes to the variant of the game in play, which then
    // sets up its selection scan.
    variants.SetGridCells(GridCells(9, 9));
    EXPECT_EQ(systems.normalRules->gridSize, 9);
    ASSERT_NE(systems.normalRules->GetCellsAroundCellSelected(), nullptr) << "the selection scan is set up";
    EXPECT_EQ(systems.normalRules->KeyPrefixLevelData(), "Normal_Normal");
    systems.gameModeFactory->OnFinishGame(false);
    EXPECT_EQ(variants.sudokuGameModeContainer.size(), RuleVariantList::All().size()) << "every variant stays registered";
}

// The mistake limit, second chances and game over.
TEST_F(PlayModeTest, TwoSecondChancesThenGameOver) {
    mistakesLimit->Save(3);
    StartClassic(2);
    // Only the third mistake reaches the limit of 3, so the popup is expected once and not three
    // times.
    for (int i = 0; i < 3; ++i) PlaceWrong();
    EXPECT_EQ(secondChances, 1);
    EXPECT_TRUE(ClassicMistakes(systems)->IsOutRange());
    ClassicMistakes(systems)->OnSecondChance();
    EXPECT_EQ(Record().currentMistakes, 2);
    // The second chance lowered the count to 2, so a single wrong number is enough to reach 3
    // again.
    PlaceWrong();
    EXPECT_EQ(secondChances, 2);
    ClassicMistakes(systems)->OnSecondChance();
    PlaceWrong();
    EXPECT_EQ(secondChances, 2);
    EXPECT_EQ(losePopups, 1) << "the third time the limit is reached";
}

TEST_F(PlayModeTest, TheSecondChanceMessageAndTheDisplayWithTheLimitOff) {
    StringVariableSO lost, mistakes;
    lost.SetValue("Lost with");
    mistakes.SetValue("mistakes");
    BoolVariableSaveAndLoadData limitShown;
    limitShown.Save(false);
    // The texts and the switch are put in place before the game starts, so what is built at the
    // wrong number uses them.
    ClassicMistakes(systems)->lostGameLocalized = &lost;
    ClassicMistakes(systems)->mistakesLocalized = &mistakes;
    ClassicMistakes(systems)->enabledMistakesLimit = &limitShown;
    StartClassic(0);
    PlaceWrong();
    EXPECT_EQ(ClassicMistakes(systems)->secondChanceInfoText, "Lost with 1 mistakes");
    // With difficulty 0 the count and the limit are both 1; with the limit shown the text would
    // have the form "1/1".
    EXPECT_EQ(ClassicMistakes(systems)->mistakeNumberText, "1") << "the count alone; the limit still holds";
    EXPECT_EQ(secondChances, 1);
}

TEST_F(PlayModeTest, AGameResumedAtItsLimitOffersTheSecondChanceAgain) {
    StartClassic(0);
    PlaceWrong();
    EXPECT_EQ(secondChances, 1);
    systems.gameModeFactory->OnReset();
    Classic(systems)->OnPlayResumeGame();
    // Long enough for the delayed check, which finds the restored count already at the limit and
    // raises the popup without a new wrong number.
    RunSeconds(0.6f);
    EXPECT_EQ(secondChances, 2);
}

}  // namespace
