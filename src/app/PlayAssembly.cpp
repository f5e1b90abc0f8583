#include "app/PlayAssembly.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "play/CountMistakesNumber.h"
#include "play/GameMode.h"
#include "play/GameModeFactory.h"
#include "play/GameModeName.h"
#include "play/PlaySceneBuilder.h"
#include "play/SudokuGameResult.h"
#include "play/Timer.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "ui/ConstValue.h"
#include "ui/FrontEndBuilder.h"
#include "ui/GameOverPopup.h"
#include "ui/LocalizedStrings.h"
#include "ui/MainMenuScreen.h"
#include "ui/NewGameConfirmPopup.h"
#include "ui/SecondChancePopup.h"
#include "ui/StringLocalizedVariable.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenContainer.h"
#include "util/StringUtility.h"

namespace app {

namespace {

// A won game stays on its solved board this long (the solved flash plays)
// before the result popup or the menu.
constexpr float SOLVED_STATE_SECONDS = 1.5f;

// What the bindings below reach; everything lives as long as the scene.
struct PlayWiring {
    NavigationRefs nav;
    MainMenuScreen* menu = nullptr;
    GameModeFactory* factory = nullptr;
    // The mode behind the menu's New Game and Continue.
    GameMode* classicMode = nullptr;
    SecondChancePopup* secondChance = nullptr;
    GameOverPopup* gameOver = nullptr;
    NewGameConfirmPopup* newGameConfirm = nullptr;
};

// The one place New Game decides where it leads: the classic difficulty
// list, whose rows start the game.
void ChooseNewClassicGame(const PlayWiring& wiring) {
    if (!wiring.nav.popups->FindPopup(ConstValue::POPUP_NEW_GAME)) {
        engine::Logger::Error("[PlayAssembly] New Game: the scene has no difficulty list");
        return;
    }
    wiring.nav.popups->OnShowPopup(ConstValue::POPUP_NEW_GAME);
}

// A game waiting under Continue is not replaced without a word: the player
// confirms, or takes the waiting game up again.
void AskBeforeNewClassicGame(const PlayWiring& wiring) {
    const auto waiting = wiring.classicMode ? wiring.classicMode->ResumeLine() : std::nullopt;
    if (!waiting || !wiring.newGameConfirm) {
        ChooseNewClassicGame(wiring);
        return;
    }
    wiring.newGameConfirm->Open(*waiting);
}

void WireNewGameConfirm(const PlayWiring& wiring) {
    if (!wiring.newGameConfirm) return;
    wiring.newGameConfirm->onNewGameConfirmed.Bind([wiring] { ChooseNewClassicGame(wiring); });
    if (wiring.classicMode)
        wiring.newGameConfirm->onContinueChosen.Bind([wiring] { wiring.classicMode->PlayResume(); });
}

void ShowScreen(const PlayWiring& wiring, const char* screenId) {
    if (wiring.nav.screens->FindScreen(screenId)) wiring.nav.screens->Show(screenId);
}

// Whatever asked for the game (menu, difficulty list, game-over popup) gives
// way to the board.
void OpenGameScreen(const PlayWiring& wiring) {
    wiring.nav.popups->HideAllActivePopups();
    ShowScreen(wiring, ConstValue::ScreenObjName::GAME);
}

void BackHome(const PlayWiring& wiring) {
    wiring.nav.popups->HideAllActivePopups();
    ShowScreen(wiring, wiring.factory->HomeScreenId().c_str());
}

void RefreshContinueButton(const PlayWiring& wiring) {
    wiring.menu->SetContinueInfo(wiring.classicMode->ResumeLine());
}

void WireMainMenu(const PlayWiring& wiring) {
    if (wiring.classicMode) {
        wiring.classicMode->onResumeChanged.Bind([wiring] { RefreshContinueButton(wiring); });
        wiring.menu->onContinue.Bind([wiring] { wiring.classicMode->PlayResume(); });
    }
    wiring.menu->onNewGame.Bind([wiring] { AskBeforeNewClassicGame(wiring); });
    wiring.factory->onGameLoaded.Bind([wiring](const std::any&) { OpenGameScreen(wiring); });
}

// The mistake counter of the mode in play, when it counts with second chances.
CountMistakesNumber* CurrentMistakes(const PlayWiring& wiring) {
    GameMode* mode = wiring.factory->currentGameMode;
    return mode ? dynamic_cast<CountMistakesNumber*>(mode->GetCountMistake()) : nullptr;
}

// "Easy · 04:12": what was lost, for the game-over popup.
std::string FinishedGameLine(const PlayWiring& wiring) {
    const GameMode* mode = wiring.factory->currentGameMode;
    const auto* record = mode ? mode->currentLevelData : nullptr;
    const std::string time = record && record->GetValue()
                                 ? StringUtility::ConvertToMinuteSecond(record->Current().playedTime)
                                 : std::string();
    const std::string& info = wiring.factory->gameModeInfo;
    if (info.empty()) return time;
    return StringUtility::CreateStringWithParams(info, " · ", time);
}

// The lost game ends through the play-mode core before the popup shows, so
// a player who leaves the app now finds nothing to resume. A second call
// (the decline of a second chance racing the counter) finds no game playing.
void LoseCurrentGame(const PlayWiring& wiring) {
    GameMode* mode = wiring.factory->currentGameMode;
    if (!mode || !mode->IsPlaying()) return;
    wiring.factory->OnFinishGame(false);
    wiring.gameOver->Open(FinishedGameLine(wiring));
}

// The game-over popup's New Game, in the lost game's own mode: the journey
// plays the lost level again, the daily game goes back to its calendar,
// and a classic game offers the difficulty list.
void ChooseGameAfterLoss(const PlayWiring& wiring) {
    GameMode* mode = wiring.factory->currentGameMode;
    if (mode && mode->PlayNewGameAfterLoss()) return;
    if (mode && mode->HomeScreenId() != GameMode::DEFAULT_HOME_SCREEN) {
        BackHome(wiring);
        return;
    }
    ChooseNewClassicGame(wiring);
}

// Every mode's counter opens the same popups.
void WireMistakes(const PlayWiring& wiring, CountMistakesNumber& mistakes) {
    mistakes.lostGameLocalized = &LocalizedStrings::Get(SecondChancePopup::LOST_GAME_KEY);
    mistakes.mistakesLocalized = &LocalizedStrings::Get(SecondChancePopup::MISTAKES_KEY);
    mistakes.onSecondChancePopup.Bind(
        [wiring, &mistakes] { wiring.secondChance->Open(mistakes.secondChanceInfoText); });
    mistakes.onLosePopup.Bind([wiring] { LoseCurrentGame(wiring); });
}

void WireMistakePopups(const PlayWiring& wiring, const std::vector<GameMode*>& modes) {
    for (GameMode* mode : modes)
        if (auto* mistakes = dynamic_cast<CountMistakesNumber*>(mode->GetCountMistake()))
            WireMistakes(wiring, *mistakes);
    wiring.secondChance->onSecondChanceAccepted.Bind([wiring] {
        if (CountMistakesNumber* mistakes = CurrentMistakes(wiring)) mistakes->OnSecondChance();
    });
    wiring.secondChance->onSecondChanceDeclined.Bind([wiring] { LoseCurrentGame(wiring); });
    wiring.gameOver->onNewGameClicked.Bind([wiring] { ChooseGameAfterLoss(wiring); });
    wiring.gameOver->onHomeClicked.Bind([wiring] { BackHome(wiring); });
}

// Runs after the play-mode core has finished the won game. The solved board
// stays a moment, untouchable, for its flash; then the result popup takes
// over, or the menu comes back while the scene has no result popup. A player
// who has left the board meanwhile (a hint finished on the way out) has the
// win counted and stays where they went.
void AfterWin(const PlayWiring& wiring) {
    GameMode* mode = wiring.factory->currentGameMode;
    if (BoolVariable* inputBlocked = mode ? mode->prevClickedAnimationPlaying : nullptr)
        inputBlocked->SetValue(true);
    if (mode && mode->HasOwnResultPopup()) return;
    Timer::Schedule(wiring.factory, SOLVED_STATE_SECONDS, [wiring] {
        if (wiring.nav.screens->CurrentScreenId() != ConstValue::ScreenObjName::GAME) return;
        if (wiring.nav.popups->FindPopup(ConstValue::POPUP_WIN))
            wiring.nav.popups->ShowPopupWithParameter(ConstValue::POPUP_WIN, std::any(true));
        else
            BackHome(wiring);
    });
}

// `play MODE D` raises the mode's own request. Before the mode listens (a
// script's first line) the request waits for the mode's ready signal.
void RoutePlayRequests(PlayRequestRouter& router, GameMode& mode) {
    const GameModeName name = mode.GetGameModeName();
    auto pending = std::make_shared<std::optional<int>>();
    mode.onReadyForPlay.Bind([name, pending] {
        if (!pending->has_value()) return;
        const int difficulty = **pending;
        pending->reset();
        PlaySceneBuilder::RequestGame(name, difficulty);
    });
    router.Route(GameModeNameText(name), [name, pending, &mode](int difficulty) {
        if (mode.IsReadyForPlay()) return PlaySceneBuilder::RequestGame(name, difficulty);
        *pending = difficulty;
        return true;
    });
}

}  // namespace

// The level catalogue, the registries of play modes and rule variants, every
// play mode with its mistake counter; their popups; and the main menu's New
// Game and Continue. `play MODE D` raises that mode's own play request,
// exactly as its button does.
void PlayAssembly::Build(GameContext& context) {
    context.play = std::make_shared<PlaySystems>(PlaySceneBuilder::Build(context.scene.Root()));
    for (GameMode* mode : context.play->modes) RoutePlayRequests(context.playRequests, *mode);

    auto* front = context.scene.FindComponent<FrontEnd>(true);
    if (!front || !front->menu || !front->nav.popups || !front->nav.popupsRoot) {
        engine::Logger::Error("[PlayAssembly] No front end in the scene: the game has no menu or popups");
        return;
    }
    PlayWiring wiring;
    wiring.nav = front->nav;
    wiring.menu = front->menu;
    wiring.factory = context.play->gameModeFactory;
    wiring.classicMode = context.play->Mode(GameModeName::Normal);
    wiring.secondChance = &SecondChancePopup::Build(front->nav);
    wiring.gameOver = &GameOverPopup::Build(front->nav);
    wiring.newGameConfirm = &NewGameConfirmPopup::Build(front->nav);

    WireMainMenu(wiring);
    WireNewGameConfirm(wiring);
    WireMistakePopups(wiring, context.play->modes);
    context.play->gameResult->onWinGame.Bind([wiring] { AfterWin(wiring); });
}

}  // namespace app
