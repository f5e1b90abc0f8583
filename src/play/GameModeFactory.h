#pragma once
// The registry of play modes and the one being played: the single entry
// through which the board's wrong number, win, lose, replay and leave reach
// the current mode. While a game is played its save runs on every pause and
// quit of the app.
#include <any>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "play/GameModeName.h"
#include "util/SceneEventParamData.h"

class GameMode;
class StringVariableSO;

class GameModeFactory : public engine::Component {
public:
    std::string gameModeInfo;
    StringVariableSO* gameModeInfoOutside = nullptr;
    SceneEventParamData onPlayGameExtended;  // argument: the GameMode*
    GameMode* currentGameMode = nullptr;
    std::map<GameModeName, GameMode*> gameModes;

    void RegisterElement(GameModeName name, GameMode* mode);
    GameMode* SearchElement(GameModeName name) const;
    void PlayGame(GameModeName name);
    void SetGameModeInfo(const std::string& info);

    void OnWrongNumber();
    void OnReplayGame();
    void OnFinishGame(bool winGame);
    void OnReset();
    void OnBackHomeToResultPopup();

    void Awake() override;
    void OnDestroy() override;

private:
    void SaveCurrentGame();
    void RegisterSaveAction();
    void UnregisterSaveAction();
};
