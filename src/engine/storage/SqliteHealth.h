#pragma once
// How the preference store tells a bad file from a bad moment. Only SQLite's
// own verdict on the bytes (not a database, corrupt, a failed integrity
// check) condemns a file; everything else (a full disk, an I/O error, a file
// that cannot be opened or written) says nothing about the player's data,
// and the file is kept.
#include <string>

struct sqlite3;

namespace engine {

enum class SqliteFault {
    None,
    BadFile,      // the bytes are not a sound database
    Environment,  // the file may be fine; the disk, the folder or the moment is not
};

class SqliteHealth {
public:
    static SqliteFault Classify(int extendedCode);
    // Runs PRAGMA quick_check. True when the check ran; `verdict` is "ok" for
    // a sound file, the first problem otherwise. False (with `verdict` the
    // error) when the check itself could not run; `code` is SQLite's code then.
    static bool QuickCheck(sqlite3* db, std::string& verdict, int& code);
};

}  // namespace engine
