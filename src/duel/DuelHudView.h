#pragma once
// What a duel adds to the game screen: in place of the info row, both
// sides' names, scores, score bars and hearts with the duel clock between
// them; an emotion button in the top bar with its picker of four stickers;
// and where each side's emotions show above the board.
// Objects a script taps: game/top_bar/emotion_button,
// game/emotion_picker/emotion_0 .. emotion_3.
#include <vector>

#include "duel/EmotionData.h"
#include "duel/EmotionFactory.h"
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine
class DuelScoreBar;
class EmotionDisplay;
class GameScreenView;
class OpponentDisplayEmotion;

class DuelHudView : public engine::Component {
public:
    static constexpr float TOP = 206.0f;
    static constexpr float HEIGHT = 120.0f;
    static constexpr float SIDE_WIDTH = 420.0f;
    static constexpr float STICKER = 264.0f;

    engine::SceneObject* hud = nullptr;
    engine::SceneObject* infoRow = nullptr;  // the classic info row the duel stands in for
    engine::SceneObject* emotionButton = nullptr;
    engine::SceneObject* picker = nullptr;
    engine::Label* myName = nullptr;
    engine::Label* opponentName = nullptr;
    engine::Label* clock = nullptr;
    DuelScoreBar* myBar = nullptr;
    DuelScoreBar* opponentBar = nullptr;
    engine::SceneObject* myHearts = nullptr;
    engine::SceneObject* opponentHearts = nullptr;
    EmotionDisplay* myEmotion = nullptr;
    EmotionDisplay* opponentEmotion = nullptr;
    OpponentDisplayEmotion* opponentAnswers = nullptr;
    EmotionFactory emotions;
    // The player picked an emotion.
    engine::SceneHook<const EmotionData&> evtEmotionClicked;

    static DuelHudView& Build(GameScreenView& view);

    // The duel's pieces on (a duel loads) or off (another mode loads).
    void ShowDuel(bool duel);
    void TogglePicker();
    void OnEmotionClicked(const EmotionData& emotion);

private:
    void BuildSide(engine::SceneObject& parent, bool mine);
    void BuildPicker(engine::SceneObject& parent);
    EmotionDisplay& BuildSticker(engine::SceneObject& parent, const char* name, float x);
};
