#pragma once
// The cage shapes of the killer cutter, read from the shape files the list names. A file
// or a shape that cannot be read is logged and left out; with no shape at all the cutter
// still works, from filler rectangles alone.
#include <vector>

#include "generator/TetrominoDataSO.h"

class KillerCageShapes {
public:
    static constexpr const char* SHAPE_LIST = "Killer/shapes.txt";
    static constexpr const char* SHAPE_FOLDER = "Killer/";

    static std::vector<GeneratorSubMatrix::TetrominoDataSO> Load();
};
