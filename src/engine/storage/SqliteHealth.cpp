/*
 * Sorts SQLite result codes into a bad file or a bad moment, and runs the quick integrity check on
 * an open database.
 */
#include "engine/storage/SqliteHealth.h"

#include <sqlite3.h>

namespace engine {

SqliteFault SqliteHealth::Classify(int extendedCode) {
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, 266 & 0xff is 10 (SQLITE_IOERR),
    // so it counts as Environment.
    switch (extendedCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return SqliteFault::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return SqliteFault::BadFile;
        default:
            return SqliteFault::Environment;
    }
}

bool SqliteHealth::QuickCheck(sqlite3* db, std::string& verdict, int& code) {
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) {
        code = sqlite3_extended_errcode(db);
        verdict = sqlite3_errmsg(db);
        return false;
    }
    verdict.clear();
    // Only the first text is kept, but stepping goes on so that code ends as SQLITE_DONE or an
    // error.
    while ((code = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (verdict.empty() && text != nullptr) verdict = text;
    }
    sqlite3_finalize(check);
    if (code != SQLITE_DONE) {
        code = sqlite3_extended_errcode(db);
        verdict = sqlite3_errmsg(db);
        return false;
    }
    code = SQLITE_OK;
    return true;
}

}  // namespace engine
