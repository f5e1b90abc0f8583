#pragma once
// Which part of a cell an undo entry gives back.

enum class UndoAction : int { NumberCell = 0, NumbersNote = 1 };
