/*
 * Gives a board its killer cages and keeps them through play, saving and replay. Cages come from
 * memory, from the saved text or from the cutter, and land in cellsKillerContainer;
 * cellKillerGroupId is an index derived from it. SetGridCells chooses the source, then passes the
 * cages to the record, the cell views and the selection scan. PrepareCages can cut them earlier,
 * in which case SetGridCells uses them as they are.
 */
#include "variants/SudokuKillerMode.h"

#include "board/ICell.h"
#include "engine/core/Logger.h"
#include "play/GameMode.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/SaveAndLoadData.h"
#include "util/RandomUtility.h"
#include "variants/CageFrameReveal.h"
#include "variants/CellOutputKillerMode.h"
#include "variants/CellsKillerAroundCellSelected.h"
#include "variants/KillerCageShapes.h"
#include "variants/KillerCagesData.h"

namespace {

// Row by row, so the digit of cell (r, c) stands at r * gridSize + c.
std::vector<int> ShownSolution(const SudokuLevelData& record) {
    std::vector<int> digits;
    for (int r = 0; r < record.gridSize; ++r)
        for (int c = 0; c < record.gridSize; ++c) digits.push_back(record.GetCorrectNumber(r, c));
    return digits;
}

// The function refers to the record without copying it, so it must not outlive the record; the
// callers here use it within a single call.
KillerCagesData::CorrectNumber CorrectNumberOf(const SudokuLevelData& record) {
    return [&record](int x, int y) { return record.GetCorrectNumber(x, y); };
}

}  // namespace

SudokuGameMode& SudokuKillerMode::Build(engine::SceneObject& parent, SudokuGameModeFactory& registry) {
    auto& variant = parent.AddChild("SudokuKillerMode").AddComponent<SudokuKillerMode>();
    variant.sudokuGameModeFactory = &registry;
    // The cages of every game shown, new or taken up again, are drawn in.
    variant.onStartPlayKillerMode.Bind([&variant] { CageFrameReveal::Play(variant.gridCellKiller); });
    return variant;
}

void SudokuKillerMode::Awake() {
    // The shapes are read once here and serve every later cut.
    generatorSubMatrices.tetrominoDatas = KillerCageShapes::Load();
}

std::vector<SudokuBoardCreator::KillerCage> SudokuKillerMode::PrepareCages(const SudokuLevelData& record) {
    // Seeded from the game's one random source, so a game started with --seed repeats.
    random.Reseed(static_cast<std::uint64_t>(RandomUtility::RandomInteger(1, 1 << 30)));
    const auto& cages = generatorSubMatrices.CreateWithoutRepeats(record.gridSize, ShownSolution(record), random);
    RegisterCellsKiller(cages, record);
    // Tells the next SetGridCells that these cages belong to the coming new game and must not be
    // cut again.
    cagesPrepared = true;
    return CagesWithSums(record.gridSize);
}

std::vector<SudokuBoardCreator::KillerCage> SudokuKillerMode::CagesWithSums(int side) const {
    std::vector<SudokuBoardCreator::KillerCage> withSums;
    for (const CellsKiller& cage : cellsKillerContainer) {
        SudokuBoardCreator::KillerCage k;
        // Flattens the position row by row: with side 9, cell (4,7) becomes 43.
        for (const auto& p : cage.cellsGridPosition) k.cells.push_back(p.x * side + p.y);
        k.sum = cage.totalNumber;
        withSums.push_back(std::move(k));
    }
    return withSums;
}

void SudokuKillerMode::SetGridCells(const GridCells& cells) {
    // The base call comes first because it stores the grid the views need and creates the scan
    // that is filled below.
    SudokuGameMode::SetGridCells(cells);
    if (!currentLevelData || !currentLevelData->GetValue()) return;
    SudokuLevelData& record = currentLevelData->Current();
    const bool resumed = gameMode && gameMode->resumedGame;
    // Replay is tested before resuming. When replay finds no cages in memory, the later branches
    // still restore or cut some, so the steps after them have cages to work on.
    const bool replay = isReplayGame || (gameMode && gameMode->replayedGame);
    // Must be cleared before the SaveData at the end, which would otherwise store an empty text
    // for the new game.
    finished = false;
    if (replay && !cellsKillerContainer.empty()) {
        // The same puzzle again: the cages in memory stay.
    } else if (resumed && LoadData(record)) {
        engine::Logger::Info("[Killer] Cages of the saved game restored");
    } else if (!cagesPrepared || resumed) {
        // A resumed game whose cages failed to load gets here even if cages were prepared. A new
        // game with prepared cages enters none of the branches and keeps them.
        if (resumed) engine::Logger::Warning("[Killer] The saved game has no cages that fit it; new cages are cut");
        random.Reseed(static_cast<std::uint64_t>(RandomUtility::RandomInteger(1, 1 << 30)));
        RegisterCellsKiller(generatorSubMatrices.CreateWithoutRepeats(record.gridSize, ShownSolution(record), random),
                            record);
    }
    // Prepared cages count for one game only; a later new game without PrepareCages cuts its own.
    cagesPrepared = false;
    isReplayGame = false;
    UseCagesAsUnits(record);
    CreateCellKillerPool();
    // Invoked after the views are loaded, since the bound reveal plays on them.
    onStartPlayKillerMode.Invoke();
    // The scan receives pointers to this variant's own members, so the cages and their index must
    // be settled by now, and the variant has to outlive the scan's use of them.
    if (auto* scan = dynamic_cast<CellsKillerAroundCellSelected*>(cellsAroundCellSelected.get()))
        scan->LoadContentCellsKiller(&cellKillerGroupId, &cellsKillerContainer, &gridCellKiller);
    // Stored at once: a game killed before its first pause still finds its cages.
    SaveData();
}

std::unique_ptr<CellsAroundCellSelected> SudokuKillerMode::RegisterCellsAroundCellSelected() {
    // The type made here is the one SetGridCells casts to; with another type the cast gives null
    // and the scan never receives the cages.
    return std::make_unique<CellsKillerAroundCellSelected>();
}

void SudokuKillerMode::RegisterCellsKiller(const std::vector<GeneratorSubMatrix::Cage>& cages,
                                           const SudokuLevelData& record) {
    cellsKillerContainer = KillerCagesData::RegisterCellsKiller(cages, CorrectNumberOf(record));
    IndexCages();
}

// Must follow every change of the container, or a cell would lead to a cage id of the previous
// game. Clearing first also drops cells the new cages do not hold.
void SudokuKillerMode::IndexCages() {
    cellKillerGroupId.clear();
    for (const CellsKiller& cage : cellsKillerContainer)
        for (const auto& p : cage.cellsGridPosition) cellKillerGroupId[{p.x, p.y}] = cage.id;
}

bool SudokuKillerMode::LoadData(const SudokuLevelData& record) {
    const std::string text = SaveAndLoadData::GetString(KeyPrefixLevelData(), "");
    auto cages = KillerCagesData::Load(text, record.gridSize, CorrectNumberOf(record));
    // Returns before anything is assigned, so a failed load leaves the cages in memory untouched.
    if (!cages) return false;
    cellsKillerContainer = std::move(*cages);
    IndexCages();
    return !cellsKillerContainer.empty();
}

// Runs for replayed, restored and new cages alike, so the record's added units match the cages on
// show.
void SudokuKillerMode::UseCagesAsUnits(SudokuLevelData& record) const {
    std::vector<std::vector<SudokuBoardCreator::BoardCell>> units;
    for (const CellsKiller& cage : cellsKillerContainer) {
        std::vector<SudokuBoardCreator::BoardCell> unit;
        for (const auto& p : cage.cellsGridPosition) unit.push_back({p.x, p.y});
        units.push_back(std::move(unit));
    }
    record.SetAddedUnits(std::move(units));
}

void SudokuKillerMode::CreateCellKillerPool() {
    // Views of the previous game are reset first, so none keeps an old sum or border.
    HideViews();
    for (const CellsKiller& cage : cellsKillerContainer) {
        for (const auto& p : cage.cellsGridPosition) {
            CellOutputKillerMode* view = gridCellKiller.At(gridCells, p.x, p.y);
            if (!view) continue;
            // True for one cell of each cage, which is therefore the only one told to show the
            // total.
            const bool sumCell = p == cage.girdPositionShowClueNumber;
            view->LoadContent(gridCells.Get(p.x, p.y), sumCell, cage.totalNumber, cage.cellsGridPosition);
        }
    }
}

void SudokuKillerMode::HideViews() {
    gridCellKiller.ForEach([](CellOutputKillerMode& view) { view.Reset(); });
}

// Base Reset also saves, after the game has ended; the finished flag keeps that call from storing
// the cages again.
void SudokuKillerMode::SaveData() {
    SaveAndLoadData::SaveString(KeyPrefixLevelData(),
                                finished ? std::string() : KillerCagesData::ToJson(cellsKillerContainer));
}

// The cages stay in memory for a replay of the puzzle; nothing is stored for them any more,
// so the ended game cannot be taken up.
void SudokuKillerMode::FinishGame(bool /*winGame*/) {
    // Writes nothing itself: the stored text is emptied by the next SaveData, and SetGridCells
    // lowers the flag again.
    finished = true;
}

void SudokuKillerMode::Reset() {
    engine::Logger::Info("<color=#FFA500>Sudoku Killer Mode Reset </color>");
    // The base saves and notifies its onReset subscribers before the views are hidden.
    SudokuGameMode::Reset();
    HideViews();
}
