// The saved ice of a frozen game, read back at Continue on a board whose odd
// cells are to solve. Whatever the text, the ice that is kept lies on cells
// to solve, once each, with a thickness the pictures have.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "generator/BoardGeometry.h"
#include "variants/FrozenIceData.h"

namespace {

constexpr int SIDE = 9;

void CheckKept(const std::vector<CellFrozen>& ice, const std::vector<bool>& toSolve) {
    std::vector<bool> seen(toSolve.size(), false);
    for (const CellFrozen& cell : ice) {
        if (cell.col < 0 || cell.col >= SIDE || cell.row < 0 || cell.row >= SIDE) std::abort();
        if (cell.frozenState < 0 || cell.frozenState > FrozenIceData::MAX_THICKNESS) std::abort();
        const auto index = static_cast<std::size_t>(cell.col * SIDE + cell.row);
        if (!toSolve[index] || seen[index]) std::abort();
        seen[index] = true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    static const SudokuBoardCreator::BoardGeometry board(3, 3);
    static const std::vector<bool> toSolve = [] {
        std::vector<bool> cells(SIDE * SIDE);
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = i % 2 == 1;
        return cells;
    }();
    const auto ice = FrozenIceData::Load(std::string_view(reinterpret_cast<const char*>(data), size), toSolve, board);
    if (!ice) return 0;
    CheckKept(ice->now, toSolve);
    CheckKept(ice->origin, toSolve);
    FrozenIceData::ToJson(*ice);
    return 0;
}
