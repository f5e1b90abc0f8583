#include "variants/RuleVariantList.h"

#include "variants/SudokuNormalMode.h"

const std::vector<RuleVariantEntry>& RuleVariantList::All() {
    static const std::vector<RuleVariantEntry> variants{
        {SudokuModeName::Normal, &SudokuNormalMode::Build},
    };
    return variants;
}
