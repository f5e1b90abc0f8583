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
// A file that is not a readable preference database is moved aside
// ("<name>.corrupt-<n>", kept for a bug report) with one log line, and the
// store starts fresh; when even that fails the store keeps working in memory.
// A row that cannot be read is skipped with a log line and never costs the
// other rows. Main thread only.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/IPreferenceStore.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceValue.h"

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

    explicit SqlitePreferenceStore(std::filesystem::path filePath);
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

    const std::filesystem::path& FilePath() const { return filePath; }
    // False when the store could not keep a database and lives in memory only.
    bool IsPersistent() const { return db != nullptr; }
    // Writes not committed yet (they are retried at the next EndFrame or Flush).
    std::size_t PendingWrites() const { return pending.size(); }
    // Where a bad file was moved at open; empty when the file was fine.
    const std::filesystem::path& MovedAsidePath() const { return movedAside; }

private:
    enum class OpenResult { Ok, BadFile, Failed };

    void Open();
    OpenResult TryOpen(std::string& problem);
    bool LoadRows(std::string& problem);
    std::filesystem::path MoveAside(std::string& problem);
    void Close();
    void Write(std::string_view key, PreferenceValue value);
    bool Commit();
    bool Exec(const char* sql);
    bool Step(sqlite3_stmt* statement);
    void ReportFailure(std::string_view what, std::string_view error);
    std::string LastError() const;

    std::filesystem::path filePath;
    std::filesystem::path movedAside;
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
    // A run of failed commits logs once, not once per frame.
    int failedCommits = 0;
};

}  // namespace engine
