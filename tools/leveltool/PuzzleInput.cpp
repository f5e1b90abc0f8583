/*
 * Turns paths into a stream of parsed puzzles. ForEach expands folders into their numbered files
 * and passes each file, or standard input, to ReadText, which parses line by line and calls one of
 * the two sinks. Read is ForEach with a sink that collects.
 */
#include "leveltool/PuzzleInput.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "leveltool/InputError.h"
#include "leveltool/LevelFormat.h"

namespace LevelTool {

namespace fs = std::filesystem;

void PuzzleInput::ReadText(std::istream& in, const std::string& name, const PuzzleSink& onPuzzle,
                           const ErrorSink& onError, bool levelFilesOnly) {
    std::string line;
    int lineNumber = 0;
    int levelLines = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Blank lines are skipped after counting, so reported line numbers still match the file.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::string source = name + ":" + std::to_string(lineNumber);
        try {
            if (line.find(',') != std::string::npos) {
                // Counted before parsing, so a second level line is refused even when the first
                // was malformed.
                if (levelFilesOnly && ++levelLines > 1)
                    throw InputError(source, "a level file holds a single line");
                onPuzzle(LevelFormat::ParseLevelLine(line, source));
            } else if (levelFilesOnly) {
                throw InputError(source, "not a level line (items separated by ',')");
            } else {
                onPuzzle(LevelFormat::ParseGridLine(line, source));
            }
        } catch (const InputError& e) {
            // Caught inside the loop, so one bad line doesn't stop the rest. An InputError thrown
            // by the sink is reported here too.
            onError(e.what());
        }
    }
    if (levelFilesOnly && lineNumber == 0) onError(name + ":1: the level file is empty");
}

std::vector<std::string> PuzzleInput::LevelFolderFiles(const std::string& folder, const ErrorSink& onError) {
    std::vector<std::pair<long long, std::string>> numbered;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        const bool numeric =
            std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Refusing a leading zero keeps "1" and "01" from both being level 1, and nine digits
        // always fit std::stoll.
        if (!numeric || name.front() == '0' || name.size() > 9) {
            onError(entry.path().string() + ":1: a level file is named by its number 1, 2, 3, ...");
            continue;
        }
        numbered.emplace_back(std::stoll(name), entry.path().string());
    }
    // Directory order is unspecified; sorting by number puts 10 after 9, which sorting by name
    // would not.
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> files;
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        // With files 1, 2 and 4, index 2 holds 4 instead of 3, so level 3 is reported missing.
        // Every later file would mismatch as well, hence the break; the files found are still
        // returned.
        if (numbered[i].first != static_cast<long long>(i + 1)) {
            onError(folder + ": level " + std::to_string(i + 1) + " is missing (the files must be 1 to " +
                    std::to_string(numbered.size()) + ")");
            break;
        }
    }
    for (auto& [number, path] : numbered) files.push_back(path);
    return files;
}

void PuzzleInput::ForEach(const std::vector<std::string>& paths, std::istream& standardInput,
                          const PuzzleSink& onPuzzle, const ErrorSink& onError, bool levelFilesOnly) {
    auto readFile = [&](const std::string& file) {
        if (file == "-") {
            ReadText(standardInput, "<stdin>", onPuzzle, onError, levelFilesOnly);
            return;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            onError(file + ": cannot be opened");
            return;
        }
        ReadText(in, file, onPuzzle, onError, levelFilesOnly);
    };
    // No paths means standard input, the same as a single "-".
    if (paths.empty()) readFile("-");
    for (const auto& path : paths) {
        // "-" is tested first, so it means standard input even if a folder has that name.
        if (path != "-" && fs::is_directory(path)) {
            for (const auto& f : LevelFolderFiles(path, onError)) readFile(f);
        } else {
            readFile(path);
        }
    }
}

std::vector<LevelPuzzle> PuzzleInput::Read(const std::vector<std::string>& paths, std::istream& standardInput,
                                           const ErrorSink& onError, bool levelFilesOnly) {
    std::vector<LevelPuzzle> out;
    ForEach(
        paths, standardInput, [&](const LevelPuzzle& p) { out.push_back(p); }, onError, levelFilesOnly);
    return out;
}

}  // namespace LevelTool
