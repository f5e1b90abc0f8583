/*
 * Files the configured emotions by kind and hands out copies of those lists. Search reads only the
 * filed map, so a change to emotionDatas shows after the next RegisterEmotions. DefaultCatalogue
 * just returns a list and registers nothing.
 */
#include "duel/EmotionFactory.h"

#include <algorithm>
#include <cctype>
#include <string>

void EmotionFactory::RegisterEmotions() {
    emotions.clear();
    for (const EmotionData& emotion : emotionDatas) {
        auto& list = emotions[emotion.emotionType];
        // Equality compares all fields, so two emotions with one id but different sounds are both
        // kept.
        if (std::find(list.begin(), list.end(), emotion) == list.end()) list.push_back(emotion);
    }
}

std::vector<EmotionData> EmotionFactory::Search(EmotionType type) {
    auto found = emotions.find(type);
    return found == emotions.end() ? std::vector<EmotionData>() : found->second;
}

std::vector<EmotionData> EmotionFactory::DefaultCatalogue() {
    std::vector<EmotionData> catalogue;
    for (int kind = 0; kind < EMOTION_TYPE_COUNT; ++kind) {
        EmotionData emotion;
        emotion.emotionType = static_cast<EmotionType>(kind);
        emotion.id = kind;
        std::string name = EmotionTypeName(emotion.emotionType);
        // Kind 1 becomes "sad", with the sound "emotion_sad" and frames "Emotions/sad_0.svg" to
        // "Emotions/sad_3.svg".
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        emotion.emotionSound = "emotion_" + name;
        for (int frame = 0; frame < FRAMES_PER_STICKER; ++frame)
            emotion.emotionSpriteSheet.push_back("Emotions/" + name + "_" + std::to_string(frame) + ".svg");
        emotion.icon = emotion.emotionSpriteSheet.front();
        catalogue.push_back(emotion);
    }
    return catalogue;
}
