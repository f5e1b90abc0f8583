#pragma once
// The bot's answers: when the player sends an emotion, the bot sometimes
// answers after a short delay with a random emotion of a random kind.
#include "duel/EmotionData.h"
#include "engine/core/Component.h"
#include "util/RandomFloatValue.h"

class EmotionDisplay;
class EmotionFactory;

class OpponentDisplayEmotion : public engine::Component {
public:
    float rateCanShowEmotion = 20.0f;
    RandomFloatValue rateRndCanShowEmotion{0.0f, 100.0f};
    float delayedDisplayEmotion = 2.0f;
    // Required (handed in by the builder).
    EmotionDisplay* emotionDisplay = nullptr;
    EmotionFactory* searchEmotion = nullptr;

    void LoadContent() { answering = true; }
    void Reset();
    // The player sent an emotion.
    void OnPlayerEmotion(const EmotionData& emotion);
    // Picks a kind, then an emotion of it; nothing when that kind has none.
    void ShowRandomEmotion();

private:
    bool answering = false;
};
