#pragma once
// The duel (play mode Battle): the player races a bot on the same classic
// puzzle. Both sides score 100 for every correct number; the board's target
// is 100 times its empty cells, computed when the level is drawn, before any
// view loads. Each side has a row of hearts. The duel ends when the player
// completes the board, when a side runs out of hearts, when the bot reaches
// the target or when the duel clock runs out; the result is a win, a draw or
// a loss (DecideDuelResult).
//
// A duel has no resume record. Leaving one in the middle is a surrender
// after the player confirms it; a duel the app was killed in (or quit from)
// is counted as a surrender at the next start, and the player is told so.
// A draw counts as a game played, not lost.
//
// Its play request (`play Battle D`, the duel screen's play button) starts
// the opponent search at difficulty D; the found opponent starts the duel.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "duel/CreateResourcesBattleEnd.h"
#include "duel/DuelResult.h"
#include "duel/OpponentLevelDisplay.h"
#include "duel/OpponentStatsRndSO.h"
#include "duel/OpponentUserDataSO.h"
#include "engine/core/SceneHook.h"
#include "play/GameMode.h"
#include "play/PlayModeParts.h"

class CountdownTimer;
class CountMistakesBattleDuelMode;
class DuelPopupPause;
class GameEventObjectDataTypeSO;
class MyBehaviour;
class OpponentBehaviour;
class SearchOpponent;
class StatisticsContainer;
class SudokuLevelData;

class BattleDuelMode : public GameMode {
public:
    static constexpr const char* EVT_PLAY_BATTLE_GAME = "SharedAsset/events/Game_Modes/evt_play_battle_game";
    // Written when a duel starts and cleared when it ends: still there at a
    // start-up, it is a duel the app was killed in.
    static constexpr const char* UNFINISHED_DUEL_KEY = "Battle_duel_unfinished";
    static constexpr int INCREASE_SCORE = 100;
    static constexpr float DELAY_UPDATE_STATS = 0.1f;

    int totalMistakesNumber = 3;
    int difficultIndexBattleDuel = 3;
    int scoresRequestWinGame = 0;
    float winStats = 0.0f;
    float loseStats = 0.0f;
    bool statsKnown = false;
    StatisticsContainer* searchStatisticsData = nullptr;  // found in the scene when not set
    GameEventObjectDataTypeSO* evtPlayBattleGame = nullptr;
    std::string remainTimeText = "00:00";

    // The pieces of a duel, made by Build.
    MyBehaviour* myBehaviour = nullptr;
    CountMistakesBattleDuelMode* myHearts = nullptr;
    OpponentBehaviour* opponent = nullptr;
    CountMistakesBattleDuelMode* opponentCountMistake = nullptr;
    CountdownTimer* duelClock = nullptr;
    DuelPopupPause* popupPause = nullptr;
    SearchOpponent* searchOpponent = nullptr;
    OpponentUserDataSO opponentUserData;
    OpponentLevelDisplay opponentLevel;
    OpponentStatsRndSO opponentWins;
    OpponentStatsRndSO opponentLosses;
    CreateResourcesBattleEnd rewards;

    // Hooks for the views.
    engine::SceneHook<> onDraw;
    engine::SceneHook<> onStatsChanged;
    engine::SceneHook<const std::string&> onRemainTimeChanged;
    engine::SceneHook<int> onSearchRequested;      // the duel difficulty
    engine::SceneHook<> onOpponentFound;
    engine::SceneHook<DuelResult> onDuelFinished;  // after the core has finished the game
    engine::SceneHook<> onAbandonedDuelCounted;    // a killed duel was counted as a surrender
    engine::SceneHook<> onLeaveRequested;          // the player asked to leave a duel in play

    BattleDuelMode();
    ~BattleDuelMode() override;

    // The duel and its pieces (hearts, bot, clock, search) under `parent`.
    static GameMode& Build(engine::SceneObject& parent, const PlayModeParts& parts);
    // Raises EVT_PLAY_BATTLE_GAME with the difficulty: the search starts.
    static bool Request(int difficultyIndex);

    void SetDifficultModeIndex(int index);
    // The listener of the play request: the search phase at that difficulty.
    void OnPlayRequest(const std::any& payload);
    void OnSearchOpponentCompleted();
    // The player left the duel screen: a search, or a found opponent not yet
    // met on the board, is called off.
    void CancelSearch();
    // Between the play request and the board of the duel.
    bool IsSearchPending() const { return searchPending; }
    // Starts the duel on a new level (after the search).
    void OnPlayBattleDuel();
    void OnRemainTime(float seconds);
    // The player gives up: every heart goes and the duel is lost.
    void OnSurrender();
    // Leaving a duel in play asks first (onLeaveRequested); the answer is OnSurrender.
    bool AsksBeforeLeaving() const override { return IsPlaying(); }
    void RequestLeave() override { onLeaveRequested.Invoke(); }
    bool HasOwnResultPopup() const override { return true; }

    bool NewGame(int diffcultIndex) override;
    void LoadContentModeImmediately(const std::any& payload) override;
    void FinishGame(bool winGame) override;
    void Reset() override;
    void UpdateWinAndLoseStats();
    // The duel's statistics key: Battle_Normal_<duel difficulty>.
    std::string DuelStatisticsKey() const;

    DuelResult LastResult() const { return lastResult; }
    const std::vector<ResourceData>& LastRewards() const { return lastRewards; }
    int MyScore() const;
    int OpponentScore() const;
    static int CountEmptyCells(const SudokuLevelData& record);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FirstFrame();
    void StartDuelTimers();
    void StopDuelTimers();
    void FinishDrawnGame();
    void ApplyResult(DuelResult result);
    void CountAbandonedDuel();
    StatisticsContainer* Statistics();
    DuelResult lastResult = DuelResult::None;
    std::vector<ResourceData> lastRewards;
    bool finishing = false;
    bool searchPending = false;
};
