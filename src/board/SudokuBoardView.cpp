/*
 * Assembles the board from layers, components and object pools on one scene object, and runs the
 * start and end of a game on it. Create does the inner wiring once: the output component announces
 * its grid and the correct or wrong numbers through hooks, which pass them on to the selection,
 * the animations and the cell shake. The rule dispatcher and the number pad are plugged in from
 * outside with UseRuleVariants and UseNumberPad. LoadGame and EndGame then call these parts in a
 * fixed order.
 */
#include "board/SudokuBoardView.h"

#include "board/BoardColorPaths.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardTheme.h"
#include "board/BoardViewTemplates.h"
#include "board/CellOutput.h"
#include "board/CellOutputLook.h"
#include "board/NormalRulesDispatcher.h"
#include "board/SudokuOutput.h"
#include "board/SudokuOutputCellsSelected.h"
#include "board/SudokuOutputFillNumberNote.h"
#include "board/SudokuOutputGridCellsAnimation.h"
#include "board/SudokuOutputWinAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "play/SudokuInput.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/PoolsSceneBehaviour.h"

namespace {

// The size is copied once and does not follow the parent, so the board object needs its final size
// before Create is called.
engine::SceneObject& SameSpace(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& child = parent.AddChild(name);
    child.Layout().sizeDelta = parent.Layout().sizeDelta;
    return child;
}

PoolsSceneBehaviour& AddPool(engine::SceneObject& pools, const char* name,
                             PoolsSceneBehaviour::TemplateBuilder builder) {
    auto& pool = pools.AddChild(name).AddComponent<PoolsSceneBehaviour>();
    pool.templateName = name;
    pool.templateBuilder = std::move(builder);
    pool.numPoolsStart = 0;
    return pool;
}

}  // namespace

// Defined here, where NormalRulesDispatcher is a complete type, which a unique_ptr to it needs for
// deleting.
SudokuBoardView::SudokuBoardView() = default;
SudokuBoardView::~SudokuBoardView() = default;

// The order matters: BuildLayers makes the components that the later steps dereference, and
// normalRules must exist before UseRuleVariants(nullptr) falls back on it.
SudokuBoardView& SudokuBoardView::Create(engine::SceneObject& boardObject) {
    auto& view = boardObject.AddComponent<SudokuBoardView>();
    view.normalRules = std::make_unique<NormalRulesDispatcher>(
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA));
    view.BuildLayers(boardObject);
    view.BuildPools(boardObject);
    view.BindHooks();
    view.UseRuleVariants(nullptr);
    return view;
}

// The children are added from back to front: surface, grid, cells, corner ring, frame. The ring
// has to come after the cells to cover their corners, and the frame after the ring.
void SudokuBoardView::BuildLayers(engine::SceneObject& root) {
    const engine::Vec2 size = root.Layout().sizeDelta;
    auto& surface = root.AddChild("surface").AddComponent<engine::Image>();
    surface.Object().Layout().Stretch();
    surface.cornerRadius = FRAME_RADIUS;
    surface.raycastTarget = false;
    BoardTheme::Tint(surface, BoardColorPaths::SURFACE);

    auto& grid = SameSpace(root, "grid").AddComponent<BoardGridBuilder>();
    engine::SceneObject& cells = SameSpace(root, "cells");

    // Squares off nothing: the cells are square, the frame is round, and this
    // ring in the screen's colour hides the cell corners outside the frame.
    auto& corners = root.AddChild("corners").AddComponent<engine::Image>();
    // The ring reaches one FRAME_RADIUS beyond the board on each side and is just as wide, so it
    // ends at the board's edge. Its outer corner radius is twice FRAME_RADIUS; less the width,
    // that leaves the frame's own radius inside. With a radius of 20 this gives 40 - 20 = 20.
    corners.Object().Layout().Stretch(-FRAME_RADIUS, -FRAME_RADIUS, -FRAME_RADIUS, -FRAME_RADIUS);
    corners.cornerRadius = FRAME_RADIUS * 2.0f;
    corners.outlineWidth = FRAME_RADIUS;
    // The ring and the frame lie over the cells, so neither may catch the taps meant for them.
    corners.raycastTarget = false;
    BoardTheme::Tint(corners, BoardColorPaths::BACKGROUND);

    auto& frame = root.AddChild("frame").AddComponent<engine::Image>();
    frame.Object().Layout().Stretch();
    frame.cornerRadius = FRAME_RADIUS;
    frame.outlineWidth = FRAME_WIDTH;
    frame.raycastTarget = false;
    BoardTheme::Tint(frame, BoardColorPaths::LINE_THICK);

    output = &root.AddComponent<SudokuOutput>();
    output->gridRegister = &grid;
    output->cellsParent = &cells;
    selection = &root.AddComponent<SudokuOutputCellsSelected>();
    noteStep = &root.AddComponent<SudokuOutputFillNumberNote>();
    gridAnimation = &root.AddComponent<SudokuOutputGridCellsAnimation>();
    winAnimation = &root.AddComponent<SudokuOutputWinAnimation>();
    (void)size;
}

// Runs after BuildLayers, since it hands the pools to the output, note and selection components
// made there.
void SudokuBoardView::BuildPools(engine::SceneObject& root) {
    engine::SceneObject& pools = root.AddChild("pools");
    cellPool = &AddPool(pools, "cell", &BoardViewTemplates::BuildCell);
    notePool = &AddPool(pools, "note", &BoardViewTemplates::BuildNoteLabel);
    hintPool = &AddPool(pools, "hint", &BoardViewTemplates::BuildHintEffect);
    wavePool = &AddPool(pools, "wave", &BoardViewTemplates::BuildWave);
    output->cellOutputPool = cellPool;
    output->cellOutputNotePool = notePool;
    output->effectHintPool = hintPool;
    output->sudokuCellsSelected = selection;
    output->sudokuOutputFillNumberNote = noteStep;
    noteStep->cellOutputNotePool = notePool;
    selection->cellsAnimationPool = wavePool;
}

void SudokuBoardView::BindHooks() {
    // One grid goes to all three, so the selection and both animations work on the same cell
    // views.
    output->onGetGridCells.Bind([this](const std::any& grid) {
        selection->LoadContent(grid);
        gridAnimation->GetGridCellsOutput(grid);
        winAnimation->GetGridCells(grid);
    });
    output->onFillNumberCorrect.Bind(
        [this](const std::any& param) { selection->OnFillNumberCorrect(param); });
    output->onFillNumberWrong.Bind([this] { ShakeSelectedCell(); });
    output->onResetExtended.Bind([this] { noteStep->Reset(); });
}

// Without a selected cell, or with a cell view that has no CellOutputLook, nothing shakes.
void SudokuBoardView::ShakeSelectedCell() {
    ICell* cell = selection->GetCellSelected();
    if (!cell) return;
    if (auto* look = cell->CellObject().GetComponent<CellOutputLook>()) look->PlayWrongShake();
}

// Null brings back the plain rules. Output and selection must share one dispatcher, because the
// areas it gives depend on the grid it was handed. Only pointers are swapped here: SetGridCells is
// not called, and the dispatcher is not owned, so it has to outlive its use by the board.
void SudokuBoardView::UseRuleVariants(IRuleVariantDispatcher* dispatcher) {
    IRuleVariantDispatcher* rules = dispatcher ? dispatcher : normalRules.get();
    output->sudokuGameModeFactory = rules;
    selection->sudokuGameModeFactory = rules;
}

// The hooks capture the pad by reference and the output keeps a pointer into it, so the pad must
// live as long as the board can use them. A grid announced before this call does not reach the
// pad.
void SudokuBoardView::UseNumberPad(SudokuInput& pad) {
    output->sudokuInput = &pad.FillNumberAction;
    output->onGetGridCells.Bind([&pad](const std::any& grid) { pad.GetGridCellsOutput(grid); });
    selection->onCellSelectedExtended.Bind([&pad](const std::any& cell) { pad.OnCellSelected(cell); });
}

// The selection goes back to its default twice: before loading, to drop what the last game left,
// and after it, so that the opening animation starts from default cells.
void SudokuBoardView::LoadGame() {
    output->FillCellPool();
    selection->ReturnDefaultAllCells();
    output->countCellOutputPool = 0;
    output->LoadContent();
    selection->ReturnDefaultAllCells();
    gridAnimation->OnPlayBeginGame();
}

// Reset comes last, so the closing animation is started and the selection put back before the
// output drops its state.
void SudokuBoardView::EndGame() {
    gridAnimation->OnPlayEndGame();
    selection->ReturnDefaultAllCells();
    output->Reset();
}

// Null for a place outside the grid or one without a view: on a 9 x 9 grid, row 8 and column 8 is
// the last cell, and row 9 gives null.
engine::SceneObject* SudokuBoardView::CellObject(int row, int col) const {
    ICell* cell = output->gridCells.Get(row, col);
    return cell ? &cell->CellObject() : nullptr;
}
