/*
 * Translates between strategy indices and their command-line names through one table.
 */
#include "generator/GraderStrategy.h"

#include <charconv>

namespace SudokuBoardCreator {

namespace {
// The order must match GraderStrategy::Index, because the position in this table is the index.
constexpr std::string_view NAMES[GraderStrategy::COUNT] = {
    "hidden-singles", "naked-pairs",  "naked-triples",  "hidden-pairs",        "hidden-triples",
    "naked-quads",    "hidden-quads", "pointing-pairs", "box-line-reductions", "random-placements"};
}

// The index must lie in 0..COUNT-1; it is not checked here.
std::string_view GraderStrategy::Name(int index) {
    return NAMES[index];
}

std::optional<int> GraderStrategy::FromName(std::string_view name) {
    for (int i = 0; i < COUNT; ++i)
        if (NAMES[i] == name) return i;
    int value = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole text must be a number in range: "7" gives 7, while "7x" and "10" give nothing.
    if (ec == std::errc() && end == name.data() + name.size() && value >= 0 && value < COUNT) return value;
    return std::nullopt;
}

std::string GraderStrategy::AllNames() {
    std::string out;
    for (auto n : NAMES) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

}  // namespace SudokuBoardCreator
