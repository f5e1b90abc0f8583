/*
 * Turns the text of a shape file into shapes, and hands out each shape as a full table of flags.
 * ParseShapes cuts the text into blocks, has each one checked, and converts only those without a
 * fault, so the conversion can rely on equal line lengths and known characters. GetMatrixVisible
 * works apart from parsing: it builds its table from the public fields on the first call and keeps
 * it, so later changes to those fields no longer show.
 */
#include "generator/TetrominoDataSO.h"

#include <algorithm>

namespace GeneratorSubMatrix {

namespace {

struct Block {
    int firstLine = 0;
    // Views into the text given to SplitBlocks, which must outlive the block. ShapeOf turns the
    // characters into flags, so finished shapes no longer depend on that text.
    std::vector<std::string_view> lines;
};

std::vector<Block> SplitBlocks(std::string_view text) {
    std::vector<Block> blocks;
    Block current;
    int lineNumber = 0;
    auto closeBlock = [&] {
        // Several blank lines in a row add no empty block. BlockFault and ShapeOf rely on this
        // when they call front() on the lines.
        if (!current.lines.empty()) blocks.push_back(current);
        current = {};
    };
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The npos case needs its own branch: npos + 1 wraps to 0, and a last line without a
        // newline would be read again forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // With CRLF line ends the '\r' would otherwise count towards the width and fail the
        // character check.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A comment line is counted but does not end a block: "XX", "# note", "X." is one shape of
        // two lines.
        if (!line.empty() && line.front() == '#') continue;
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            closeBlock();
            continue;
        }
        if (current.lines.empty()) current.firstLine = lineNumber;
        current.lines.push_back(line);
    }
    closeBlock();
    return blocks;
}

// Empty when the block is a good shape, else what is wrong with it.
std::string BlockFault(const Block& block) {
    const std::size_t width = block.lines.front().size();
    bool anyCovered = false;
    for (std::string_view line : block.lines) {
        if (line.size() != width) return "lines of one shape differ in length";
        if (line.find_first_not_of("X.") != std::string_view::npos) return "a shape line holds other than 'X' and '.'";
        anyCovered = anyCovered || line.find('X') != std::string_view::npos;
    }
    return anyCovered ? std::string{} : "a shape covers no cell";
}

TetrominoDataSO ShapeOf(const Block& block, const std::string& source) {
    TetrominoDataSO shape;
    shape.name = source + ":" + std::to_string(block.firstLine);
    // Lines run along x and characters along y, so "XX." above "X.." gives cols 2 and rows 3.
    shape.cols = static_cast<int>(block.lines.size());
    shape.rows = static_cast<int>(block.lines.front().size());
    for (std::string_view line : block.lines) {
        TetrominoDataSO::TetrominoData entry;
        for (char c : line) entry.tetrominoVisible.push_back(c == 'X');
        shape.tetrominoMatrix.push_back(std::move(entry));
    }
    return shape;
}

}  // namespace

std::vector<TetrominoDataSO> TetrominoDataSO::ParseShapes(std::string_view text, const std::string& source,
                                                           std::vector<std::string>* errors) {
    std::vector<TetrominoDataSO> shapes;
    for (const Block& block : SplitBlocks(text)) {
        const std::string fault = BlockFault(block);
        if (fault.empty()) {
            shapes.push_back(ShapeOf(block, source));
        } else if (errors) {
            errors->push_back(source + ":" + std::to_string(block.firstLine) + ": " + fault);
        }
    }
    return shapes;
}

const TetrominoDataSO::Table& TetrominoDataSO::GetMatrixVisible(const LogSink& log) {
    // Missing flags are logged only by the call that builds the table; later calls return here
    // whatever sink they pass.
    if (matrixBuilt) return matrixVisible;
    // A negative extent becomes 0, as it would turn into a huge size when converted to the
    // unsigned count.
    matrixVisible.assign(std::max(cols, 0), std::vector<bool>(std::max(rows, 0), false));
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (i < static_cast<int>(tetrominoMatrix.size()) &&
                j < static_cast<int>(tetrominoMatrix[i].tetrominoVisible.size())) {
                matrixVisible[i][j] = tetrominoMatrix[i].tetrominoVisible[j];
            } else {
                LogMissingFlag(log, i, j);
            }
        }
    }
    matrixBuilt = true;
    return matrixVisible;
}

void TetrominoDataSO::LogMissingFlag(const LogSink& log, int i, int j) const {
    if (!log) return;
    const int entries = static_cast<int>(tetrominoMatrix.size());
    const int flags = tetrominoMatrix.empty() ? 0 : static_cast<int>(tetrominoMatrix[0].tetrominoVisible.size());
    auto pair = [](int a, int b, int c, int d) {
        return "(" + std::to_string(a) + "_" + std::to_string(b) + ")--(" + std::to_string(c) + "_" +
               std::to_string(d) + ")";
    };
    // The first pair sets the position against the declared extents, the second against the data
    // present. For i = 1, j = 0, cols 2, rows 3 and a single entry of three flags, they read
    // (1_2)--(0_3) and (1_1)--(0_3).
    log(name + " : ");
    log(pair(i, cols, j, rows));
    log(pair(i, entries, j, flags));
    log("-----------------------------------------");
}

}  // namespace GeneratorSubMatrix
