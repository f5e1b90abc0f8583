#pragma once
// Where one side's emotions show: the sticker pops in above the board,
// plays its frames, stays a moment and fades; its sound plays with it. A
// new emotion replaces the one showing.
#include <optional>

#include "duel/EmotionData.h"
#include "engine/core/Component.h"
#include "engine/ui/Tween.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class SpriteSheetPlayer;
}  // namespace engine

class EmotionDisplay : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.2f;
    static constexpr float SHOW_SECONDS = 1.8f;
    static constexpr float FADE_SECONDS = 0.3f;

    engine::SceneObject* rectEmotion = nullptr;  // the sticker, with its group and sprite player
    engine::SpriteSheetPlayer* emotionSprite = nullptr;
    engine::CanvasGroup* group = nullptr;

    void LoadContent();
    void DisplayEmotion(const EmotionData& emotion);
    void Reset();
    // The emotion on screen now, if any.
    const std::optional<EmotionData>& Showing() const { return showing; }

private:
    void KillTweens();
    engine::Tween pop;
    engine::Tween fade;
    std::optional<EmotionData> showing;
};
