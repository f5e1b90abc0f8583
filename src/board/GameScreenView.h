#pragma once
// The game screen, top to bottom: the top bar (back, mode title, settings),
// the info row (difficulty, mistakes, clock with pause), the board, the tool
// buttons (undo, erase, notes with its pill, hint with its badge) and the
// row of the number pad. Measures are reference pixels of the 1080 x 1920
// layout.
#include <array>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine
class PoolsSceneBehaviour;
class SudokuBoardView;
class ToolButton;

class GameScreenView : public engine::Component {
public:
    static constexpr float BOARD_LEFT = 36.0f;
    static constexpr float BOARD_TOP = 330.0f;
    static constexpr float BOARD_SIDE = 1008.0f;
    static constexpr float PAD_TOP = 1600.0f;
    static constexpr float PAD_HEIGHT = 220.0f;
    static constexpr float KEY_WIDTH = 112.0f;

    engine::Button* backButton = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Label* title = nullptr;
    engine::Label* difficulty = nullptr;
    engine::Label* mistakes = nullptr;
    engine::Label* clock = nullptr;
    SudokuBoardView* board = nullptr;
    ToolButton* undo = nullptr;
    ToolButton* erase = nullptr;
    ToolButton* notes = nullptr;
    ToolButton* hint = nullptr;
    engine::SceneObject* numberPad = nullptr;
    PoolsSceneBehaviour* keyPool = nullptr;

    // Builds the screen into `screen`, which spans the canvas.
    static GameScreenView& Build(engine::SceneObject& screen);
    // Puts the key of digit d (1..9) in its column of the pad row.
    void PlaceKey(engine::SceneObject& key, int digit) const;

private:
    void BuildTopBar(engine::SceneObject& screen);
    void BuildInfoRow(engine::SceneObject& screen);
    void BuildTools(engine::SceneObject& screen);
    void BuildPad(engine::SceneObject& screen);
};
