/*
 * Pairs each variant name with the function that builds it, in a table made on the first call and
 * shared by later callers.
 */
#include "variants/RuleVariantList.h"

#include "variants/SudokuFrozenMode.h"
#include "variants/SudokuKillerMode.h"
#include "variants/SudokuNormalMode.h"

const std::vector<RuleVariantEntry>& RuleVariantList::All() {
    static const std::vector<RuleVariantEntry> variants{
        {SudokuModeName::Normal, &SudokuNormalMode::Build},
        {SudokuModeName::Killer, &SudokuKillerMode::Build},
        {SudokuModeName::Frozen, &SudokuFrozenMode::Build},
    };
    return variants;
}
