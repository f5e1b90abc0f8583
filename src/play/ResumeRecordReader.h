#pragma once
// The one reader of a game a play mode keeps under its resume key. Every mode
// that resumes (classic, daily, explore, journey) loads through it, so each of
// them treats an empty key, a damaged text and an empty record alike: a damaged
// text is logged with the mode's own words and costs only that one game; the
// mode then starts a new game, whose first save overwrites the damaged text.
#include <memory>
#include <string>
#include <string_view>

class SudokuLevelData;

class ResumeRecordReader {
public:
    struct Loaded {
        // Never null: a fresh record where nothing can be resumed.
        std::shared_ptr<SudokuLevelData> record;
        // Whether `record` holds a board to play on.
        bool resumable = false;
    };

    // `key` is the store key; `whose` names the game in the log line of a
    // damaged text ("[JourneyGameMode] The stored game of level 5").
    static Loaded Load(const std::string& key, std::string_view whose);
};
