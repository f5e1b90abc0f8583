/*
 * Raises one listener list shared by all instances; it is built on first use, so subscribing needs
 * no live component.
 */
#include "shared/SaveDataQuitGame.h"

engine::Event<>& SaveDataQuitGame::SaveData() {
    static engine::Event<> saveData;
    return saveData;
}

void SaveDataQuitGame::OnApplicationPause(bool paused) {
    if (paused) SaveData().Raise();
}

void SaveDataQuitGame::OnApplicationQuit() {
    SaveData().Raise();
}

void SaveDataQuitGame::OnDestroy() {
    SaveData().Clear();
}
