#pragma once

#include "generator/CandidateGrid.h"

namespace SudokuBoardCreator {

// The ladder's techniques on a grid of pencil marks. Each call looks for its pattern and
// returns true when it placed a number or struck a candidate; the patterns that strike
// stop at the first instance that strikes anything, the singles place every one they
// find in one pass. Every deduction is sound: a number of the solution is never struck.
class LadderTechniques {
public:
    static bool Apply(int technique, CandidateGrid& grid);

    static bool NakedSingles(CandidateGrid& grid);
    static bool HiddenSingles(CandidateGrid& grid);
    // Locked candidates: a box's number confined to one line leaves the rest of the line;
    // a line's number confined to one box leaves the rest of the box.
    static bool PointingPairs(CandidateGrid& grid);
    static bool BoxLineReductions(CandidateGrid& grid);
    // k cells of a unit holding only k numbers between them.
    static bool NakedSubset(CandidateGrid& grid, int k);
    // k numbers of a unit that fit only in k of its cells.
    static bool HiddenSubset(CandidateGrid& grid, int k);
    // X-Wing (k = 2), Swordfish (3), Jellyfish (4): a number confined to k columns in k
    // rows leaves those columns elsewhere (and the same with rows and columns swapped).
    static bool Fish(CandidateGrid& grid, int k);
    // A two-candidate pivot {a, b} seeing {a, c} and {b, c}: c leaves every cell seeing both.
    static bool XYWing(CandidateGrid& grid);
    // A pivot {a, b, z} seeing {a, z} and {b, z}: z leaves every cell seeing all three.
    static bool XYZWing(CandidateGrid& grid);
    // Chains of a number's conjugate pairs (units where it has two places), coloured in
    // turn: a colour twice in a unit is false everywhere; a cell seeing both colours
    // cannot hold the number.
    static bool SimpleColouring(CandidateGrid& grid);
};

}  // namespace SudokuBoardCreator
