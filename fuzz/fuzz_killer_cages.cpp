// The saved cages of a killer game, read back at Continue against a fixed
// solution. Whatever the text, cages that are accepted cover the board once,
// carry the sums of the solution and survive their own saved form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "variants/KillerCagesData.h"

namespace {

constexpr int SIDE = 9;

// A valid grid: row r, column c holds (3 r + r / 3 + c) mod 9, shown from 1.
int Solution(int x, int y) {
    return (3 * x + x / 3 + y) % SIDE + 1;
}

void CheckAccepted(const std::vector<CellsKiller>& cages) {
    std::vector<int> covered(SIDE * SIDE, 0);
    for (const CellsKiller& cage : cages) {
        int sum = 0;
        for (const auto& cell : cage.cellsGridPosition) {
            if (cell.x < 0 || cell.x >= SIDE || cell.y < 0 || cell.y >= SIDE) std::abort();
            ++covered[static_cast<std::size_t>(cell.x * SIDE + cell.y)];
            sum += Solution(cell.x, cell.y);
        }
        if (sum != cage.totalNumber) std::abort();
    }
    for (int count : covered)
        if (count != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto cages = KillerCagesData::Load(text, SIDE, Solution);
    if (!cages) return 0;
    CheckAccepted(*cages);
    // What is accepted is saved and read back unchanged.
    const auto again = KillerCagesData::Load(KillerCagesData::ToJson(*cages), SIDE, Solution);
    if (!again || KillerCagesData::ToJson(*again) != KillerCagesData::ToJson(*cages)) std::abort();
    return 0;
}
