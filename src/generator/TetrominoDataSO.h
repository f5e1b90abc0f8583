#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GeneratorSubMatrix {

// One cage shape of the killer cage cutter: a small table of flags. Entry i of
// `tetrominoMatrix` describes the cells x + i of a placement at (x, y) (x is the board row),
// flag j of it the cell (x + i, y + j).
class TetrominoDataSO {
public:
    struct TetrominoData {
        std::vector<bool> tetrominoVisible;  // `rows` flags
    };
    using Table = std::vector<std::vector<bool>>;  // [cols][rows]
    using LogSink = std::function<void(const std::string&)>;

    std::string name;
    int cols = 1;  // extent along x
    int rows = 1;  // extent along y
    std::vector<TetrominoData> tetrominoMatrix;
    bool visibleGrid = false;  // an editor switch; the game never reads it

    // The shape as a table, built on first use and kept. An entry or flag the matrix lacks
    // stays false and is logged through `log`, if given.
    const Table& GetMatrixVisible(const LogSink& log = {});

    // Reads a shape file. Contract: lines starting with '#' are comments; shapes are blocks
    // of lines apart by blank lines; line i of a block is entry i, its character j flag j,
    // 'X' covered and '.' free. Every line of a block has the same length, and a shape
    // covers at least one cell. A block that breaks this is reported through `errors` (one
    // line naming `source` and the line number) and skipped; the others are kept.
    static std::vector<TetrominoDataSO> ParseShapes(std::string_view text, const std::string& source,
                                                     std::vector<std::string>* errors);

private:
    Table matrixVisible;
    bool matrixBuilt = false;

    void LogMissingFlag(const LogSink& log, int i, int j) const;
};

}  // namespace GeneratorSubMatrix
