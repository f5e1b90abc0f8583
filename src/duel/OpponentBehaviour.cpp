/*
 * Plays the bot as a loop on its placement timer: each end of the countdown draws the next delay,
 * then draws whether this placement is a mistake. Awake binds the timer once, LoadContent starts
 * the loop and Reset ends it. Results leave through the heart row and the two hooks.
 */
#include "duel/OpponentBehaviour.h"

#include "duel/CountMistakesBattleDuelMode.h"
#include "duel/DuelScoreBar.h"
#include "duel/DuelTuning.h"
#include "engine/core/Logger.h"
#include "progression/CountdownTimer.h"

void OpponentBehaviour::Awake() {
    if (!fillNumberCountTime || !countMistakes) {
        engine::Logger::Error("[Duel] The bot needs its placement timer and its heart row");
        return;
    }
    fillNumberCountTime->enabledTimeLimit = true;
    fillNumberCountTime->onCountdownEnd.Bind([this] { OnFillNumber(); });
}

bool OpponentBehaviour::IsPaused() const {
    return fillNumberCountTime && fillNumberCountTime->IsPaused();
}

void OpponentBehaviour::LoadContent(int target, std::uint64_t seed) {
    // Seeded before the timer starts, because the first delay is already drawn from this source.
    random.Seed(seed);
    scoresRequestWinGame = target;
    score = 0;
    completed = false;
    playing = true;
    scoreResultPopupDisplay = "0";
    if (scoreProgressBar) scoreProgressBar->SetProgressImmediate(scoresRequestWinGame, 0);
    StartPlacementTimer();
}

void OpponentBehaviour::StartPlacementTimer() {
    if (!fillNumberCountTime) return;
    fillNumberCountTime->StartCountdownWithTimerLimitCustom(fillNumberTimeRnd.GetValueRnd(random));
}

void OpponentBehaviour::OnFillNumber() {
    if (!playing) return;
    // Restarted before the placement, which may end the duel: a Reset called from a hook then
    // stops this new countdown, while one started afterwards would run on.
    StartPlacementTimer();
    // With a rate of 3, a draw of 2.9 is a mistake and 3.0 is a correct number.
    if (percentWrongNumber.GetValueRnd(random) < rateFillWrongNumber)
        WrongNumber();
    else
        CorrectNumber();
}

void OpponentBehaviour::CorrectNumber() {
    score += DuelTuning::SCORE_PER_NUMBER;
    if (scoreProgressBar) scoreProgressBar->SetProgressAnimation(scoresRequestWinGame, score);
    onOpponentFillCorrect.Invoke();
    // Set before the completion hook, so its listeners read the final score.
    scoreResultPopupDisplay = std::to_string(score);
    // A target of 0 is no board at all: it finishes nothing.
    if (scoresRequestWinGame > 0 && score >= scoresRequestWinGame && !completed) {
        completed = true;
        onOpponentCompletedLevel.Invoke();
    }
}

void OpponentBehaviour::WrongNumber() {
    if (countMistakes) countMistakes->WrongNumber();
}

void OpponentBehaviour::Reset() {
    playing = false;
    if (fillNumberCountTime) fillNumberCountTime->DisableCountTimer();
}
