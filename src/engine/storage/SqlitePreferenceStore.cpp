#include "engine/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#if __has_include(<pwd.h>)
#include <pwd.h>
#include <unistd.h>
#endif

#include "engine/core/Logger.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* SELECT_SQL = "SELECT key, kind, value FROM preferences";
constexpr const char* UPSERT_SQL =
    "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* DELETE_SQL = "DELETE FROM preferences WHERE key = ?1";

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Problems that say nothing about the file itself: it may be perfectly good
// and only busy or the disk full, so it must not be moved aside.
bool IsTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

}  // namespace

fs::path SqlitePreferenceStore::DefaultDataFolder() {
    // Desktop builds follow the XDG base directories; a phone build passes the
    // app's own data folder to the constructor instead.
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
#if __has_include(<pwd.h>)
        if (home == nullptr || *home == '\0') {
            const passwd* user = getpwuid(getuid());
            home = user != nullptr ? user->pw_dir : nullptr;
        }
#endif
        if (home != nullptr && *home != '\0') {
            base = fs::path(home) / ".local" / "share";
        } else {
            std::error_code error;
            base = fs::temp_directory_path(error);
        }
    }
    fs::path folder = base / "sudoku";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Logger::Warning("Preferences: could not create the data folder ", folder, " (", error.message(), ")");
    return folder;
}

fs::path SqlitePreferenceStore::DefaultFilePath() {
    return DefaultDataFolder() / DEFAULT_FILE_NAME;
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path) : filePath(std::move(path)) {
    Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Flush();
    Close();
}

void SqlitePreferenceStore::Open() {
    std::error_code error;
    if (filePath.has_parent_path()) fs::create_directories(filePath.parent_path(), error);

    const bool existed = Exists(filePath);
    std::string problem;
    OpenResult result = TryOpen(problem);
    if (result == OpenResult::Ok) return;
    Close();

    if (result == OpenResult::Failed || !existed) {
        cache.Clear();
        Logger::Error("Preferences: could not open ", filePath, " (", problem,
                      "); preferences are kept in memory only for this session");
        return;
    }

    // A bad file. Whatever could still be read is carried into the fresh store.
    MemoryPreferenceStore salvaged = std::move(cache);
    cache.Clear();
    std::string moveProblem;
    movedAside = MoveAside(moveProblem);
    if (movedAside.empty()) {
        Logger::Error("Preferences: ", filePath, " is not a readable preference database (", problem,
                      ") and could not be moved aside (", moveProblem,
                      "); preferences are kept in memory only for this session");
        salvaged.ForEach(
            [this](const std::string& key, const PreferenceValue& value) { cache.Put(key, value); });
        return;
    }
    std::string freshProblem;
    if (TryOpen(freshProblem) != OpenResult::Ok) {
        Close();
        cache.Clear();
        Logger::Error("Preferences: ", filePath, " is not a readable preference database (", problem,
                      "); moved it aside to ", movedAside, " but a fresh database failed too (", freshProblem,
                      "); preferences are kept in memory only for this session");
        salvaged.ForEach(
            [this](const std::string& key, const PreferenceValue& value) { cache.Put(key, value); });
        return;
    }
    salvaged.ForEach([this](const std::string& key, const PreferenceValue& value) { Write(key, value); });
    std::string kept;
    if (salvaged.Size() > 0)
        kept = Logger::Concat(" with the ", salvaged.Size(), " values that could still be read");
    Logger::Warning("Preferences: ", filePath, " is not a readable preference database (", problem,
                    "); moved it aside to ", movedAside, " and started a fresh store", kept);
    Commit();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen(std::string& problem) {
    const std::string path = filePath.string();
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](std::string_view what) {
        int extended = db != nullptr ? sqlite3_extended_errcode(db) : code;
        problem = Logger::Concat(what, ": ", db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        return IsTransient(extended) ? OpenResult::Failed : OpenResult::BadFile;
    };
    if (code != SQLITE_OK) return fail("open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 250);

    // Read-only checks first, so that nothing is written into a bad file.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return fail("check");
    std::string checkResult;
    while ((code = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (checkResult.empty() && text != nullptr) checkResult = text;
    }
    sqlite3_finalize(check);
    if (code != SQLITE_DONE) return fail("check");
    if (checkResult != "ok") {
        // Damaged pages: keep whatever rows can still be read, then give up on the file.
        std::string ignored;
        LoadRows(ignored);
        problem = "damaged: " + checkResult;
        return OpenResult::BadFile;
    }

    if (!Exec("PRAGMA journal_mode=WAL")) return fail("journal");
    if (!Exec("PRAGMA synchronous=NORMAL")) return fail("journal");
    if (!Exec(CREATE_TABLE_SQL)) return fail("table");
    struct Prepared {
        sqlite3_stmt** statement;
        const char* sql;
    };
    for (auto [statement, sql] :
         {Prepared{&beginStatement, "BEGIN IMMEDIATE"}, Prepared{&commitStatement, "COMMIT"},
          Prepared{&rollbackStatement, "ROLLBACK"}, Prepared{&upsertStatement, UPSERT_SQL},
          Prepared{&deleteStatement, DELETE_SQL}}) {
        if (sqlite3_prepare_v2(db, sql, -1, statement, nullptr) != SQLITE_OK) return fail("prepare");
    }
    if (!LoadRows(problem)) {
        int extended = sqlite3_extended_errcode(db);
        return IsTransient(extended) ? OpenResult::Failed : OpenResult::BadFile;
    }
    return OpenResult::Ok;
}

bool SqlitePreferenceStore::LoadRows(std::string& problem) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, SELECT_SQL, -1, &select, nullptr) != SQLITE_OK) {
        problem = Logger::Concat("read: ", sqlite3_errmsg(db));
        return false;
    }
    std::vector<std::string> badKeys;
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            badKeys.emplace_back("(no key)");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const int kindType = sqlite3_column_type(select, 1);
        const int valueType = sqlite3_column_type(select, 2);
        const sqlite3_int64 kind = kindType == SQLITE_INTEGER ? sqlite3_column_int64(select, 1) : -1;
        bool ok = false;
        if (kind == static_cast<int>(PreferenceKind::Int) && valueType == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(select, 2);
            if (std::in_range<int>(v)) {
                cache.Put(key, static_cast<int>(v));
                ok = true;
            }
        } else if (kind == static_cast<int>(PreferenceKind::Float)) {
            // SQLite keeps a NaN as NULL.
            if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
                cache.Put(key, static_cast<float>(sqlite3_column_double(select, 2)));
                ok = true;
            } else if (valueType == SQLITE_NULL) {
                cache.Put(key, std::numeric_limits<float>::quiet_NaN());
                ok = true;
            }
        } else if (kind == static_cast<int>(PreferenceKind::String) && valueType == SQLITE_TEXT) {
            std::string value(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                              static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            cache.Put(key, std::move(value));
            ok = true;
        }
        if (!ok) badKeys.push_back(std::move(key));
    }
    sqlite3_finalize(select);
    if (code != SQLITE_DONE) {
        problem = Logger::Concat("read: ", sqlite3_errmsg(db));
        return false;
    }
    if (!badKeys.empty()) {
        // Those rows stay in the file untouched until the game writes the key again.
        std::string names;
        for (std::size_t i = 0; i < badKeys.size() && i < 5; ++i)
            names += (i ? ", \"" : "\"") + badKeys[i] + "\"";
        if (badKeys.size() > 5) names += ", ...";
        Logger::Warning("Preferences: ", badKeys.size(), " stored values in ", filePath,
                        " could not be read and are skipped (", names, ")");
    }
    return true;
}

fs::path SqlitePreferenceStore::MoveAside(std::string& problem) {
    for (int n = 1; n < 1000; ++n) {
        fs::path target = WithSuffix(filePath, ".corrupt-" + std::to_string(n));
        if (Exists(target) || Exists(WithSuffix(target, "-wal"))) continue;
        std::error_code error;
        fs::rename(filePath, target, error);
        if (error) {
            problem = error.message();
            return {};
        }
        // The journal and its index belong to the bad file: a journal left
        // behind would be replayed into the fresh database.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            fs::path side = WithSuffix(filePath, suffix);
            if (!Exists(side)) continue;
            fs::rename(side, WithSuffix(target, suffix), error);
            if (error) fs::remove_all(side, error);
        }
        return target;
    }
    problem = "too many files moved aside already";
    return {};
}

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement :
         {&beginStatement, &commitStatement, &rollbackStatement, &upsertStatement, &deleteStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db != nullptr) {
        sqlite3_close_v2(db);
        db = nullptr;
    }
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return cache.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
    return cache.GetString(key, defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return cache.HasKey(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!cache.Erase(key)) return;
    if (db == nullptr) return;
    auto it = pending.find(key);
    if (it != pending.end()) {
        it->second.reset();
    } else {
        pending.emplace(std::string(key), std::nullopt);
    }
}

void SqlitePreferenceStore::Write(std::string_view key, PreferenceValue value) {
    if (!cache.Put(key, value)) return;  // the same value again is no write
    if (db == nullptr) return;
    auto it = pending.find(key);
    if (it != pending.end()) {
        it->second = std::move(value);
    } else {
        pending.emplace(std::string(key), std::move(value));
    }
}

void SqlitePreferenceStore::EndFrame() {
    Commit();
}

void SqlitePreferenceStore::Flush() {
    if (db == nullptr) return;
    if (!Commit() || !unsynced) return;
    // The frame commits ran without fsync; the checkpoint syncs the journal,
    // copies it into the database file, syncs that and empties the journal.
    int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        ReportFailure("make the preferences durable", LastError());
        return;
    }
    unsynced = false;
}

bool SqlitePreferenceStore::Commit() {
    if (db == nullptr || pending.empty()) return true;
    if (!Step(beginStatement)) {
        ReportFailure("begin a commit", LastError());
        return false;
    }
    for (const auto& [key, value] : pending) {
        sqlite3_stmt* statement = value ? upsertStatement : deleteStatement;
        bool bound = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                                       SQLITE_STATIC) == SQLITE_OK;
        if (value) {
            bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(value->index())) == SQLITE_OK;
            if (const int* i = std::get_if<int>(&*value)) {
                bound = bound && sqlite3_bind_int64(statement, 3, *i) == SQLITE_OK;
            } else if (const float* f = std::get_if<float>(&*value)) {
                bound = bound && sqlite3_bind_double(statement, 3, *f) == SQLITE_OK;
            } else {
                const std::string& s = std::get<std::string>(*value);
                bound = bound && sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC,
                                                     SQLITE_UTF8) == SQLITE_OK;
            }
        }
        if (!bound || !Step(statement)) {
            std::string error = LastError();
            sqlite3_clear_bindings(statement);
            if (!sqlite3_get_autocommit(db)) Step(rollbackStatement);
            ReportFailure(Logger::Concat("write \"", key, "\""), error);
            return false;
        }
        sqlite3_clear_bindings(statement);
    }
    if (!Step(commitStatement)) {
        std::string error = LastError();
        if (!sqlite3_get_autocommit(db)) Step(rollbackStatement);
        ReportFailure("commit", error);
        return false;
    }
    pending.clear();
    unsynced = true;
    if (failedCommits > 0) {
        Logger::Info("Preferences: saving works again after ", failedCommits, " failed attempts");
        failedCommits = 0;
    }
    return true;
}

bool SqlitePreferenceStore::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

void SqlitePreferenceStore::ReportFailure(std::string_view what, std::string_view error) {
    // The cache already holds the new values and the pending writes stay, so
    // the next EndFrame retries; a disk that stays full logs once, not per frame.
    if (failedCommits++ == 0) {
        Logger::Error("Preferences: could not ", what, " in ", filePath, " (", error,
                      "); the values are kept and saving is retried");
    }
}

std::string SqlitePreferenceStore::LastError() const {
    return db != nullptr ? sqlite3_errmsg(db) : "no database";
}

}  // namespace engine
