#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "leveltool/LevelPuzzle.h"

namespace LevelTool {

// Reads puzzles from files, level folders or standard input ("-"). A line with a comma is
// a level line, any other non-empty line a grid line. Bad lines are reported through
// `onError` and skipped, so one run lists every problem. Puzzles and errors come in the
// order of the input, each as soon as its line is read: a long input is never held in
// memory.
class PuzzleInput {
public:
    using ErrorSink = std::function<void(const std::string&)>;
    using PuzzleSink = std::function<void(const LevelPuzzle&)>;

    static void ForEach(const std::vector<std::string>& paths, std::istream& standardInput,
                        const PuzzleSink& onPuzzle, const ErrorSink& onError, bool levelFilesOnly = false);
    // Every puzzle at once, for callers that want them all.
    static std::vector<LevelPuzzle> Read(const std::vector<std::string>& paths, std::istream& standardInput,
                                         const ErrorSink& onError, bool levelFilesOnly = false);
    static void ReadText(std::istream& in, const std::string& name, const PuzzleSink& onPuzzle,
                         const ErrorSink& onError, bool levelFilesOnly);
    // The level files of a folder, by their numeric names; names that are not 1..n in a
    // row are reported.
    static std::vector<std::string> LevelFolderFiles(const std::string& folder, const ErrorSink& onError);
};

}  // namespace LevelTool
