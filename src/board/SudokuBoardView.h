#pragma once
// Puts a whole board together under one object: the board with its pools of
// cell views, note labels, hint lights and completion waves, the selection,
// the note step and the board animations, bound to each other the way a game
// needs them. The object's size is the board's size (9 cells of 112 px on
// the game screen).
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}
class CellOutput;
class ICell;
class IRuleVariantDispatcher;
class NormalRulesDispatcher;
class PoolsSceneBehaviour;
class SudokuOutput;
class SudokuOutputCellsSelected;
class SudokuOutputFillNumberNote;
class SudokuOutputGridCellsAnimation;
class SudokuOutputWinAnimation;
class SudokuInput;

class SudokuBoardView : public engine::Component {
public:
    static constexpr float CELL_SIZE = 112.0f;
    static constexpr float FRAME_RADIUS = 24.0f;
    static constexpr float FRAME_WIDTH = 6.0f;
    static constexpr float DIGIT_SIZE = 72.0f;
    static constexpr float NOTE_SIZE = 30.0f;

    SudokuBoardView();
    ~SudokuBoardView() override;

    // Builds the board under `boardObject`, which keeps its layout.
    static SudokuBoardView& Create(engine::SceneObject& boardObject);

    SudokuOutput& Output() const { return *output; }
    SudokuOutputCellsSelected& Selection() const { return *selection; }
    SudokuOutputFillNumberNote& NoteStep() const { return *noteStep; }
    SudokuOutputGridCellsAnimation& GridAnimation() const { return *gridAnimation; }
    SudokuOutputWinAnimation& WinAnimation() const { return *winAnimation; }
    PoolsSceneBehaviour& NotePool() const { return *notePool; }
    PoolsSceneBehaviour& HintPool() const { return *hintPool; }

    // The variant registry's dispatcher; without one the plain rules apply.
    void UseRuleVariants(IRuleVariantDispatcher* dispatcher);
    // The number pad in front of this board: its digits reach the board, it
    // learns the grid and the selection, and it runs its step after every
    // correct number (clearing that digit from the notes around it).
    void UseNumberPad(SudokuInput& pad);

    // A new or resumed game is in the level record: clear the selection,
    // build the board from the record and play its entry.
    void LoadGame();
    // The game is over: the exit sequence, then the board resets.
    void EndGame();
    engine::SceneObject* CellObject(int row, int col) const;

private:
    void BuildLayers(engine::SceneObject& root);
    void BuildPools(engine::SceneObject& root);
    void BindHooks();
    void ShakeSelectedCell();

    std::unique_ptr<NormalRulesDispatcher> normalRules;
    SudokuOutput* output = nullptr;
    SudokuOutputCellsSelected* selection = nullptr;
    SudokuOutputFillNumberNote* noteStep = nullptr;
    SudokuOutputGridCellsAnimation* gridAnimation = nullptr;
    SudokuOutputWinAnimation* winAnimation = nullptr;
    PoolsSceneBehaviour* cellPool = nullptr;
    PoolsSceneBehaviour* notePool = nullptr;
    PoolsSceneBehaviour* hintPool = nullptr;
    PoolsSceneBehaviour* wavePool = nullptr;
};
