#pragma once
// Base of the play modes. A play mode decides where a game's level comes
// from, how many mistakes it allows, under which key it is kept for resuming,
// what its info line says and what happens after it ends. Every game follows
// one road: PlayGame -> moves -> saves on pause -> FinishGame -> Reset.
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "play/GameModeName.h"
#include "play/PlayPayload.h"
#include "play/StatisticsName.h"
#include "util/SceneEventData.h"
#include "util/SceneEventParamData.h"

class BoolVariable;
class CountMistake;
class GameModeFactory;
class IUpdateStatistics;
class IntVariableSO;
class SudokuGameModeFactory;
class SudokuLevelDataSO;
class SudokuLevelsContainer;

class GameMode : public engine::Component {
public:
    // Plays the opening animation and calls `finished` when it ends; without
    // one the game opens at once.
    using StartGameAnimation = std::function<void(std::function<void()> finished)>;

    // Configuration, set when the scene is built.
    GameModeName gameMode = GameModeName::NONE;
    SudokuLevelsContainer* sudokuLevelsContainer = nullptr;
    GameModeFactory* gameModeFactory = nullptr;              // found in the scene when not set
    SudokuGameModeFactory* sudokuGameModeFactory = nullptr;  // found in the scene when not set
    StartGameAnimation startGameAnimation;
    CountMistake* countMistake = nullptr;
    SceneEventParamData onLoadContentModeImmediatelyExtended;      // argument: the PlayPayload
    SceneEventParamData onLoadContentModeFinishAnimationExtended;  // argument: the PlayPayload
    SceneEventData onResetExtended;
    SceneEventData onWinGameExtended;
    SceneEventData onLoseGameExtended;
    SceneEventData onBackHomeToResultPopupExtended;

    // Runtime.
    IUpdateStatistics* updateStatistics = nullptr;
    SudokuModeName sudokuModeName = SudokuModeName::Normal;
    BoolVariable* prevClickedAnimationPlaying = nullptr;
    int difficultIndex = 0;
    // Whether the game in play was taken up from its resume record (a rule variant then
    // restores its own data too) rather than started new.
    bool resumedGame = false;
    // Whether it is a replay of the last puzzle (a variant then brings back the cages or ice
    // it started with, also after the game ended).
    bool replayedGame = false;
    SudokuLevelDataSO* currentLevelData = nullptr;
    IntVariableSO* currentModeIndexPlaying = nullptr;

    // What the rule variant follows.
    engine::Event<> onReplayGame;
    engine::Event<> onReset;
    engine::Event<bool> onFinishGame;
    engine::Event<> onSaveData;

    // "" keeps no resume record.
    virtual std::string LevelResumeKeyPrefix() const { return ""; }
    // The line of the game this mode can resume ("03:25 - Easy"), or none.
    virtual std::optional<std::string> ResumeLine() const { return std::nullopt; }
    // Takes up the game of ResumeLine.
    virtual void PlayResume() {}
    // Raised whenever ResumeLine may have changed.
    SceneEventData onResumeChanged;
    // Raised once the mode listens to its play requests; a request made
    // earlier (a script's first line) waits for it instead of a timer.
    SceneEventData onReadyForPlay;
    bool IsReadyForPlay() const { return readyForPlay; }
    virtual std::string GameModeInfo() const { return GameModeNameText(gameMode); }
    // The screen a player returns to when a game of this mode ends or is left.
    static constexpr const char* DEFAULT_HOME_SCREEN = "menu";
    virtual std::string HomeScreenId() const { return DEFAULT_HOME_SCREEN; }
    // The game-over popup's New Game: a mode that plays its own next game
    // (the journey plays the lost level again) starts it and says true; a
    // mode with a home screen of its own (the daily calendar) has the next
    // game chosen there; the others leave it to the classic difficulty list.
    virtual bool PlayNewGameAfterLoss() { return false; }
    // e.g. "Normal_Normal_2".
    virtual std::string KeyStatistics() const;
    virtual void Reset();
    // The payload is a PlayPayload or its BoxedValues form.
    virtual void PlayGame(const std::any& payload);
    virtual void SaveData() { onSaveData.Raise(); }
    virtual void FinishGame(bool winGame);
    // False (logged by the catalogue) when no level could be drawn.
    virtual bool NewGame(int diffcultIndex);
    virtual void ResumeGame() {}
    virtual void LoadContentModeImmediately(const std::any& payload);
    virtual void LoadContentModeFinishAnimation(const std::any& payload);
    virtual void LoadComponents();

    void PlayGame(const PlayPayload& payload) { PlayGame(std::any(payload)); }
    CountMistake* GetCountMistake() const { return countMistake; }
    GameModeName GetGameModeName() const { return gameMode; }
    void SetUpdateStatistics(IUpdateStatistics* statistics) { updateStatistics = statistics; }
    void BackHomeToResultPopup() { onBackHomeToResultPopupExtended.Invoke(); }
    void ReplayGame();
    // Whether a game of this mode is between PlayGame and its end.
    bool IsPlaying() const { return playing; }
    // A mode whose game cannot be kept (the duel) asks before the player
    // leaves it: leaving calls RequestLeave instead of resetting the game.
    virtual bool AsksBeforeLeaving() const { return false; }
    virtual void RequestLeave() {}
    // A mode that shows its own result after a win; the common result popup stays closed.
    virtual bool HasOwnResultPopup() const { return false; }

    void Awake() override;

protected:
    void MarkReadyForPlay();
    void UpdateStatistics(StatisticsName name, float amount);
    // Stores "" under the resume key, so a finished game cannot be resumed.
    void ClearResumeRecord();
    // Writes the game in play under `key`. After the end of a game nothing is
    // written (false): a finished game must not come back.
    bool SaveGameInPlay(const std::string& key);
    // NewGame with the mistake limit of the mode's own setting.
    bool NewGameWithMistakeLimit(int diffcultIndex, int totalMistakes);
    // A resumed game needs a stored board; a new one needs a level.
    // `resumed` tells whether the stored game was taken up.
    bool PrepareRecord(const PlayPayload& payload, bool& resumed);

private:
    bool playing = false;
    bool readyForPlay = false;
};
