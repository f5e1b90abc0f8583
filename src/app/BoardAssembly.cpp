#include "app/BoardAssembly.h"

#include <memory>
#include <string>

#include "board/GameScreenView.h"
#include "board/ICell.h"
#include "board/NumberInput.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutput.h"
#include "board/SudokuOutputCellsSelected.h"
#include "board/SudokuOutputGridCellsAnimation.h"
#include "board/SudokuOutputWinAnimation.h"
#include "board/ToolButton.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "play/CountMistakesNumber.h"
#include "play/GameMode.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "play/SudokuGameResult.h"
#include "play/SudokuInput.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ConstValue.h"
#include "ui/FrontEndBuilder.h"
#include "ui/PausePopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenContainer.h"
#include "util/StringUtility.h"
#include "variants/SudokuGameModeFactory.h"

namespace app {

namespace {

struct BoardWiring {
    GameScreenView* view = nullptr;
    PlaySystems* play = nullptr;
    UIScreenContainer* screens = nullptr;
    UIPopupContainer* popups = nullptr;
    PausePopup* pause = nullptr;
    std::function<void()> pendingEntryFinished;
};

// The difficulty's own localized name, so a language change mid-game renames
// it; the mode's info text where the difficulty has none.
void ShowModeInfo(const BoardWiring& wiring) {
    auto* holder =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    auto* difficulties = SearchDataFromResourcesFolder::Get<ClassicModeDifficultDataContainerSO>(
        ClassicModeDifficultDataContainerSO::PATH);
    ClassicModeDiffcultData* entry =
        holder && difficulties ? difficulties->Search(holder->Current().difficultIndex) : nullptr;
    IVariable<std::string>* name = entry ? entry->modeDiffcultLocalized : nullptr;
    if (!name)
        name = SearchDataFromResourcesFolder::Get<IVariable<std::string>>(ResourcesPathGame::GAME_MODE_INFO);
    GameModeFactory* modes = wiring.play ? wiring.play->gameModeFactory : nullptr;
    GameMode* mode = modes ? modes->currentGameMode : nullptr;
    wiring.view->ShowModeTitle(mode ? mode->GetGameModeName() : GameModeName::Normal);
    wiring.view->ShowDifficulty(name, mode ? mode->sudokuModeName : SudokuModeName::Normal);
}

void ShowMistakes(const BoardWiring& wiring) {
    auto* holder =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    if (!holder) return;
    const SudokuLevelData& record = holder->Current();
    wiring.view->ShowMistakes(record.currentMistakes, record.totalMistakes);
}

// The pad's counts and the header's mistakes follow the record in the frame of the move.
void RefreshPad(const BoardWiring& wiring) {
    if (wiring.play && wiring.play->numberPad) wiring.play->numberPad->RefreshRemainingCounts();
    ShowMistakes(wiring);
}

bool GameInPlay(const BoardWiring& wiring) {
    GameModeFactory* modes = wiring.play ? wiring.play->gameModeFactory : nullptr;
    return modes && modes->currentGameMode && modes->currentGameMode->IsPlaying();
}

// "03:25 - Easy", as the menu's Continue will show it. A finished game
// (its solved board still flashing) has nothing to pause.
void OpenPause(const BoardWiring& wiring) {
    auto* holder =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    if (!GameInPlay(wiring) || !holder || !holder->GetValue()) return;
    const std::string time = StringUtility::ConvertToMinuteSecond(holder->Current().playedTime);
    const std::string& difficulty = wiring.view->difficulty ? wiring.view->difficulty->text : std::string();
    wiring.pause->Open(difficulty.empty() ? time
                                          : StringUtility::CreateStringWithParams(time, " - ", difficulty));
}

// Leaving a game in play keeps it: the play-mode core saves it under its
// resume key, as on a pause, and the menu's Continue shows it at once. A hint
// still in its light lands first, so it is saved with the game (and a hint
// on the last cell wins it, counted as any win).
void LeaveGame(const BoardWiring& wiring) {
    GameMode* mode = GameInPlay(wiring) ? wiring.play->gameModeFactory->currentGameMode : nullptr;
    if (mode && mode->AsksBeforeLeaving()) {
        mode->RequestLeave();
        return;
    }
    if (GameInPlay(wiring)) wiring.view->board->Output().FinishMoveInFlight();
    if (GameInPlay(wiring)) wiring.play->gameModeFactory->OnReset();
    if (wiring.popups) wiring.popups->HideAllActivePopups();
    if (wiring.screens)
        wiring.screens->Show(wiring.play && wiring.play->gameModeFactory ? wiring.play->gameModeFactory->HomeScreenId()
                                                                         : ConstValue::ScreenObjName::MENU);
}

void PlacePadKeys(const BoardWiring& wiring) {
    for (auto& [digit, key] : wiring.play->numberPad->numberInputCollection)
        if (key) wiring.view->PlaceKey(key->ButtonObject(), digit);
}

void BindTools(const std::shared_ptr<BoardWiring>& wiring) {
    SudokuOutput& output = wiring->view->board->Output();
    wiring->view->undo->button->onClick.Bind([&output] { output.OnUndoClicked(); });
    wiring->view->erase->button->onClick.Bind([&output] { output.OnEraserClicked(); });
    wiring->view->hint->button->onClick.Bind([&output] { output.OnHintBooster(); });
    wiring->view->hint->SetBadge(0);
    auto* notesOn = SearchDataFromResourcesFolder::Get<IVariable<bool>>(ResourcesPathGame::NOTE_CELL_ENABLED);
    auto* notesChanged =
        SearchDataFromResourcesFolder::Get<IGameEvent<bool>>(ResourcesPathGame::EVT_NOTE_CELL_ENABLED);
    ToolButton* notes = wiring->view->notes;
    notes->button->onClick.Bind([notesOn, notesChanged, notes] {
        if (!notesOn) return;
        const bool on = !notesOn->GetValue();
        notesOn->SetValue(on);
        notes->SetPill(on);
        if (notesChanged) notesChanged->Raise(on);
    });
    for (auto hook :
         {&output.onFillNumberWrong, &output.onEraserClickedExtended, &output.onUndoClickedExtended})
        hook->Bind([wiring] { RefreshPad(*wiring); });
    output.onFillNumberCorrect.Bind([wiring](const std::any&) { RefreshPad(*wiring); });
    if (wiring->screens) wiring->view->backButton->onClick.Bind([wiring] { LeaveGame(*wiring); });
    if (wiring->pause) {
        wiring->view->pauseButton->onClick.Bind([wiring] { OpenPause(*wiring); });
        wiring->pause->onMainMenuClicked.Bind([wiring] { LeaveGame(*wiring); });
    }
    // The same settings as on the menu: a language or theme change shows at once.
    if (wiring->popups)
        wiring->view->settingsButton->onClick.Bind(
            [wiring] { wiring->popups->OnShowPopup(ConstValue::POPUP_SETTINGS); });
}

void BindPlay(const std::shared_ptr<BoardWiring>& wiring) {
    PlaySystems& play = *wiring->play;
    SudokuBoardView& board = *wiring->view->board;
    SudokuOutput& output = board.Output();
    board.UseRuleVariants(play.sudokuGameModeFactory);
    if (SudokuInput* pad = play.numberPad) {
        pad->numberButtonsPool = wiring->view->keyPool;
        board.UseNumberPad(*pad);
    }
    if (GameModeFactory* modes = play.gameModeFactory)
        output.onFillNumberWrong.Bind([modes] { modes->OnWrongNumber(); });
    if (SudokuGameResult* result = play.gameResult)
        output.onFillNumberCorrect.Bind(
            [result](const std::any& param) { result->OnCheckLevelCompleted(param); });

    // A second chance takes a mistake back: the header shows it at once.
    for (GameMode* mode : play.modes)
        if (auto* mistakes = dynamic_cast<CountMistakesNumber*>(mode->GetCountMistake()))
            mistakes->onMistakeNumberTextChanged.Bind(
                [wiring](const std::string&) { ShowMistakes(*wiring); });
    GameModeFactory* modes = play.gameModeFactory;
    if (!modes) return;
    modes->onGameLoaded.Bind([wiring](const std::any&) {
        if (wiring->screens) wiring->screens->Show(ConstValue::ScreenObjName::GAME);
        wiring->view->board->LoadGame();
        if (SudokuInput* pad = wiring->play->numberPad) {
            pad->Reset();
            pad->LoadContent();
            PlacePadKeys(*wiring);
        }
        ShowMistakes(*wiring);
        ShowModeInfo(*wiring);
    });
    // The start animation is the board's entry; input opens when it ends.
    modes->startGameAnimation = [wiring](std::function<void()> finished) {
        wiring->pendingEntryFinished = std::move(finished);
    };
    board.GridAnimation().onFinishAnimation.Bind([wiring] {
        if (auto finished = std::move(wiring->pendingEntryFinished)) finished();
        wiring->pendingEntryFinished = nullptr;
    });
    modes->onGameWon.Bind([&board] { board.WinAnimation().Play(nullptr); });
}

void RegisterScriptTargets(GameContext& context, const std::shared_ptr<BoardWiring>& wiring) {
    context.scriptTargets.cell = [wiring](int row, int column) {
        return wiring->view->board->CellObject(row, column);
    };
    context.scriptTargets.digitKey = [wiring](int digit) -> engine::SceneObject* {
        if (!wiring->play || !wiring->play->numberPad) return nullptr;
        auto& keys = wiring->play->numberPad->numberInputCollection;
        auto found = keys.find(digit);
        return found != keys.end() && found->second ? &found->second->ButtonObject() : nullptr;
    };
    context.state.Provide(GameStateReport::SELECTED, [wiring]() -> nlohmann::ordered_json {
        const auto& selection = wiring->view->board->Selection();
        if (selection.rowSelected < 0 || selection.colSelected < 0) return nullptr;
        return nlohmann::ordered_json::array({selection.rowSelected, selection.colSelected});
    });
}

}  // namespace

void BoardAssembly::Build(GameContext& context) {
    auto wiring = std::make_shared<BoardWiring>();
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    wiring->screens = front ? front->nav.screens : nullptr;
    wiring->popups = front ? front->nav.popups : nullptr;
    wiring->play = context.play.get();
    if (front && front->nav.popups && front->nav.popupsRoot) wiring->pause = &PausePopup::Build(front->nav);

    engine::SceneObject& screenObject = context.canvas.Object().AddChild(ConstValue::ScreenObjName::GAME);
    screenObject.Layout().Stretch();
    // Popups stay above the game screen.
    if (front && front->nav.popupsRoot) screenObject.SetSiblingIndex(front->nav.popupsRoot->SiblingIndex());
    auto& screen = screenObject.AddComponent<UIScreen>();
    screen.id = ConstValue::ScreenObjName::GAME;
    if (wiring->screens) wiring->screens->allScreens.push_back(&screen);

    // The phone's back key: the top popup first, otherwise leave the game as
    // the back button does. Popups that must be answered never get here.
    screen.OnBackExtendEvent.Bind([wiring] {
        if (wiring->popups && wiring->popups->IsPopupOpen()) {
            wiring->popups->HideLastPopup();
            return;
        }
        LeaveGame(*wiring);
    });

    wiring->view = &GameScreenView::Build(screenObject);
    // Play first: the mistake counter counts before the screen shows the count.
    if (wiring->play) BindPlay(wiring);
    BindTools(wiring);
    // The bindings above hold the wiring; it lives as long as the screen.
    RegisterScriptTargets(context, wiring);
}

}  // namespace app
