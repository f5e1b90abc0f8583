/*
 * Wires the duel mode to its screen, game HUD and popups. Build creates the three views and
 * gathers them with the mode and services in one DuelObjects; the Bind functions then connect
 * hooks both ways, so taps become requests to the mode and the mode's signals redraw the views.
 * Many hooks hold their own copy of DuelObjects, so it must be complete before the first Bind
 * call. State reads the same objects back as JSON.
 */
#include "duel/DuelSceneBuilder.h"

#include <memory>

#include "board/GameScreenView.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutput.h"
#include "duel/BattleDuelMode.h"
#include "duel/CountMistakesBattleDuelMode.h"
#include "duel/DuelHudView.h"
#include "duel/DuelIdentityCard.h"
#include "duel/DuelPopups.h"
#include "duel/DuelScreenView.h"
#include "duel/EmotionDisplay.h"
#include "duel/MyBehaviour.h"
#include "duel/OpponentBehaviour.h"
#include "duel/OpponentDisplayEmotion.h"
#include "duel/SearchOpponent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "play/GameModeFactory.h"
#include "play/Timer.h"
#include "shared/BoolVariable.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedStrings.h"
#include "ui/StringLocalizedVariable.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenContainer.h"

namespace {

// Asks the provider on each call, so a changed profile shows up at the next redraw; without one
// the side is a localized "you" with avatar 0 and level 1.
DuelIdentity PlayerOf(const DuelObjects& duel) {
    if (duel.services.playerIdentity) return duel.services.playerIdentity();
    return DuelIdentity{LocalizedStrings::Text("duel_you"), 0, 1};
}

void ShowPlayerCard(const DuelObjects& duel) {
    const DuelIdentity player = PlayerOf(duel);
    duel.screen->me->ShowIdentity(player, false);
    duel.screen->me->ShowLevel(player.level);
    // Until the mode knows the stats, the card gets no figures instead of zeros.
    if (duel.mode->statsKnown)
        duel.screen->me->ShowStats(duel.mode->winStats, duel.mode->loseStats);
    else
        duel.screen->me->ShowStats(std::nullopt, std::nullopt);
}

void ShowDifficulty(const DuelObjects& duel) {
    const int difficulty = duel.mode->difficultIndexBattleDuel;
    duel.screen->ShowDifficultyName(duel.services.difficultyName ? duel.services.difficultyName(difficulty)
                                                                 : std::string());
}

// The duel screen as the player finds it: the neutral opponent, the play button.
void ShowIdle(const DuelObjects& duel) {
    // Pending covers the found opponent as well as the search (see Phase), so showing the screen
    // again in that time leaves the opponent on the card.
    if (duel.mode->IsSearchPending()) return;
    ShowPlayerCard(duel);
    ShowDifficulty(duel);
    duel.mode->searchOpponent->OnReturnDefault();
    duel.screen->ShowStatus("");
    duel.screen->SetSearching(false);
}

void BindDuelScreen(const DuelObjects& duel, const NavigationRefs& nav) {
    BattleDuelMode& mode = *duel.mode;
    DuelScreenView& screen = *duel.screen;
    // Captured by value because the struct is a local of Build, and a reference to it would dangle
    // once Build returns. The captured mode reference points at the mode itself, which has to
    // outlive the hooks.
    screen.screen->OnShowImmediateExtended.Bind([duel] { ShowIdle(duel); });
    screen.screen->OnHideImmediateExtended.Bind([&mode] { mode.CancelSearch(); });
    screen.playButton->onClick.Bind([&mode] { BattleDuelMode::Request(mode.difficultIndexBattleDuel); });

    mode.onSearchRequested.Bind([duel, nav](int) {
        nav.popups->HideAllActivePopups();
        // The screen is shown before the searching state is set, because its show hook may run
        // ShowIdle, which ends with SetSearching(false).
        if (nav.screens->CurrentScreenId() != ConstValue::ScreenObjName::VERSUS)
            nav.screens->Show(ConstValue::ScreenObjName::VERSUS);
        ShowPlayerCard(duel);
        ShowDifficulty(duel);
        duel.screen->ShowStatus("");
        duel.screen->SetSearching(true);
    });
    SearchOpponent& search = *mode.searchOpponent;
    // Runs for each identity the search reports; ShowsDefault is asked at that moment to choose
    // between the neutral silhouette and the avatar.
    search.evtUserChangeInfo.Bind(
        [duel](const DuelIdentity& bot) { duel.screen->opponent->ShowIdentity(bot, duel.mode->searchOpponent->ShowsDefault()); });
    search.onReturnDefaultExtended.Bind([duel] {
        duel.screen->opponent->ShowLevel(std::nullopt);
        duel.screen->opponent->ShowStats(std::nullopt, std::nullopt);
    });
    // The opponent's level, wins and losses reach the card only here; until then the search
    // changes name and avatar alone.
    mode.onOpponentFound.Bind([duel] {
        duel.screen->opponent->ShowLevel(duel.mode->opponentLevel.GetValue());
        duel.screen->opponent->ShowStats(duel.mode->opponentWins.GetValue(), duel.mode->opponentLosses.GetValue());
        duel.screen->ShowStatus("duel_found");
    });
    mode.onStatsChanged.Bind([duel] { ShowPlayerCard(duel); });
}

void BindGameScreen(const DuelObjects& duel, GameModeFactory& modes, GameScreenView& gameScreen) {
    BattleDuelMode& mode = *duel.mode;
    DuelHudView& hud = *duel.hud;
    mode.myHearts->container = hud.myHearts;
    mode.opponentCountMistake->container = hud.opponentHearts;
    mode.myBehaviour->scoreProgressBar = hud.myBar;
    mode.opponent->scoreProgressBar = hud.opponentBar;
    // Runs for other modes too, so it also takes the duel's pieces off again. The names are filled
    // in here because the opponent can differ from duel to duel.
    modes.onGameLoaded.Bind([duel, &modes](const std::any&) {
        const bool inDuel = modes.currentGameMode == duel.mode;
        duel.hud->ShowDuel(inDuel);
        if (!inDuel) return;
        duel.hud->myName->SetText(PlayerOf(duel).nameDisplay);
        duel.hud->opponentName->SetText(duel.mode->opponentUserData.GetValue().nameDisplay);
        duel.hud->myEmotion->LoadContent();
        duel.hud->opponentEmotion->LoadContent();
        duel.hud->opponentAnswers->LoadContent();
    });
    // The board serves other modes as well, so a correct fill counts for the duel only while the
    // duel is the current mode.
    gameScreen.board->Output().onFillNumberCorrect.Bind([&mode, &modes](const std::any& param) {
        if (modes.currentGameMode == &mode) mode.myBehaviour->CorrectNumber(param);
    });
    mode.onRemainTimeChanged.Bind([&hud](const std::string& text) { hud.clock->SetText(text); });
    mode.onResetExtended.Bind([&hud] {
        hud.opponentAnswers->Reset();
        if (hud.picker) hud.picker->SetActive(false);
    });
}

// Player first, as in "You 120  ·  Bot 95"; the scores are read at the moment of the call.
std::string ScoresLine(const DuelObjects& duel) {
    return PlayerOf(duel).nameDisplay + " " + std::to_string(duel.mode->MyScore()) + "  ·  " +
           duel.mode->opponentUserData.GetValue().nameDisplay + " " + std::to_string(duel.mode->OpponentScore());
}

void BindPopups(const DuelObjects& duel, const NavigationRefs& nav) {
    BattleDuelMode& mode = *duel.mode;
    DuelPopups& popups = *duel.popups;
    mode.onLeaveRequested.Bind([duel] { duel.popups->OpenSurrender(ScoresLine(duel)); });
    popups.onSurrender.Bind([&mode] { mode.OnSurrender(); });
    mode.onAbandonedDuelCounted.Bind([&popups] { popups.OpenAbandoned(); });
    mode.onDuelFinished.Bind([duel](DuelResult result) {
        // The board takes no more taps while the result is on its way.
        if (duel.mode->prevClickedAnimationPlaying) duel.mode->prevClickedAnimationPlaying->SetValue(true);
        // Scores and rewards are read when the timer fires, not when the duel ends, so the mode
        // has to keep them for RESULT_DELAY; the result itself is captured.
        Timer::Schedule(duel.hud, DuelSceneBuilder::RESULT_DELAY, [duel, result] {
            duel.popups->OpenResult(result, ScoresLine(duel), duel.mode->LastRewards());
        });
    });
    popups.onPlayAgain.Bind([&mode] { BattleDuelMode::Request(mode.difficultIndexBattleDuel); });
    popups.onBackToDuelScreen.Bind([nav] { nav.screens->Show(ConstValue::ScreenObjName::VERSUS); });
    popups.onHome.Bind([nav] { nav.screens->Show(ConstValue::ScreenObjName::MENU); });
}

nlohmann::ordered_json RewardsState(const std::vector<ResourceData>& rewards) {
    // Starts as an array so that an empty reward list gives [] and not null.
    auto list = nlohmann::ordered_json::array();
    for (const ResourceData& line : rewards)
        list.push_back({{"resourceId", static_cast<int>(line.resourceId)}, {"amount", line.amount}});
    return list;
}

nlohmann::ordered_json EmotionState(const EmotionDisplay* display) {
    if (!display || !display->Showing()) return nullptr;
    return EmotionTypeName(display->Showing()->emotionType);
}

// The order decides, since several states can hold at once. Searching is tested before pending,
// which without a running search means an opponent is found. The last result comes at the end, so
// a rematch search reads "searching" even if the earlier result is still stored.
const char* Phase(const BattleDuelMode& mode) {
    if (mode.IsPlaying()) return "playing";
    if (mode.searchOpponent && mode.searchOpponent->IsSearching()) return "searching";
    if (mode.IsSearchPending()) return "found";
    if (mode.LastResult() != DuelResult::None) return "finished";
    return "idle";
}

}  // namespace

DuelObjects DuelSceneBuilder::Build(BattleDuelMode& mode, GameModeFactory& modes, GameScreenView& gameScreen,
                                    engine::SceneObject& screensParent, const NavigationRefs& nav,
                                    DuelServices services) {
    DuelObjects duel;
    duel.mode = &mode;
    // Filled before the popups and the level provider, which read duel.services; the moved-from
    // parameter is not used again.
    duel.services = std::move(services);
    duel.screen = &DuelScreenView::Build(screensParent, nav);
    duel.hud = &DuelHudView::Build(gameScreen);
    duel.popups = &DuelPopups::Build(nav, duel.services.claim);
    auto identity = duel.services.playerIdentity;
    // Keeps the provider and not its answer, so the level is current whenever it is read; the
    // fallback 1 matches PlayerOf.
    mode.opponentLevel.myUserLeveIndex = [identity] { return identity ? identity().level : 1; };
    mode.searchOpponent->opponentLocalized = &LocalizedStrings::Get("duel_opponent");
    mode.searchOpponent->searchLocalized = &LocalizedStrings::Get("duel_searching");
    BindDuelScreen(duel, nav);
    BindGameScreen(duel, modes, gameScreen);
    BindPopups(duel, nav);
    return duel;
}

nlohmann::ordered_json DuelSceneBuilder::State(const DuelObjects& duel) {
    const BattleDuelMode& mode = *duel.mode;
    nlohmann::ordered_json opponent = mode.opponentUserData.GetValue().ToState();
    // ToState has already written a "level" key from the identity; this replaces it with the value
    // of opponentLevel, while wins and losses are new keys.
    opponent["level"] = mode.opponentLevel.GetValue();
    opponent["wins"] = mode.opponentWins.GetValue();
    opponent["losses"] = mode.opponentLosses.GetValue();
    return {{"phase", Phase(mode)},
            {"difficulty", mode.difficultIndexBattleDuel},
            {"target", mode.scoresRequestWinGame},
            {"myScore", mode.MyScore()},
            {"opponentScore", mode.OpponentScore()},
            {"myHearts", mode.myHearts->HeartsLeft()},
            {"opponentHearts", mode.opponentCountMistake->HeartsLeft()},
            {"clock", mode.remainTimeText},
            {"botPaused", mode.opponent->IsPaused()},
            {"opponent", opponent},
            {"winStats", mode.winStats},
            {"loseStats", mode.loseStats},
            {"result", DuelResultName(mode.LastResult())},
            {"rewards", RewardsState(mode.LastRewards())},
            {"myEmotion", EmotionState(duel.hud->myEmotion)},
            {"opponentEmotion", EmotionState(duel.hud->opponentEmotion)}};
}
