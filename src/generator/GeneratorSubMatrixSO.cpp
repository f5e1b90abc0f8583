#include "generator/GeneratorSubMatrixSO.h"

#include <algorithm>

#include "generator/CageRepeatSplitter.h"

namespace GeneratorSubMatrix {

using SudokuBoardCreator::RandomSource;

namespace {

// Cuts tried before the plain row cut below is used; one cut in a few hundred needs a
// second try, so this is never reached in practice.
constexpr int MAX_CUTS = 64;

// Rows cut into pairs, the last three cells of an odd row together: cells of one row never
// share a digit, so these cages can never repeat one.
std::vector<Cage> RowSegments(int side) {
    std::vector<Cage> cages;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; y += 2) {
            Cage cage{{x, y}, {x, y + 1}};
            if (side - y == 3) {
                cage.push_back({x, y + 2});
                y = side;
            }
            cages.push_back(std::move(cage));
        }
    }
    return cages;
}

}  // namespace

const std::vector<Cage>& GeneratorSubMatrixSO::Create(int gridCols, int gridRows, RandomSource& random) {
    cols = gridCols;
    rows = gridRows;
    matricesOneElement.clear();
    visited.assign(cols, std::vector<bool>(rows, false));
    allCells.assign(cols, std::vector<CellSubMatrixData>(rows));
    subMatrices = {};
    PlaceShapes(random);
    FillRectangles(random);
    CollectSingleCells();
    MergeSingleCells(random);
    DropSingleCellCages();
    return subMatrices;
}

const std::vector<Cage>& GeneratorSubMatrixSO::CreateWithoutRepeats(int side, const std::vector<int>& solution,
                                                                    RandomSource& random) {
    for (int cut = 0; cut < MAX_CUTS; ++cut) {
        Create(side, side, random);
        if (CageRepeatSplitter::Split(subMatrices, side, solution, random)) return subMatrices;
    }
    subMatrices = side >= 2 ? RowSegments(side) : std::vector<Cage>{};
    return subMatrices;
}

void GeneratorSubMatrixSO::AddToCage(int cage, int x, int y) {
    subMatrices[cage].push_back({x, y});
    visited[x][y] = true;
    allCells[x][y] = {cage, {x, y}};
}

void GeneratorSubMatrixSO::PlaceShapes(RandomSource& random) {
    if (tetrominoDatas.empty()) return;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (visited[x][y]) continue;
            TetrominoDataSO& shape = tetrominoDatas[random.NextInt(static_cast<int>(tetrominoDatas.size()))];
            TryPlaceShape(shape, x, y);
        }
    }
}

// The shape's whole table must be free and inside, covered or not; a failed placement is
// not tried again with another shape.
bool GeneratorSubMatrixSO::TryPlaceShape(TetrominoDataSO& shape, int x, int y) {
    const auto& table = shape.GetMatrixVisible();
    for (int i = 0; i < shape.cols; ++i)
        for (int j = 0; j < shape.rows; ++j)
            if (!Inside(x + i, y + j) || visited[x + i][y + j]) return false;
    const int cage = static_cast<int>(subMatrices.size());
    subMatrices.emplace_back();
    for (int i = 0; i < shape.cols; ++i)
        for (int j = 0; j < shape.rows; ++j)
            if (table[i][j]) AddToCage(cage, x + i, y + j);
    return true;
}

void GeneratorSubMatrixSO::FillRectangles(RandomSource& random) {
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (!visited[x][y]) FillRectangleAt(x, y, random);
}

// Stops at the first cell outside or taken, so the rectangle may be cut short; it always
// holds (x, y).
void GeneratorSubMatrixSO::FillRectangleAt(int x, int y, RandomSource& random) {
    const int cage = static_cast<int>(subMatrices.size());
    subMatrices.emplace_back();
    const int a = random.Range(subMinRows, subMaxRows);
    const int b = random.Range(subMinCols, subMaxCols);
    for (int i = 0; i < a; ++i) {
        for (int j = 0; j < b; ++j) {
            if (!Inside(x + i, y + j) || visited[x + i][y + j]) return;
            AddToCage(cage, x + i, y + j);
        }
    }
}

void GeneratorSubMatrixSO::CollectSingleCells() {
    for (const Cage& cage : subMatrices)
        if (cage.size() == 1) matricesOneElement.push_back(cage.front());
}

void GeneratorSubMatrixSO::MergeSingleCells(RandomSource& random) {
    cellsGroupsInspector.clear();
    auto forget = [this](GridPosition p) { std::erase(matricesOneElement, p); };
    while (!matricesOneElement.empty()) {
        const GridPosition p = matricesOneElement.front();
        const std::vector<int> neighbours = NeighbourCages(p);
        if (neighbours.empty()) {  // a one-cell grid: nothing to join
            forget(p);
            continue;
        }
        const int target = neighbours[random.NextInt(static_cast<int>(neighbours.size()))];
        for (GridPosition q : subMatrices[target]) forget(q);
        subMatrices[target].push_back(p);
        allCells[p.x][p.y].groupId = target;
        forget(p);
        cellsGroupsInspector.push_back({"Group_" + std::to_string(target), subMatrices[target]});
    }
}

// A cage may stand here more than once, which makes it the likelier choice.
std::vector<int> GeneratorSubMatrixSO::NeighbourCages(GridPosition p) const {
    std::vector<int> cages;
    const GridPosition around[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
    for (GridPosition q : around)
        if (Inside(q.x, q.y)) cages.push_back(allCells[q.x][q.y].groupId);
    return cages;
}

void GeneratorSubMatrixSO::DropSingleCellCages() {
    std::erase_if(subMatrices, [](const Cage& cage) { return cage.size() == 1; });
}

}  // namespace GeneratorSubMatrix
