/*
 * Keeps the play modes by name and passes board and screen events on to the current one. A mode
 * registers itself in its Awake, and its PlayGame calls back into PlayGame here, which makes it
 * current and hooks its save into the app's quit handling. While it plays, LateUpdate compares the
 * record's revision with the last one saved and saves on a difference.
 */
#include "play/GameModeFactory.h"

#include "engine/core/Logger.h"
#include "play/CountMistake.h"
#include "play/GameMode.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveDataQuitGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/StringVariableSO.h"

namespace {
constexpr const char* NO_CURRENT_MODE = "Current Game Mode Is Null";
}

void GameModeFactory::Awake() {
    gameModeInfoOutside =
        SearchDataFromResourcesFolder::Get<StringVariableSO>(ResourcesPathGame::GAME_MODE_INFO);
}

void GameModeFactory::OnDestroy() {
    // SaveDataQuitGame would otherwise keep a delegate to a destroyed component.
    UnregisterSaveAction();
}

void GameModeFactory::Adopt(GameMode& mode) {
    mode.onLoadContentModeImmediatelyExtended.Bind(
        [this](const std::any& payload) { onGameLoaded.Invoke(payload); });
    mode.onResetExtended.Bind([this] { onGameReset.Invoke(); });
    mode.onWinGameExtended.Bind([this] { onGameWon.Invoke(); });
    mode.onLoseGameExtended.Bind([this] { onGameLost.Invoke(); });
    // The factory's own startGameAnimation is looked up when a game opens, not at adoption, so it
    // may be set or replaced later. Without one, finished runs at once and the load still
    // completes.
    mode.startGameAnimation = [this](std::function<void()> finished) {
        if (startGameAnimation)
            startGameAnimation(std::move(finished));
        else if (finished)
            finished();
    };
}

void GameModeFactory::RegisterElement(GameModeName name, GameMode* mode) {
    if (!mode) return;
    // The first registration wins; the map holds plain pointers and does not own the modes.
    if (gameModes.contains(name)) {
        engine::Logger::Error("Game Mode Is Exist : ", GameModeNameText(name));
        return;
    }
    gameModes.emplace(name, mode);
}

GameMode* GameModeFactory::SearchElement(GameModeName name) const {
    auto found = gameModes.find(name);
    if (found == gameModes.end()) {
        engine::Logger::Error("Game Mode Name Not Found ", GameModeNameText(name));
        return nullptr;
    }
    return found->second;
}

void GameModeFactory::PlayGame(GameModeName name) {
    RegisterSaveAction();
    // An unregistered name leaves this null, and the handlers below then do nothing beyond
    // logging. Listeners of the hook must cast the payload to GameMode*.
    currentGameMode = SearchElement(name);
    onPlayGameExtended.Invoke(std::any(currentGameMode));
}

void GameModeFactory::SetGameModeInfo(const std::string& info) {
    gameModeInfo = info;
    if (gameModeInfoOutside) gameModeInfoOutside->SetValue(info);
}

void GameModeFactory::OnWrongNumber() {
    if (currentGameMode && currentGameMode->GetCountMistake())
        currentGameMode->GetCountMistake()->WrongNumber();
}

void GameModeFactory::OnReplayGame() {
    if (!currentGameMode) {
        engine::Logger::Error(NO_CURRENT_MODE);
        return;
    }
    currentGameMode->ReplayGame();
}

void GameModeFactory::OnFinishGame(bool winGame) {
    if (!currentGameMode) {
        engine::Logger::Error(NO_CURRENT_MODE);
        return;
    }
    // A second finish of the same game (two win notifications) must not count twice.
    if (!currentGameMode->IsPlaying()) return;
    // FinishGame clears the playing flag through Reset, which is what makes the check above stop a
    // second call.
    currentGameMode->FinishGame(winGame);
    UnregisterSaveAction();
}

void GameModeFactory::OnReset() {
    if (!currentGameMode) {
        engine::Logger::Error(NO_CURRENT_MODE);
        return;
    }
    currentGameMode->Reset();
}

void GameModeFactory::OnBackHomeToResultPopup() {
    if (!currentGameMode) {
        engine::Logger::Error(NO_CURRENT_MODE);
        return;
    }
    currentGameMode->BackHomeToResultPopup();
    UnregisterSaveAction();
}

void GameModeFactory::LateUpdate(float /*deltaTime*/) {
    SaveIfRecordChanged();
}

void GameModeFactory::SaveIfRecordChanged() {
    if (!currentGameMode || !currentGameMode->IsPlaying() || !currentGameMode->currentLevelData) return;
    // Several changes in one frame lead to one save: if revision 7 was saved and three moves bring
    // it to 10, only 10 is written. The address is compared as well, since another record could
    // have the same revision.
    const SudokuLevelData& record = currentGameMode->currentLevelData->Current();
    // A new record (a game just started or resumed) counts as a change too.
    if (&record == savedRecord && record.Revision() == savedRevision) return;
    // Noted before saving, so a change made to the record during the save is picked up in the next
    // frame.
    savedRecord = &record;
    savedRevision = record.Revision();
    SaveCurrentGame();
}

void GameModeFactory::SaveCurrentGame() {
    if (currentGameMode) currentGameMode->SaveData();
}

void GameModeFactory::RegisterSaveAction() {
    // Removing first keeps a single entry when games start one after another without a finish
    // between them.
    UnregisterSaveAction();
    SaveDataQuitGame::AddSaveData({this, &GameModeFactory::SaveCurrentGame});
}

void GameModeFactory::UnregisterSaveAction() {
    // The delegate must name the same object and method as the one added, or the entry would not
    // be found.
    SaveDataQuitGame::RemoveSaveData({this, &GameModeFactory::SaveCurrentGame});
}

std::string GameModeFactory::HomeScreenId() const {
    return currentGameMode ? currentGameMode->HomeScreenId() : GameMode::DEFAULT_HOME_SCREEN;
}
