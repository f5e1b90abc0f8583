#pragma once
// The classic mode: a random level of the chosen difficulty under the normal
// rules, and the last unfinished classic game to resume from the main menu.
// Difficulty choices (and the resume request) arrive as play payloads on
// evtPlayNewGame.
#include <memory>
#include <string>

#include "play/GameMode.h"
#include "puzzle/SudokuLevelData.h"
#include "util/SceneEventCustom.h"

class ClassicModeDifficultDataContainerSO;
class GameEventObjectDataTypeSO;
class IntVariableSaveAndLoadData;

class NormalGameMode : public GameMode {
public:
    static constexpr const char* EVT_PLAY_NORMAL_GAME = "SharedAsset/events/Game_Modes/evt_play_normal_game";
    static constexpr const char* DIFFICULT_DATA_CONTAINER =
        "SharedAsset/variables/Game_Modes/var_classic_mode_difficult_data_container";
    static constexpr float DELAY_FIRST_FRAME = 0.04f;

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

    std::string LevelResumeKeyPrefix() const override { return "Normal_level_data_resume"; }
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
