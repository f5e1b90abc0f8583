/*
 * Runs one game of a play mode from request to end. PlayGame first gets a playable record into
 * currentLevelData, resumed or newly drawn, and only then marks the game as playing, activates
 * variant and mode, counts the start and raises the load hooks. FinishGame reports statistics and
 * ends through Reset, which saves before it clears the playing flag. Derived modes override single
 * steps, so the order kept here has to suit their overrides too.
 */
#include "play/GameMode.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "play/CountMistake.h"
#include "play/GameModeFactory.h"
#include "play/IUpdateStatistics.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "puzzle/SudokuLevelsContainer.h"
#include "shared/BoolVariable.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "variants/SudokuGameModeFactory.h"

void GameMode::Awake() {
    LoadComponents();
    if (!gameModeFactory) gameModeFactory = GetScene().FindComponent<GameModeFactory>(true);
    if (!sudokuGameModeFactory) sudokuGameModeFactory = GetScene().FindComponent<SudokuGameModeFactory>(true);
    if (!sudokuLevelsContainer) sudokuLevelsContainer = GetScene().FindComponent<SudokuLevelsContainer>(true);
    // Registers under the value of gameMode, so that has to be set before Awake; the factory
    // refuses a second mode with the same name.
    if (gameModeFactory) gameModeFactory->RegisterElement(gameMode, this);
}

void GameMode::LoadComponents() {
    prevClickedAnimationPlaying =
        SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::PREV_CLICKED_ANIMATION_PLAYING);
    currentLevelData =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    currentModeIndexPlaying =
        SearchDataFromResourcesFolder::Get<IntVariableSO>(ResourcesPathGame::CURRENT_GAME_MODE_INDEX_PLAYING);
}

// Needs the difficultIndex settled by PrepareRecord: until then a replay holds -1 and the key
// would end in "_-1".
std::string GameMode::KeyStatistics() const {
    return std::string(GameModeNameText(gameMode)) + "_" + SudokuModeNameText(sudokuModeName) + "_" +
           std::to_string(difficultIndex);
}

void GameMode::PlayGame(const std::any& payloadObject) {
    const auto payload = PlayPayload::FromAny(payloadObject);
    if (!payload || !currentLevelData) return;
    difficultIndex = payload->difficultIndex;
    bool resumed = false;
    if (!PrepareRecord(*payload, resumed)) return;
    resumedGame = resumed;
    // Tells a replay from a resume that fell back to a new game: resume false with -1 gives true,
    // resume true with -1 gives false. It is set before the variant factory gets this mode,
    // because a variant reads it.
    replayedGame = !payload->resume && payload->difficultIndex < 0;
    playing = true;
    if (sudokuGameModeFactory) sudokuGameModeFactory->PlayGame(payload->sudokuModeName, this);
    if (currentModeIndexPlaying) currentModeIndexPlaying->SetValue(static_cast<int>(gameMode));
    if (gameModeFactory) {
        gameModeFactory->PlayGame(gameMode);
        gameModeFactory->SetGameModeInfo(GameModeInfo());
    }
    // A resumed game was counted when it first started; counting it again
    // would halve the win rate of every game paused on the way.
    if (!resumed) UpdateStatistics(StatisticsName::GamesStarted, 1.0f);
    LoadContentModeImmediately(std::any(*payload));
    LoadContentModeFinishAnimation(std::any(*payload));
}

bool GameMode::PrepareRecord(const PlayPayload& payload, bool& resumed) {
    resumed = false;
    if (payload.resume) {
        // An overriding mode puts its stored record into currentLevelData here, as JourneyGameMode
        // does with lastLevel; HasGame then decides whether there is a board to take up.
        ResumeGame();
        if (currentLevelData->Current().HasGame()) {
            resumed = true;
            return true;
        }
        engine::Logger::Warning("[GameMode] ", GameModeNameText(gameMode),
                                ": no stored game to resume; a new game starts instead");
        // The stored record may be damaged; its own difficulty is the best guess.
        if (payload.difficultIndex < 0) difficultIndex = 0;
    }
    if (!NewGame(difficultIndex)) return false;
    // A replay asks with -1 and keeps its record: its statistics stay with its difficulty.
    if (difficultIndex < 0) difficultIndex = currentLevelData->Current().difficultIndex;
    if (currentLevelData->Current().HasGame()) return true;
    engine::Logger::Error("[GameMode] ", GameModeNameText(gameMode),
                          ": no level to play; the game does not start");
    return false;
}

bool GameMode::NewGame(int diffcultIndex) {
    if (!sudokuLevelsContainer) {
        engine::Logger::Error("[GameMode] ", GameModeNameText(gameMode), " has no level catalogue");
        return false;
    }
    return sudokuLevelsContainer->RegisterNewLevelData(diffcultIndex);
}

void GameMode::LoadContentModeImmediately(const std::any& payload) {
    if (prevClickedAnimationPlaying) prevClickedAnimationPlaying->SetValue(true);
    onLoadContentModeImmediatelyExtended.Invoke(payload);
}

void GameMode::LoadContentModeFinishAnimation(const std::any& payload) {
    // The payload is captured by value because an animation may call this after PlayGame has
    // returned.
    auto finished = [this, payload] { onLoadContentModeFinishAnimationExtended.Invoke(payload); };
    if (startGameAnimation) {
        startGameAnimation(finished);
    } else {
        finished();
    }
}

// Starts again through the normal PlayGame with difficulty -1, which PrepareRecord replaces by the
// record's own, e.g. 2 for a record of difficulty 2. Since resume is false, a replay counts as
// another started game.
void GameMode::ReplayGame() {
    if (currentLevelData) currentLevelData->Current().ReplayGame();
    onReplayGame.Raise();
    PlayGame(PlayPayload{false, -1, sudokuModeName});
    ClearResumeRecord();
}

void GameMode::FinishGame(bool winGame) {
    const SudokuLevelData* record = currentLevelData ? &currentLevelData->Current() : nullptr;
    if (winGame) {
        onWinGameExtended.Invoke();
        if (record) UpdateStatistics(StatisticsName::BestTime, record->playedTime);
        UpdateStatistics(StatisticsName::GamesWon, 1.0f);
        if (record && record->currentMistakes == 0)
            UpdateStatistics(StatisticsName::WinsWithNoMistakes, 1.0f);
    } else {
        onLoseGameExtended.Invoke();
        UpdateStatistics(StatisticsName::GamesLose, 1.0f);
    }
    // The time is counted once, when the game ends: a game left for the
    // menu and taken up again keeps adding to the same played time.
    if (record) UpdateStatistics(StatisticsName::PlayedTime, record->playedTime);
    onFinishGame.Raise(winGame);
    Reset();
    // Has to follow Reset, whose save still sees the game as playing and can write the resume
    // record once more.
    ClearResumeRecord();
}

void GameMode::Reset() {
    // Saving comes before playing is cleared, because SaveGameInPlay writes nothing once the flag
    // is false.
    SaveData();
    onReset.Raise();
    playing = false;
    onResetExtended.Invoke();
}

void GameMode::UpdateStatistics(StatisticsName name, float amount) {
    if (updateStatistics) updateStatistics->UpdateStatistics(name, amount, false);
}

void GameMode::ClearResumeRecord() {
    const std::string key = LevelResumeKeyPrefix();
    if (!key.empty()) SaveAndLoadData::SaveString(key, "");
}

bool GameMode::NewGameWithMistakeLimit(int diffcultIndex, int totalMistakes) {
    // The qualified call is needed: an override of NewGame, such as JourneyGameMode's, calls this
    // method, and a virtual call would lead back to it without end. The limit is set afterwards,
    // on the record the new level has filled.
    if (!GameMode::NewGame(diffcultIndex) || !currentLevelData) return false;
    currentLevelData->Current().totalMistakes = totalMistakes;
    return true;
}

bool GameMode::SaveGameInPlay(const std::string& key) {
    if (!IsPlaying() || key.empty() || !currentLevelData || !currentLevelData->Current().HasGame()) return false;
    SaveAndLoadData::SaveString(key, currentLevelData->Current().ToJson());
    return true;
}

void GameMode::MarkReadyForPlay() {
    // Set before the event, so a listener that asks IsReadyForPlay already gets true.
    readyForPlay = true;
    onReadyForPlay.Invoke();
}
