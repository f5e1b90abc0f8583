#pragma once
// One emotion: its kind, the picker's icon, the sound played when it shows
// and the frames of its animated sticker (our own SVG frames, played in order).
#include <string>
#include <vector>

#include "duel/EmotionType.h"

struct EmotionData {
    EmotionType emotionType = EmotionType::Happy;
    int id = 0;
    std::string icon;
    std::string emotionSound;
    std::vector<std::string> emotionSpriteSheet;

    bool operator==(const EmotionData&) const = default;
};
