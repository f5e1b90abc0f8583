/*
 * Keeps a checked copy of an SQLite database in one file and brings it back on request. Write
 * copies the live database into a side file, checks it and renames it over the backup; RestoreInto
 * checks the backup first and then copies it the other way. Both go through OpenFile, Copy and
 * IsSound, close what they opened, delete a half-made result and pass the reason for a failure
 * back in problem.
 */
#include "engine/storage/PreferenceBackup.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "engine/core/Logger.h"
#include "engine/storage/SqliteHealth.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// Also drops SQLite's journal files of that name, since a leftover one could be applied to a new
// database made at the same path. Errors are ignored: a missing file is a normal case here.
void RemoveQuietly(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(WithSuffix(path, suffix), error);
}

}  // namespace

PreferenceBackup::PreferenceBackup(fs::path path, std::string vfsName)
    : backupPath(std::move(path)), vfs(std::move(vfsName)) {}

bool PreferenceBackup::Exists() const {
    std::error_code error;
    // file_size returns the largest unsigned value on failure, which would pass the > 0 test, so
    // error is checked last.
    return fs::is_regular_file(backupPath, error) && fs::file_size(backupPath, error) > 0 && !error;
}

sqlite3* PreferenceBackup::OpenFile(const fs::path& path, int flags, std::string& problem) const {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.string().c_str(), &db, flags, vfs.empty() ? nullptr : vfs.c_str());
    if (code != SQLITE_OK) {
        problem = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        // SQLite usually hands out a handle even when opening fails, so it has to be closed here
        // too.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

bool PreferenceBackup::Copy(sqlite3* from, sqlite3* to, std::string& problem) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr) {
        problem = sqlite3_errmsg(to);
        return false;
    }
    // -1 copies every page in one step. The finish call follows even a failed step, because it
    // frees the backup object.
    int code = sqlite3_backup_step(backup, -1);
    int finish = sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE || finish != SQLITE_OK) {
        problem = sqlite3_errmsg(to);
        return false;
    }
    return true;
}

bool PreferenceBackup::IsSound(sqlite3* db, std::string& problem) {
    std::string verdict;
    int code = 0;
    if (!SqliteHealth::QuickCheck(db, verdict, code) || verdict != "ok") {
        problem = verdict;
        return false;
    }
    return true;
}

bool PreferenceBackup::Write(sqlite3* source, std::string& problem) const {
    const fs::path side = WithSuffix(backupPath, "-new");
    RemoveQuietly(side);
    sqlite3* copy = OpenFile(side, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
    if (copy == nullptr) return false;
    // The copy keeps a plain rollback journal, so that reading it later
    // leaves no journal files beside it.
    bool ok = Copy(source, copy, problem) &&
              sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK &&
              IsSound(copy, problem);
    // Closed before the rename, so that no open connection still uses the side file's old name.
    sqlite3_close_v2(copy);
    if (ok) {
        // The rename is atomic: a kill leaves either the old copy or the new one.
        std::error_code error;
        fs::rename(side, backupPath, error);
        if (error) {
            problem = error.message();
            ok = false;
        }
    }
    if (!ok) RemoveQuietly(side);
    return ok;
}

bool PreferenceBackup::RestoreInto(const fs::path& target, std::string& problem) const {
    if (!Exists()) {
        problem = "no backup";
        return false;
    }
    sqlite3* copy = OpenFile(backupPath, SQLITE_OPEN_READONLY, problem);
    if (copy == nullptr) return false;
    bool ok = IsSound(copy, problem);
    if (ok) {
        sqlite3* restored = OpenFile(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
        ok = restored != nullptr && Copy(copy, restored, problem);
        sqlite3_close_v2(restored);
        if (!ok) RemoveQuietly(target);
    }
    sqlite3_close_v2(copy);
    return ok;
}

}  // namespace engine
