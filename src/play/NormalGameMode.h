#pragma once
// The classic mode: a random level of the chosen difficulty under the normal
// rules, and the last unfinished classic game to resume from the main menu.
// Difficulty choices (and the resume request) arrive as play payloads on
// evtPlayNewGame.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "play/GameMode.h"
#include "play/PlayModeParts.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "puzzle/SudokuLevelData.h"
#include "util/SceneEventCustom.h"

class GameEventObjectDataTypeSO;
class IntVariableSaveAndLoadData;

class NormalGameMode : public GameMode {
public:
    static constexpr const char* EVT_PLAY_NORMAL_GAME = "SharedAsset/events/Game_Modes/evt_play_normal_game";
    static constexpr const char* DIFFICULT_DATA_CONTAINER = ClassicModeDifficultDataContainerSO::PATH;

    GameEventObjectDataTypeSO* evtPlayNewGame = nullptr;
    ClassicModeDifficultDataContainerSO* searchDiffcultName = nullptr;
    // The main menu's line about the game to resume ("03:25 - Easy").
    std::string resumeInfoDisplayOnMainMenu;
    // The main menu's resume button: shown or hidden with a resumable game.
    SceneEventCustom<bool> onResumeButtonVisible;
    SceneEventCustom<std::string> onResumeInfoChanged;
    bool resumeButtonVisible = false;
    std::shared_ptr<SudokuLevelData> sudokuLevelPlayLast = std::make_shared<SudokuLevelData>();
    bool isLevelResume = false;
    IntVariableSaveAndLoadData* totalMistakesNumber = nullptr;

    NormalGameMode() { gameMode = GameModeName::Normal; }
    ~NormalGameMode() override;

    // The classic mode and its mistake counter on one object under `parent`.
    static GameMode& Build(engine::SceneObject& parent, const PlayModeParts& parts);
    // Raises EVT_PLAY_NORMAL_GAME with PlayPayload{false, D, SudokuModeName::Normal}.
    static bool Request(int difficultyIndex);

    std::string LevelResumeKeyPrefix() const override { return "Normal_level_data_resume"; }
    std::optional<std::string> ResumeLine() const override;
    void PlayResume() override { OnPlayResumeGame(); }
    std::string GameModeInfo() const override;
    void LoadComponents() override;
    bool NewGame(int diffcultIndex) override;
    void ResumeGame() override;
    void SaveData() override;
    void Reset() override;
    void FinishGame(bool winGame) override;

    int GetTotalMistakes(int diffcultIndex) const;
    bool LoadLevelResume();
    void ResumeInfoDisplay(const SudokuLevelData& record);
    void OnPlayResumeGame();
    // The listener of evtPlayNewGame.
    void OnPlayRequest(const std::any& payload) { PlayGame(payload); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FirstFrame();
    std::string DifficultyName(int difficulty) const;
    void SetResumeButtonVisible(bool visible);
};
