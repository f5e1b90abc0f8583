#pragma once
// The registry of play modes and the one being played: the single entry
// through which the board's wrong number, win, lose, replay and leave reach
// the current mode. While a game is played its save runs on every pause and
// quit of the app. Screens bind to the hooks here, which follow whichever
// mode is being played, and never to a mode of their own choosing.
#include <any>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "play/GameMode.h"
#include "play/GameModeName.h"
#include "util/SceneEventData.h"
#include "util/SceneEventParamData.h"

class StringVariableSO;

class GameModeFactory : public engine::Component {
public:
    std::string gameModeInfo;
    StringVariableSO* gameModeInfoOutside = nullptr;
    SceneEventParamData onPlayGameExtended;  // argument: the GameMode*
    GameMode* currentGameMode = nullptr;
    std::map<GameModeName, GameMode*> gameModes;

    // The hooks of the mode in play, whichever it is.
    SceneEventParamData onGameLoaded;  // its onLoadContentModeImmediatelyExtended: the PlayPayload
    SceneEventData onGameReset;
    SceneEventData onGameWon;
    SceneEventData onGameLost;
    // The board's entry animation, played by every mode when a game opens.
    GameMode::StartGameAnimation startGameAnimation;

    // Makes a built mode's hooks reach the ones above and gives it the entry animation.
    void Adopt(GameMode& mode);

    void RegisterElement(GameModeName name, GameMode* mode);
    GameMode* SearchElement(GameModeName name) const;
    void PlayGame(GameModeName name);
    void SetGameModeInfo(const std::string& info);
    // Where the player returns from the mode in play: its HomeScreenId, the
    // menu when no mode has played yet.
    std::string HomeScreenId() const;

    void OnWrongNumber();
    void OnReplayGame();
    void OnFinishGame(bool winGame);
    void OnReset();
    void OnBackHomeToResultPopup();

    void Awake() override;
    // At the end of a frame in which the record in play changed, the mode
    // writes its resume record; the store commits the frame's writes together.
    void LateUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    void SaveIfRecordChanged();
    const void* savedRecord = nullptr;
    unsigned long savedRevision = 0;

    void SaveCurrentGame();
    void RegisterSaveAction();
    void UnregisterSaveAction();
};
