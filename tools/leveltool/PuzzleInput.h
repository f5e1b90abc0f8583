#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "leveltool/LevelPuzzle.h"

namespace LevelTool {

// Reads puzzles from files, level folders or standard input ("-"). A line with a comma is
// a level line, any other non-empty line an 81-character grid. Bad lines are reported
// through `onError` and skipped, so one run lists every problem.
class PuzzleInput {
public:
    using ErrorSink = std::function<void(const std::string&)>;

    static std::vector<LevelPuzzle> Read(const std::vector<std::string>& paths, std::istream& standardInput,
                                         const ErrorSink& onError, bool levelFilesOnly = false);
    static void ReadText(std::istream& in, const std::string& name, std::vector<LevelPuzzle>& out,
                         const ErrorSink& onError, bool levelFilesOnly);
    // The level files of a folder, by their numeric names; names that are not 1..n in a
    // row are reported.
    static std::vector<std::string> LevelFolderFiles(const std::string& folder, const ErrorSink& onError);
};

}  // namespace LevelTool
