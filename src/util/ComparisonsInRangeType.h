#pragma once
// How a range table compares a key with a range's bounds.
enum class ComparisonsInRangeType {
    Min_Equal_And_Max_Equal = 0,          // min <= key <= max
    Min_Not_Equal_And_Max_Not_Equal = 1,  // min <  key <  max
    Min_Equal_And_Max_Not_Equal = 2,      // min <= key <  max
    Min_Not_Equal_And_Max_Equal = 3,      // min <  key <= max
};
