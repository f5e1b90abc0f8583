/*
 * Runs the opponent search on the callbacks of a countdown timer: Awake binds them, a start draws
 * the duration, ticks show provisional bots and the end draws the last one. Each change is written
 * into the shared identity object first and then announced. Awake must run before a search starts,
 * or no tick reaches this component.
 */
#include "duel/SearchOpponent.h"

#include "duel/OpponentUserDataSO.h"
#include "engine/core/Logger.h"
#include "progression/CountdownTimer.h"

void SearchOpponent::Awake() {
    if (!countTimeFindMatch || !opponentUserData) {
        engine::Logger::Error("[Duel] The opponent search needs its timer and the bot identity");
        return;
    }
    countTimeFindMatch->enabledTimeLimit = true;
    countTimeFindMatch->onCountdownTick.Bind([this](float elapsed) { OnRemainTimeFindMatch(elapsed); });
    countTimeFindMatch->onCountdownEnd.Bind([this] { OnSearchOpponentSuccess(); });
}

void SearchOpponent::OnReturnDefault() {
    countDot = MIN_DOTS_SEARCH;
    // Set before the event, so a listener asking ShowsDefault gets the new answer; only the name
    // is replaced, the avatar index stays.
    showsDefault = true;
    if (opponentUserData) {
        opponentUserData->userData.nameDisplay = opponentLocalized ? opponentLocalized->GetValue() : "";
        evtUserChangeInfo.Invoke(opponentUserData->userData);
    }
    onReturnDefaultExtended.Invoke();
}

void SearchOpponent::OnStartSearchOpponent() {
    if (!countTimeFindMatch) return;
    elapsedTime = 0.0f;
    lastTick = 0.0f;
    searching = true;
    countTimeFindMatch->StartCountdownWithTimerLimitCustom(durationFindMatchRnd.GetValueRnd());
}

void SearchOpponent::StopSearch() {
    if (countTimeFindMatch) countTimeFindMatch->DisableCountTimer();
    searching = false;
}

std::string SearchOpponent::NextDots() {
    // The count moves before use, so the first tick after a reset to 1 shows two dots; 5 wraps to
    // 1.
    countDot = countDot >= MAX_DOTS_SEARCH ? MIN_DOTS_SEARCH : countDot + 1;
    return std::string(static_cast<std::size_t>(countDot), '.');
}

void SearchOpponent::OnRemainTimeFindMatch(float elapsed) {
    // Ticks carry the total elapsed time, so only the difference is added: with a delay of 0.1,
    // ticks at 0.06 and 0.12 change the bot on the second.
    elapsedTime += elapsed - lastTick;
    lastTick = elapsed;
    if (elapsedTime < delayedChangeOpponent || !opponentUserData) return;
    elapsedTime = 0.0f;
    opponentUserData->CreateBotAccount();
    const std::string searchingText = searchLocalized ? searchLocalized->GetValue() : "";
    opponentUserData->userData.nameDisplay = searchingText + NextDots();
    showsDefault = false;
    evtUserChangeInfo.Invoke(opponentUserData->userData);
    onSearchOpponentExtended.Invoke();
}

void SearchOpponent::OnSearchOpponentSuccess() {
    searching = false;
    if (!opponentUserData) return;
    // Drawn once more because a tick leaves the searching text in the name.
    opponentUserData->CreateBotAccount();
    showsDefault = false;
    evtUserChangeInfo.Invoke(opponentUserData->userData);
    onSearchOpponentCompletedExtended.Invoke();
}
