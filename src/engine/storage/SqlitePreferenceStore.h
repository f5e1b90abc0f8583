#pragma once
// The player's preferences in a SQLite file in the data folder.
//
// One table (key, kind, value) in WAL mode. Everything is read into a cache
// when the store opens, so reads never touch the disk. Writes go to the cache
// at once and are remembered as pending; EndFrame commits the pending writes
// of the frame in one transaction (synchronous=NORMAL: no fsync per frame,
// but a killed process keeps what was committed). Flush commits and then
// checkpoints the journal into the database with fsync, which is what the app
// does on pause and quit, the moments after which a phone may kill it.
//
// Only a file that SQLite itself finds is not a sound database (not a
// database, corrupt, failing its integrity check, or a table of another
// shape) is moved aside ("<name>.corrupt-<n>", kept for a bug report). Every
// row that can still be read from it is carried over, over the last good copy
// ("<name>.backup", written at each clean Flush) when there is one. Trouble
// of the disk or the moment (full, I/O errors, a file that cannot be opened
// or written) never moves the file: a store that can be read but not written
// opens read-only, keeps this session's changes in memory and tries to write
// again now and then; one that cannot even be read is left as it is and the
// session runs in memory. Each of these raises a notice for the player
// (LatestNotice). A row that cannot be read is skipped with a log line and
// never costs the other rows. Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/IPreferenceStore.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceBackup.h"
#include "engine/storage/PreferenceNotice.h"
#include "engine/storage/PreferenceValue.h"
#include "engine/storage/SqliteHealth.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore : public IPreferenceStore {
public:
    static constexpr const char* DEFAULT_FILE_NAME = "preferences.db";

    // $XDG_DATA_HOME/sudoku, or ~/.local/share/sudoku; created when missing.
    static std::filesystem::path DefaultDataFolder();
    // DefaultDataFolder() / DEFAULT_FILE_NAME.
    static std::filesystem::path DefaultFilePath();

    // Frames between two attempts to write again to a store opened read-only.
    static constexpr int WRITE_RETRY_FRAMES = 600;

    // `vfs` names a registered SQLite file system (tests inject faults with
    // one); empty is SQLite's default.
    explicit SqlitePreferenceStore(std::filesystem::path filePath, std::string vfs = {});
    ~SqlitePreferenceStore() override;  // flushes
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, const std::string& defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void EndFrame() override;
    void Flush() override;
    PreferenceNotice LatestNotice() const override { return notice; }

    const std::filesystem::path& FilePath() const { return filePath; }
    // False when the store could not keep a database and lives in memory only.
    bool IsPersistent() const { return db != nullptr; }
    // True while the file could be read but not written; changes are kept in
    // memory and written once the file can be written again.
    bool IsReadOnly() const { return mode == Mode::ReadOnly; }
    const std::filesystem::path& BackupPath() const { return backup.Path(); }
    // Writes not committed yet (they are retried at the next EndFrame or Flush).
    std::size_t PendingWrites() const { return pending.size(); }
    // Where a bad file was moved at open; empty when the file was fine.
    const std::filesystem::path& MovedAsidePath() const { return movedAside; }
    // Grows with every commit and checkpoint: a file system that keeps its
    // files elsewhere (a browser's storage) copies them out when it moved.
    std::uint64_t DiskWrites() const { return diskWrites; }

private:
    enum class Mode {
        Writable,    // a database open for writing
        ReadOnly,    // the file was read; changes wait in memory, writing is retried
        MemoryOnly,  // nothing is written this session (the file, if any, is left alone)
    };
    enum class Access { ReadWrite, ReadOnly, Immutable };

    void Open();
    bool OpenReadOnly(std::string& problem);
    SqliteFault TryOpen(Access access, MemoryPreferenceStore& into, std::string& problem);
    SqliteFault Connect(Access access, std::string& problem);
    SqliteFault PrepareForWriting(std::string& problem);
    SqliteFault Fail(std::string_view what, std::string& problem);
    SqliteFault LoadRows(MemoryPreferenceStore& into, std::string& problem);
    int ReadRows(const char* sql, MemoryPreferenceStore& into, std::vector<std::string>& badKeys);
    void RecoverBadFile(const std::string& problem);
    void RunInMemory(std::string_view why, PreferenceNoticeKind kind);
    std::filesystem::path MoveAside(std::string& problem);
    void TryToWriteAgain();
    void WriteBackup();
    void Close();
    void Write(std::string_view key, PreferenceValue value);
    bool Commit();
    bool Exec(const char* sql);
    bool Step(sqlite3_stmt* statement);
    void ReportFailure(std::string_view what, std::string_view error);
    void Notify(PreferenceNoticeKind kind);
    std::string LastError() const;

    std::filesystem::path filePath;
    std::filesystem::path movedAside;
    std::string vfs;
    PreferenceBackup backup;
    Mode mode = Mode::Writable;
    PreferenceNotice notice;
    int framesUntilRetry = WRITE_RETRY_FRAMES;
    // Commits since the backup was last written.
    bool backupStale = true;
    sqlite3* db = nullptr;
    sqlite3_stmt* beginStatement = nullptr;
    sqlite3_stmt* commitStatement = nullptr;
    sqlite3_stmt* rollbackStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;

    MemoryPreferenceStore cache;
    // Key -> value to write, or nullopt to delete. Kept until a commit succeeds.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending;
    // Committed with synchronous=NORMAL since the last checkpoint.
    bool unsynced = false;
    std::uint64_t diskWrites = 0;
    // A run of failed commits logs once, not once per frame.
    int failedCommits = 0;
};

}  // namespace engine
