/*
 * Looks up a technique's rung and printable name in two tables, both indexed by
 * LadderTechnique::Index, so a new entry must go at the same place in each.
 */
#include "generator/LadderTechnique.h"

namespace SudokuBoardCreator {

namespace {
constexpr std::string_view NAMES[LadderTechnique::COUNT] = {
    "naked-single", "hidden-single", "pointing-pair",    "box-line-reduction",
    "naked-pair",   "hidden-pair",   "naked-triple",     "hidden-triple",
    "x-wing",       "xy-wing",       "simple-colouring", "xyz-wing",
    "swordfish",    "naked-quad",    "hidden-quad",      "jellyfish"};
// The rater stops at the first tier above its limit, so these must never decrease.
constexpr int TIERS[LadderTechnique::COUNT] = {0, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
}  // namespace

int LadderTechnique::Tier(int technique) {
    return TIERS[technique];
}

std::string_view LadderTechnique::Name(int technique) {
    return NAMES[technique];
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<int> LadderTechnique::FromName(std::string_view name) {
    for (int i = 0; i < COUNT; ++i)
        if (NAMES[i] == name) return i;
    return std::nullopt;
}

}  // namespace SudokuBoardCreator
