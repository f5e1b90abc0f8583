#pragma once
// The game screen, top to bottom: the top bar (back, mode title, settings),
// the info row (difficulty, mistakes, clock with pause), the board, the tool
// buttons (undo, erase, notes with its pill, hint with its badge) and the
// row of the number pad. Measures are reference pixels of the 1080 x 1920
// layout. Every fixed text comes from the word table and follows a language
// change; the longest translations shrink inside their boxes.
#include <array>
#include <string>

#include "board/LocalizedPatternVariable.h"
#include "engine/core/Component.h"
#include "play/GameModeName.h"
#include "play/SudokuModeName.h"
#include "shared/IVariable.h"
#include "ui/ComputedStringVariable.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine
class LocalizedText;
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
    static constexpr const char* MISTAKES_KEY = "game_mistakes_count";
    // "{0} · {1}": a rule variant's name before the difficulty.
    static constexpr const char* VARIANT_DIFFICULTY_KEY = "game_variant_difficulty";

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
    // The hint that explains the next logical step, beside the plain hint.
    ToolButton* explain = nullptr;
    engine::SceneObject* numberPad = nullptr;
    // The enlarged digit shown above a held pad key (first-number input),
    // hidden until the hold is long enough.
    engine::SceneObject* numberPreview = nullptr;
    engine::Label* numberPreviewText = nullptr;
    PoolsSceneBehaviour* keyPool = nullptr;
    LocalizedText* titleLocalized = nullptr;
    LocalizedText* difficultyLocalized = nullptr;
    LocalizedText* mistakesLocalized = nullptr;

    // Builds the screen into `screen`, which spans the canvas.
    static GameScreenView& Build(engine::SceneObject& screen);
    // Puts the key of digit d (1..9) in its column of the pad row.
    void PlaceKey(engine::SceneObject& key, int digit) const;

    // The title of the mode in play, in the current language.
    void ShowModeTitle(GameModeName mode);
    // The difficulty's name holder (the difficulty container's localized
    // name, or any info text); null leaves the place empty. A killer or
    // frozen game names its variant first ("Killer · Hard").
    void ShowDifficulty(IVariable<std::string>* name, SudokuModeName variant = SudokuModeName::Normal);
    // "Mistakes current/total" in the current language.
    void ShowMistakes(int current, int total);
    // The word-table key of a mode's name.
    static const char* ModeTitleKey(GameModeName mode);
    // The word-table key of a rule variant's name; null for the normal rules.
    static const char* VariantNameKey(SudokuModeName variant);

private:
    void BuildTopBar(engine::SceneObject& screen);
    void BuildInfoRow(engine::SceneObject& screen);
    void BuildTools(engine::SceneObject& screen);
    void BuildPad(engine::SceneObject& screen);
    void BuildNumberPreview();

    LocalizedPatternVariable mistakesText;
    // The variant and the difficulty, made again on a language change.
    ComputedStringVariable variantDifficultyText;
};
