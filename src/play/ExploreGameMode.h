#pragma once
// The explore mode: one puzzle a day of a special rule variant, killer on even days of the
// month and frozen on odd ones, at one fixed difficulty and mistake limit. Today's game can
// be taken up again all day; the first play request of a new day clears yesterday's. The
// day is checked at every play request, so an app left open past midnight still moves on.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "generator/KillerSolver.h"
#include "play/GameMode.h"
#include "progression/DateTimeData.h"
#include "puzzle/SudokuLevelData.h"
#include "util/SceneEventData.h"

class GameEventObjectDataTypeSO;
struct PlayModeParts;
namespace engine {
class SceneObject;
}

class ExploreGameMode : public GameMode {
public:
    static constexpr const char* EVT_PLAY_EXPLORE_GAME = "SharedAsset/events/Game_Modes/evt_play_explore_game";

    float reduceAmountNumberClue = 1.3f;
    bool reverseMode = false;
    int diffcultIndexDailyChallenge = 3;
    int totalMistakesNumber = 5;
    int currentSudokuModeNameIndex = static_cast<int>(SudokuModeName::Killer);
    DateTimeData dateTimePlay;
    std::shared_ptr<SudokuLevelData> lastLevel = std::make_shared<SudokuLevelData>();
    std::string keyResumeLevelData;
    GameEventObjectDataTypeSO* evtPlayExploreGame = nullptr;
    // Raised when today's variant or the state of today's game may have changed.
    SceneEventData onExploreDayChanged;

    ExploreGameMode() { gameMode = GameModeName::Explore; }
    ~ExploreGameMode() override;

    static GameMode& Build(engine::SceneObject& parent, const PlayModeParts& parts);
    static bool Request(int difficultyIndex);

    std::string LevelResumeKeyPrefix() const override;
    std::string GameModeInfo() const override;
    bool NewGame(int diffcultIndex) override;
    void ResumeGame() override;
    void SaveData() override;
    void Reset() override;
    void FinishGame(bool winGame) override;
    void LoadComponents() override;

    // The explore play button: today's game, taken up again when there is one.
    void OnPlayExploreGame();
    bool LoadLevelResume();
    bool IsToday() const;
    SudokuModeName TodayVariant() const;
    // Whether today's game can be taken up (for the play button's label).
    bool HasGameToday() const { return lastLevel && lastLevel->HasGame(); }
    // Checks the day: a new day clears the last day's game and variant data.
    void RefreshDay();
    void RemoveCellsClueKillerMode(SudokuLevelData& record, const std::vector<SudokuBoardCreator::KillerCage>& cages);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FirstFrame();
    void OnPlayRequest(const std::any& payload);
    engine::LocalDate Today() const;
    void ThinKillerClues(SudokuLevelData& record, bool replay);
};
