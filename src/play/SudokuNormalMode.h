#pragma once
// Normal Sudoku: the base rules, nothing added.
#include "play/SudokuGameMode.h"

class SudokuNormalMode : public SudokuGameMode {};
