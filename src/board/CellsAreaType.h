#pragma once
// The kinds of area around a selected cell.
enum class CellsAreaType : int { Col = 0, Row = 1, Box = 2 };
