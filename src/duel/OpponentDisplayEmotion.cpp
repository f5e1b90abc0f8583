/*
 * Answers a player's emotion in two steps, a chance draw and then a delayed display, both open
 * only between LoadContent and Reset.
 */
#include "duel/OpponentDisplayEmotion.h"

#include "duel/EmotionDisplay.h"
#include "duel/EmotionFactory.h"
#include "play/Timer.h"
#include "util/RandomUtility.h"

void OpponentDisplayEmotion::Reset() {
    answering = false;
    // Drops an answer still waiting out its delay.
    Timer::StopSchedule(this);
}

void OpponentDisplayEmotion::OnPlayerEmotion(const EmotionData&) {
    if (!answering) return;
    // With a rate of 20, a draw of 19 answers and 20 stays silent.
    if (rateRndCanShowEmotion.GetValueRnd() >= rateCanShowEmotion) return;
    Timer::Schedule(this, delayedDisplayEmotion, [this] {
        if (answering) ShowRandomEmotion();
    });
}

void OpponentDisplayEmotion::ShowRandomEmotion() {
    if (!searchEmotion || !emotionDisplay) return;
    const auto type = static_cast<EmotionType>(RandomUtility::RandomInteger(0, EMOTION_TYPE_COUNT));
    const std::vector<EmotionData> list = searchEmotion->Search(type);
    if (list.empty()) return;
    emotionDisplay->DisplayEmotion(list[static_cast<std::size_t>(RandomUtility::RandomInteger(0, static_cast<int>(list.size())))]);
}
