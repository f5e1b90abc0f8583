/*
 * Serves preferences from an in-memory cache and saves changes to an SQLite table in small
 * transactions. Open loads the table into the cache and, when the file is damaged, empty or not
 * writable, turns to recovery, a read-only view or memory alone. Setters and DeleteKey change the
 * cache at once and note the change in pending; EndFrame commits pending, and Flush also
 * checkpoints the journal and refreshes the backup. The mode, the db handle, pending and
 * failedCommits carry the state between these calls. Close must come before another TryOpen,
 * because Connect overwrites the handle.
 */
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

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with; ReadRows relies on that when it compares the column type with kind. WITHOUT ROWID
// makes key itself the order of the table.
constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* SELECT_SQL = "SELECT key, kind, value FROM preferences";
constexpr const char* SELECT_BACKWARDS_SQL = "SELECT key, kind, value FROM preferences ORDER BY key DESC";
constexpr const char* UPSERT_SQL =
    "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* DELETE_SQL = "DELETE FROM preferences WHERE key = ?1";

// symlink_status does not follow links, so a dangling link counts as existing and MoveAside will
// not pick its name. A path that cannot be examined counts as absent.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

bool IsZeroLength(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) == 0 && !error;
}

// A file name as an SQLite URI, for the read-only ways of opening a file.
std::string ToUri(const fs::path& path, std::string_view parameters) {
    std::string uri = "file:";
    for (char c : path.string()) {
        // These three characters have a meaning in a URI and are written as % and two hex digits:
        // '?' is 0x3F, high half 3 and low half F, giving %3F. A file a?b opened with mode=ro
        // becomes file:a%3Fb?mode=ro.
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* HEX = "0123456789ABCDEF";
            uri += '%';
            uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += HEX[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    uri += '?';
    uri += parameters;
    return uri;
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

// path and vfsName are already moved from when backup is built, so it takes the members filePath
// and vfs; these must stay declared before backup in the class.
SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, std::string vfsName)
    : filePath(std::move(path)), vfs(std::move(vfsName)), backup(WithSuffix(filePath, ".backup"), vfs) {
    Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Flush();
    Close();
}

void SqlitePreferenceStore::Open() {
    std::error_code error;
    if (filePath.has_parent_path()) fs::create_directories(filePath.parent_path(), error);

    // Asked before TryOpen, because a read-write open creates a missing file. The answer decides
    // later between a failed creation and an existing file that may still be readable.
    const bool existed = Exists(filePath);
    if (existed && IsZeroLength(filePath)) {
        // SQLite reads an empty file as an empty database; with a good copy
        // at hand it is a lost file rather than a new player.
        Logger::Warning("Preferences: ", filePath, " is empty (zero bytes)",
                        backup.Exists() ? "" : "; starting a fresh store");
        if (backup.Exists()) {
            RecoverBadFile("the file is empty");
            return;
        }
    }
    std::string problem;
    SqliteFault fault = TryOpen(Access::ReadWrite, cache, problem);
    if (fault == SqliteFault::Environment) {
        // One more try: a busy or interrupted moment may have passed.
        Close();
        // ReadRows skips keys the cache already has, so rows left from the first try would win
        // over those read now.
        cache.Clear();
        fault = TryOpen(Access::ReadWrite, cache, problem);
    }
    if (fault == SqliteFault::None) return;
    Close();
    // The cache is left filled here: it holds the rows TryOpen could still read, and
    // RecoverBadFile takes them from there. Close came first so that no connection is open on the
    // file while it is moved.
    if (fault == SqliteFault::BadFile) {
        RecoverBadFile(problem);
        return;
    }
    cache.Clear();
    if (!existed) {
        RunInMemory(Logger::Concat("could not create ", filePath, " (", problem, ")"),
                    PreferenceNoticeKind::NotSaving);
        return;
    }
    std::string readProblem;
    if (OpenReadOnly(readProblem)) {
        mode = Mode::ReadOnly;
        Logger::Warning("Preferences: ", filePath, " cannot be written (", problem,
                        "); opened it read-only: progress shows, changes are kept in memory and "
                        "saving is retried");
        Notify(PreferenceNoticeKind::ReadOnly);
        return;
    }
    if (!movedAside.empty() || mode == Mode::MemoryOnly) return;  // the read-only look found a bad file
    RunInMemory(Logger::Concat("could not open ", filePath, " (", problem, "; read-only: ", readProblem,
                               "); the file is left as it is"),
                PreferenceNoticeKind::NotSaving);
}

// Fills the cache and closes the database again, so in read-only mode db is null and Commit leaves
// pending alone until TryToWriteAgain connects. A false result can also mean that RecoverBadFile
// ran and may have left a writable store open; Open tells this by movedAside and mode.
bool SqlitePreferenceStore::OpenReadOnly(std::string& problem) {
    // A database in WAL mode needs its shared-memory file to be read; in a
    // folder where that cannot be made, it is read as immutable.
    SqliteFault fault = SqliteFault::Environment;
    for (Access access : {Access::ReadOnly, Access::Immutable}) {
        cache.Clear();
        fault = TryOpen(access, cache, problem);
        Close();
        if (fault != SqliteFault::Environment) break;
    }
    if (fault == SqliteFault::BadFile) {
        RecoverBadFile(problem);
        return false;
    }
    if (fault != SqliteFault::None) cache.Clear();
    return fault == SqliteFault::None;
}

// Nothing will be written from here on, so pending is emptied, and Write and DeleteKey stop
// filling it in this mode. The cache is kept as it is; callers clear or fill it beforehand with
// what the session should start from.
void SqlitePreferenceStore::RunInMemory(std::string_view why, PreferenceNoticeKind kind) {
    Close();
    mode = Mode::MemoryOnly;
    pending.clear();
    Logger::Error("Preferences: ", why, "; preferences are kept in memory only for this session");
    Notify(kind);
}

// Needs a closed database and, in cache, the rows that could be read. The steps depend on their
// order: set those rows apart, move the bad file away, restore the backup into the freed path,
// open it (or a new file) into the empty cache, then write the salvaged rows on top.
void SqlitePreferenceStore::RecoverBadFile(const std::string& problem) {
    // Whatever could still be read is carried into the new store.
    MemoryPreferenceStore salvaged = std::move(cache);
    cache.Clear();
    std::string moveProblem;
    movedAside = MoveAside(moveProblem);
    if (movedAside.empty()) {
        cache = std::move(salvaged);
        RunInMemory(Logger::Concat(filePath, " is not a readable preference database (", problem,
                                   ") and could not be moved aside (", moveProblem, ")"),
                    PreferenceNoticeKind::NotSaving);
        return;
    }
    std::string restoreProblem;
    const bool hadBackup = backup.Exists();
    const bool restored = hadBackup && backup.RestoreInto(filePath, restoreProblem);
    std::string freshProblem;
    if (TryOpen(Access::ReadWrite, cache, freshProblem) != SqliteFault::None) {
        cache = std::move(salvaged);
        RunInMemory(Logger::Concat(filePath, " is not a readable preference database (", problem,
                                   "); moved it aside to ", movedAside, " but a fresh database failed too (",
                                   freshProblem, ")"),
                    PreferenceNoticeKind::NotSaving);
        return;
    }
    // The rows read from the damaged file are newer than the copy's.
    salvaged.ForEach([this](const std::string& key, const PreferenceValue& value) { Write(key, value); });
    std::string from = restored ? Logger::Concat("restored the last good copy from ", backup.Path())
                                : std::string("started a fresh store");
    if (hadBackup && !restored)
        from += Logger::Concat(" (the copy ", backup.Path(), " is not usable: ", restoreProblem, ")");
    std::string kept;
    if (salvaged.Size() > 0)
        kept = Logger::Concat(" with the ", salvaged.Size(), " values that could still be read");
    Logger::Warning("Preferences: ", filePath, " is not a readable preference database (", problem,
                    "); moved it aside to ", movedAside, " and ", from, kept);
    Notify(restored ? PreferenceNoticeKind::RestoredFromBackup : PreferenceNoticeKind::StartedFresh);
    // Saves the salvaged rows that Write queued because they differ from the restored ones: with 3
    // in the copy and 5 salvaged for a key, 5 is queued; equal values are not. It runs after
    // Notify, so a failed save replaces the notice with NotSaving.
    Commit();
}

// Reads the code and the message before another SQLite call can replace them. Every fault but
// BadFile becomes Environment, so a failed step never comes back as None, even when the connection
// reports SQLITE_OK.
SqliteFault SqlitePreferenceStore::Fail(std::string_view what, std::string& problem) {
    const int code = db != nullptr ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
    problem = Logger::Concat(what, ": ", LastError());
    return SqliteHealth::Classify(code) == SqliteFault::BadFile ? SqliteFault::BadFile
                                                                : SqliteFault::Environment;
}

SqliteFault SqlitePreferenceStore::Connect(Access access, std::string& problem) {
    std::string name = filePath.string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (access != Access::ReadWrite) {
        name = ToUri(filePath, access == Access::Immutable ? "immutable=1" : "mode=ro");
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    // db is usually set even when the open fails, so the caller has to Close after a fault too; a
    // second call without Close would lose the handle and its statements.
    int code = sqlite3_open_v2(name.c_str(), &db, flags, vfs.empty() ? nullptr : vfs.c_str());
    if (code != SQLITE_OK) {
        problem = Logger::Concat("open: ", db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        return SqliteHealth::Classify(code) == SqliteFault::BadFile ? SqliteFault::BadFile
                                                                    : SqliteFault::Environment;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 250);
    if (access == Access::ReadWrite && sqlite3_db_readonly(db, "main") == 1) {
        // SQLite opens a write-protected file read-only without a word.
        problem = "the file is read-only";
        return SqliteFault::Environment;
    }
    return SqliteFault::None;
}

SqliteFault SqlitePreferenceStore::TryOpen(Access access, MemoryPreferenceStore& into, std::string& problem) {
    if (SqliteFault fault = Connect(access, problem); fault != SqliteFault::None) return fault;

    // Read-only checks first, so that nothing is written into a bad file.
    std::string verdict;
    int code = SQLITE_OK;
    const bool checked = SqliteHealth::QuickCheck(db, verdict, code);
    // A check that could not run for lack of disk or access says nothing about the file. When it
    // failed with a corrupt or not-a-database code, verdict holds the error text, differs from
    // "ok" and takes the damage path below.
    if (!checked && SqliteHealth::Classify(code) != SqliteFault::BadFile) {
        problem = "check: " + verdict;
        return SqliteFault::Environment;
    }
    if (verdict != "ok") {
        // Damaged pages: keep whatever rows can still be read, then give up on the file.
        std::string ignored;
        LoadRows(into, ignored);
        problem = "damaged: " + verdict;
        return SqliteFault::BadFile;
    }
    if (access == Access::ReadWrite) {
        if (SqliteFault fault = PrepareForWriting(problem); fault != SqliteFault::None) return fault;
    }
    return LoadRows(into, problem);
}

SqliteFault SqlitePreferenceStore::PrepareForWriting(std::string& problem) {
    if (!Exec("PRAGMA journal_mode=WAL")) return Fail("journal", problem);
    // In WAL mode NORMAL lets commits go without fsync: a power cut may lose the newest ones but
    // leaves the database consistent. Flush makes them durable.
    if (!Exec("PRAGMA synchronous=NORMAL")) return Fail("journal", problem);
    if (!Exec(CREATE_TABLE_SQL)) return Fail("table", problem);
    struct Prepared {
        sqlite3_stmt** statement;
        const char* sql;
    };
    for (auto [statement, sql] :
         {Prepared{&beginStatement, "BEGIN IMMEDIATE"}, Prepared{&commitStatement, "COMMIT"},
          Prepared{&rollbackStatement, "ROLLBACK"}, Prepared{&upsertStatement, UPSERT_SQL},
          Prepared{&deleteStatement, DELETE_SQL}}) {
        // Preparing compiles the SQL against the real table, so a missing column shows up here,
        // which CREATE TABLE IF NOT EXISTS would let pass. Statements prepared before a failure
        // stay in their members until Close finalizes them.
        if (sqlite3_prepare_v2(db, sql, -1, statement, nullptr) != SQLITE_OK) {
            // A table of another shape is another program's file, not ours.
            if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_ERROR) {
                problem = Logger::Concat("prepare: ", LastError());
                return SqliteFault::BadFile;
            }
            return Fail("prepare", problem);
        }
    }
    return SqliteFault::None;
}

SqliteFault SqlitePreferenceStore::LoadRows(MemoryPreferenceStore& into, std::string& problem) {
    std::vector<std::string> badKeys;
    // code keeps the result of this first scan, so the backward scan can add rows but cannot turn
    // a damaged read into success. If keys a to f are read before a bad page, the second scan
    // comes from z down until it meets damage, and ReadRows skips keys already held.
    int code = ReadRows(SELECT_SQL, into, badKeys);
    if (code != SQLITE_DONE && db != nullptr) {
        problem = Logger::Concat("read: ", LastError());
        if ((code & 0xff) == SQLITE_ERROR) return SqliteFault::BadFile;  // no table of ours
        // A damaged page stops a scan; the rows behind it are read from the other end.
        ReadRows(SELECT_BACKWARDS_SQL, into, badKeys);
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
    if (code == SQLITE_DONE) return SqliteFault::None;
    return SqliteHealth::Classify(code) == SqliteFault::BadFile ? SqliteFault::BadFile
                                                                : SqliteFault::Environment;
}

// The rows of `sql` into `into` (keys already there are kept); the code that
// ended the scan, SQLITE_DONE when every row was read.
int SqlitePreferenceStore::ReadRows(const char* sql, MemoryPreferenceStore& into,
                                    std::vector<std::string>& badKeys) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) return sqlite3_extended_errcode(db);
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            badKeys.emplace_back("(no key)");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        if (into.Find(key) != nullptr) continue;
        const int kindType = sqlite3_column_type(select, 1);
        const int valueType = sqlite3_column_type(select, 2);
        const sqlite3_int64 kind = kindType == SQLITE_INTEGER ? sqlite3_column_int64(select, 1) : -1;
        bool ok = false;
        if (kind == static_cast<int>(PreferenceKind::Int) && valueType == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // SQLite integers have 64 bits: 3000000000 does not fit a 32-bit int and makes the key
            // a bad one rather than being cut to a wrong number.
            if (std::in_range<int>(v)) {
                into.Put(key, static_cast<int>(v));
                ok = true;
            }
        } else if (kind == static_cast<int>(PreferenceKind::Float)) {
            // SQLite keeps a NaN as NULL.
            if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
                into.Put(key, static_cast<float>(sqlite3_column_double(select, 2)));
                ok = true;
            } else if (valueType == SQLITE_NULL) {
                into.Put(key, std::numeric_limits<float>::quiet_NaN());
                ok = true;
            }
        } else if (kind == static_cast<int>(PreferenceKind::String) && valueType == SQLITE_TEXT) {
            std::string value(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                              static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            into.Put(key, std::move(value));
            ok = true;
        }
        if (!ok) badKeys.push_back(std::move(key));
    }
    if (code != SQLITE_DONE) code = sqlite3_extended_errcode(db);
    sqlite3_finalize(select);
    return code;
}

// Renames the database to the first free name from .corrupt-1 to .corrupt-999 and gives its
// journal files the same stem, so prefs.db-wal becomes prefs.db.corrupt-1-wal and SQLite can still
// pair them. An empty path means the main file was not moved, with the reason in problem.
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

void SqlitePreferenceStore::TryToWriteAgain() {
    // Set before the attempt, so a failure waits for another WRITE_RETRY_FRAMES frames before
    // EndFrame tries again.
    framesUntilRetry = WRITE_RETRY_FRAMES;
    // The cache is this session's truth (the file as read at start plus the
    // changes since), so the rows read now are not taken over.
    MemoryPreferenceStore ignored;
    std::string problem;
    if (TryOpen(Access::ReadWrite, ignored, problem) != SqliteFault::None) {
        Close();
        return;
    }
    mode = Mode::Writable;
    Logger::Info("Preferences: ", filePath, " can be written again; saving the changes kept in memory");
    Notify(PreferenceNoticeKind::SavingAgain);
}

void SqlitePreferenceStore::WriteBackup() {
    std::string problem;
    if (backup.Write(db, problem)) {
        backupStale = false;
        ++diskWrites;
    } else {
        Logger::Warning("Preferences: could not write the copy ", backup.Path(), " (", problem,
                        "); the previous copy is kept");
    }
}

void SqlitePreferenceStore::Notify(PreferenceNoticeKind kind) {
    ++notice.serial;
    notice.kind = kind;
}

// Can be called repeatedly: finalizing a null statement does nothing, and the pointers are reset.
// Statements go before the connection, since sqlite3_close_v2 keeps a connection alive while
// statements on it remain.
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

// The getters read the cache and never the database, so they work the same way in each mode and
// see a value as soon as it is set.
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
    // For a key the cache does not hold, nothing is queued. Otherwise an empty optional in pending
    // stands for the delete and replaces a value queued earlier.
    if (!cache.Erase(key)) return;
    if (mode == Mode::MemoryOnly) return;
    auto it = pending.find(key);
    if (it != pending.end()) {
        it->second.reset();
    } else {
        pending.emplace(std::string(key), std::nullopt);
    }
}

// pending holds one entry per key, the last one: setting a key to 1, 2 and 3 in one frame saves a
// single row with 3, and a set after a delete turns the delete back into a write.
void SqlitePreferenceStore::Write(std::string_view key, PreferenceValue value) {
    if (!cache.Put(key, value)) return;  // the same value again is no write
    if (mode == Mode::MemoryOnly) return;
    auto it = pending.find(key);
    if (it != pending.end()) {
        it->second = std::move(value);
    } else {
        pending.emplace(std::string(key), std::move(value));
    }
}

void SqlitePreferenceStore::EndFrame() {
    // The && keeps the countdown running only in read-only mode. When the retry succeeds, the
    // Commit below saves in the same frame.
    if (mode == Mode::ReadOnly && --framesUntilRetry <= 0) TryToWriteAgain();
    Commit();
}

void SqlitePreferenceStore::Flush() {
    if (mode == Mode::ReadOnly) TryToWriteAgain();
    if (db == nullptr || !Commit()) return;
    // No commit since the last checkpoint: the copy is still written if an earlier attempt failed
    // or the backup is gone.
    if (!unsynced) {
        if (backupStale || !backup.Exists()) WriteBackup();
        return;
    }
    // The frame commits ran without fsync; the checkpoint syncs the journal,
    // copies it into the database file, syncs that and empties the journal.
    int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        ReportFailure("make the preferences durable", LastError());
        return;
    }
    unsynced = false;
    ++diskWrites;
    WriteBackup();
}

// Writes all of pending in one transaction, so a frame's changes reach the file together or not at
// all. True also means there was nothing to do or no connection; on false pending is untouched and
// the same changes are tried again.
bool SqlitePreferenceStore::Commit() {
    if (db == nullptr || pending.empty()) return true;
    if (!Step(beginStatement)) {
        ReportFailure("begin a commit", LastError());
        return false;
    }
    for (const auto& [key, value] : pending) {
        sqlite3_stmt* statement = value ? upsertStatement : deleteStatement;
        // SQLITE_STATIC makes SQLite use the string's own memory without copying it. That holds
        // because pending does not change until the bindings are cleared.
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
            // The message is read first, as the rollback would replace it. Some errors, such as a
            // full disk, can already make SQLite end the transaction; autocommit is then back on
            // and a ROLLBACK would fail.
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
    ++diskWrites;
    backupStale = true;
    // After three failures in a row the count is 3; the first commit that works logs it, returns
    // it to 0 and so lets the next failure be reported again.
    if (failedCommits > 0) {
        Logger::Info("Preferences: saving works again after ", failedCommits, " failed attempts");
        failedCommits = 0;
        Notify(PreferenceNoticeKind::SavingAgain);
    }
    return true;
}

bool SqlitePreferenceStore::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The reset ends the statement so that it can run again; it keeps the bindings, which is why
// Commit clears them itself.
bool SqlitePreferenceStore::Step(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

void SqlitePreferenceStore::ReportFailure(std::string_view what, std::string_view error) {
    // The cache already holds the new values and the pending writes stay, so
    // the next EndFrame retries; a disk that stays full logs once, not per frame.
    if (failedCommits++ == 0) {
        Notify(PreferenceNoticeKind::NotSaving);
        Logger::Error("Preferences: could not ", what, " in ", filePath, " (", error,
                      "); the values are kept and saving is retried");
    }
}

std::string SqlitePreferenceStore::LastError() const {
    return db != nullptr ? sqlite3_errmsg(db) : "no database";
}

}  // namespace engine
