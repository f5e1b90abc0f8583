#pragma once
// The four kinds of emotion a duel side can send (stored as their ints).
enum class EmotionType : int { Happy = 0, Sad = 1, Angry = 2, Troll = 3 };

inline constexpr int EMOTION_TYPE_COUNT = 4;

inline const char* EmotionTypeName(EmotionType type) {
    switch (type) {
        case EmotionType::Happy:
            return "Happy";
        case EmotionType::Sad:
            return "Sad";
        case EmotionType::Angry:
            return "Angry";
        case EmotionType::Troll:
            return "Troll";
    }
    return "Happy";
}
