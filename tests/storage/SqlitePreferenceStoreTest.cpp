// What only the SQLite backend has: frame batching, durability against a
// killed process, and bad files at open.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/storage/SqlitePreferenceStore.h"
#include "storage/StorageTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using storage_test::LogCapture;
using storage_test::TempFolder;

// Reads the file with a connection of its own, as another process would.
class RawDatabase {
public:
    // The default flags leave out SQLITE_OPEN_CREATE, so opening a path with no database fails the
    // expectation instead of leaving an empty file there. A test that builds its own database
    // passes the create flag.
    explicit RawDatabase(const fs::path& path, int flags = SQLITE_OPEN_READWRITE) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, flags, nullptr), SQLITE_OK);
    }
    ~RawDatabase() { sqlite3_close_v2(db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // The stored value as text, or "<none>".
    std::string Value(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &statement, nullptr);
        // The length is passed explicitly and SQLITE_TRANSIENT makes SQLite take its own copy of
        // the key.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::string result = "<none>";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite converts the column to text here, so an integer 3 comes back as "3". The
            // pointer belongs to the statement, which is why the text is copied into result before
            // the statement is finalized.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text != nullptr ? text : "<null>";
        }
        // Finalizing also ends the read transaction, so the next call on this connection sees what
        // the store has committed in the meantime.
        sqlite3_finalize(statement);
        return result;
    }
    // Runs on the one connection of this object, so a BEGIN IMMEDIATE sent through it keeps the
    // write lock until a COMMIT is sent through the same object.
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    sqlite3* db = nullptr;
};

// Replaces whatever the file held. The stream closes on return, so a store opened on the next line
// finds all the bytes.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Stream buffer iterators keep whitespace and zero bytes, which the comparison with the random
// bytes relies on. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---------------------------------------------------------------- batching

TEST(SqlitePreferenceStore, WritesOfAFrameReachTheFileTogetherAtEndFrame) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    // Must come after the store, which creates the file; this connection would not.
    RawDatabase other(path);

    store.SetInt("hints", 3);
    store.SetString("name", "Ada");
    EXPECT_EQ(store.GetInt("hints", 0), 3);  // visible at once to the game
    EXPECT_EQ(store.PendingWrites(), 2u);
    EXPECT_EQ(other.Value("hints"), "<none>");  // but not written yet

    store.EndFrame();
    EXPECT_EQ(store.PendingWrites(), 0u);
    EXPECT_EQ(other.Value("hints"), "3");
    EXPECT_EQ(other.Value("name"), "Ada");

    // A delete waits for the end of the frame like a set does: the old row can still be read from
    // outside until EndFrame.
    store.DeleteKey("hints");
    EXPECT_EQ(other.Value("hints"), "3");
    store.EndFrame();
    EXPECT_EQ(other.Value("hints"), "<none>");
}

TEST(SqlitePreferenceStore, WritingTheSameValueAgainIsNoWrite) {
    TempFolder folder;
    SqlitePreferenceStore store(folder / "preferences.db");
    store.SetInt("level", 4);
    store.EndFrame();
    store.SetInt("level", 4);
    store.SetString("name", "x");
    store.SetString("name", "y");
    // Level already has the committed value 4 and adds nothing, and the two writes to name
    // collapse into one entry holding "y": 0 + 1 = 1.
    EXPECT_EQ(store.PendingWrites(), 1u);
}

TEST(SqlitePreferenceStore, AFailedCommitLogsOnceKeepsTheValuesAndIsRetried) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    // Declared before the store, so it also catches lines logged while the store opens and
    // outlives the store.
    LogCapture log;
    SqlitePreferenceStore store(path);
    RawDatabase other(path);
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));  // another writer holds the lock

    store.SetInt("coins", 10);
    store.EndFrame();
    store.SetInt("coins", 11);
    store.EndFrame();
    // Two commits failed in a row but only the first one logged; a locked file must not fill the
    // log frame after frame.
    EXPECT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_EQ(store.GetInt("coins", 0), 11);
    // Still one pending entry, since 11 replaced 10 under the same key.
    EXPECT_EQ(store.PendingWrites(), 1u);

    ASSERT_TRUE(other.Exec("COMMIT"));
    // No new value is set before this call: EndFrame has to retry what the failed frames left
    // pending.
    store.EndFrame();
    EXPECT_EQ(store.PendingWrites(), 0u);
    EXPECT_EQ(other.Value("coins"), "11");
    EXPECT_EQ(log.lines.size(), 1u) << log.All();
}

// The web build copies the data folder out to the browser's storage only when
// this count moved: a frame that wrote must move it, a quiet frame must not,
// and a failed commit (nothing changed on disk) must not either.
TEST(SqlitePreferenceStore, DiskWritesCountWhatReachedTheFile) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SqlitePreferenceStore store(path);
    // Later counts are compared with this one and not with zero, so the test holds whatever
    // opening the file adds to the count.
    const auto atOpen = store.DiskWrites();

    store.EndFrame();
    EXPECT_EQ(store.DiskWrites(), atOpen) << "a frame without writes";
    store.SetInt("hints", 3);
    store.EndFrame();
    const auto afterCommit = store.DiskWrites();
    EXPECT_GT(afterCommit, atOpen);
    // Nothing is pending at this point, yet the first flush after a commit still has work to do
    // and must move the count.
    store.Flush();
    EXPECT_GT(store.DiskWrites(), afterCommit) << "the checkpoint and the copy change files too";
    const auto afterFlush = store.DiskWrites();
    store.Flush();
    EXPECT_EQ(store.DiskWrites(), afterFlush) << "a flush with nothing new";

    RawDatabase other(path);
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));  // another writer holds the lock
    LogCapture log;
    store.SetInt("hints", 4);
    store.EndFrame();
    EXPECT_EQ(store.DiskWrites(), afterFlush) << "a failed commit";
    ASSERT_TRUE(other.Exec("COMMIT"));
    store.EndFrame();
    EXPECT_GT(store.DiskWrites(), afterFlush) << "the retried commit";
}

// -------------------------------------------------------------- durability

enum class Commit { EndFrame, Flush, None };

// A child process writes, commits, tells the parent, and is killed with
// SIGKILL by the parent: nothing of the store's own shutdown runs.
void WriteInChildAndKillIt(const fs::path& path, Commit commit) {
    // The child sends one byte through this pipe once its writes are done, so the kill cannot come
    // before the chosen commit has returned.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The parent has no store open on this path here. SQLite connections must not be carried
    // across a fork, so the child opens its own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto* store = new SqlitePreferenceStore(path);  // never destroyed
        store->SetInt("level", 42);
        store->SetString("resume", R"({"cellsData":[1,2,3]})");
        store->SetFloat("time", 12.5f);
        if (commit == Commit::EndFrame) store->EndFrame();
        if (commit == Commit::Flush) store->Flush();
        char done = 'k';
        // _exit ends the child at once, without running the test program's exit handlers a second
        // time.
        if (write(ready[1], &done, 1) != 1) _exit(3);
        // The child must never return from here, or it would go on running the parent's tests. It
        // sleeps until the signal ends it.
        for (;;) pause();
    }
    // With its own copy of the write end closed, the parent's read returns 0 if the child dies
    // early, and the test fails instead of hanging.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Once the child is reaped its file locks are gone too, so the caller can open the database
    // without meeting them.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checks that the signal ended the child; a child that had left by itself would prove nothing
    // about durability.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(SqlitePreferenceStoreDurability, AValueCommittedAtEndFrameSurvivesSigkill) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    WriteInChildAndKillIt(path, Commit::EndFrame);
    // Watches the reopening: picking up after a killed process is normal work and must not log a
    // warning.
    LogCapture log;
    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetInt("level", 0), 42);
    EXPECT_EQ(store.GetString("resume", ""), R"({"cellsData":[1,2,3]})");
    // 12.5 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ(store.GetFloat("time", 0.0f), 12.5f);
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

TEST(SqlitePreferenceStoreDurability, AValueFlushedSurvivesSigkill) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    WriteInChildAndKillIt(path, Commit::Flush);
    // Flush checkpoints: the values are in the database file itself.
    EXPECT_FALSE(fs::exists(folder / "preferences.db-wal") &&
                 fs::file_size(folder / "preferences.db-wal") > 0);
    LogCapture log;
    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetInt("level", 0), 42);
    EXPECT_EQ(store.GetString("resume", ""), R"({"cellsData":[1,2,3]})");
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

TEST(SqlitePreferenceStoreDurability, WritesOfAnUnfinishedFrameAreLostTogether) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    // No commit runs in the child, so its three values exist only in the memory that dies with it.
    WriteInChildAndKillIt(path, Commit::None);
    SqlitePreferenceStore store(path);
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_FALSE(store.HasKey("resume"));
}

TEST(SqlitePreferenceStoreDurability, KilledWhileCommittingFrameAfterFrameTheFileStaysWhole) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(progress[0]);
        auto* store = new SqlitePreferenceStore(path);
        for (int frame = 1;; ++frame) {
            // All three values derive from the frame number, so a mix of two frames can be
            // detected. Frame 612 writes check 4284 and a record of 112 characters.
            store->SetInt("frame", frame);
            store->SetString("record", std::string(static_cast<std::size_t>(frame % 500), 'r'));
            store->SetInt("check", frame * 7);
            store->EndFrame();
            // Sent only after EndFrame has returned, so each number in the pipe stands for a
            // finished commit. If the pipe is full the child waits here.
            if (write(progress[1], &frame, sizeof frame) != sizeof frame) _exit(3);
        }
    }
    // Needed for the draining loop below, which ends only when no process holds the write end any
    // more.
    close(progress[1]);
    int committed = 0;
    while (committed < 300)
        ASSERT_EQ(read(progress[0], &committed, sizeof committed), (ssize_t)sizeof committed);
    // The child is in the middle of its loop, so the signal can land anywhere: between two sets,
    // inside a commit or before the report.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    waitpid(child, &status, 0);
    // Numbers sent before the kill may still sit in the pipe. Reading them to the end makes
    // committed the last frame the child reported.
    int frame = 0;
    while (read(progress[0], &frame, sizeof frame) == (ssize_t)sizeof frame) committed = frame;
    close(progress[0]);

    LogCapture log;
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(log.lines.empty()) << log.All();
    const int found = store.GetInt("frame", 0);
    EXPECT_GE(found, committed);  // everything reported as committed is there
    // The child may have committed one more frame without getting to report it. If the last number
    // read is 412, the file may hold frame 412 or 413.
    EXPECT_LE(found, committed + 1);
    // And one frame's writes are never half there.
    EXPECT_EQ(store.GetInt("check", 0), found * 7);
    // The record is empty when the frame is a multiple of 500. The default "?" has size 1, so a
    // missing record cannot pass for an empty one.
    EXPECT_EQ(store.GetString("record", "?").size(), static_cast<std::size_t>(found % 500));
}

// --------------------------------------------------------------- bad files

// One clear line, the bad file kept aside, and a store that works and lasts.
void ExpectFreshWorkingStore(const fs::path& path, const LogCapture& log, SqlitePreferenceStore& store) {
    // The log must have been capturing before the store was opened. The assertion also stops the
    // helper before lines[0] is read from an empty list.
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("preferences.db"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("moved it aside"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.MovedAsidePath(), fs::path(path.string() + ".corrupt-1"));
    // symlink_status looks at the name itself and does not follow a link found there.
    EXPECT_TRUE(fs::exists(fs::symlink_status(store.MovedAsidePath())));
    store.SetInt("after", 5);
    store.EndFrame();
    // A second store on the same path has to read the value from the file, which shows that the
    // replacement database really saves.
    SqlitePreferenceStore again(path);
    EXPECT_EQ(again.GetInt("after", 0), 5);
}

TEST(SqlitePreferenceStoreBadFile, RandomBytes) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(3 * 4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    WriteFile(path, bytes);

    LogCapture log;
    {
        SqlitePreferenceStore store(path);
        // Checked before the helper sets this key, to show that the new store starts without it.
        EXPECT_FALSE(store.HasKey("after"));
        ExpectFreshWorkingStore(path, log, store);
    }
    EXPECT_EQ(ReadFile(path.string() + ".corrupt-1"), bytes);  // kept for a bug report, unchanged
}

TEST(SqlitePreferenceStoreBadFile, ATextFile) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    WriteFile(path, "level=3\nname=Ada\n");
    LogCapture log;
    SqlitePreferenceStore store(path);
    ExpectFreshWorkingStore(path, log, store);
}

TEST(SqlitePreferenceStoreBadFile, ATruncatedDatabase) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    {
        SqlitePreferenceStore store(path);
        for (int i = 0; i < 3000; ++i) store.SetString("key_" + std::to_string(i), std::string(40, 'v'));
        // Flush brings the rows into the database file itself; left in the write-ahead log, they
        // would not be touched by cutting the main file.
        store.Flush();
    }
    const auto size = fs::file_size(path);
    // The values alone take 3000 * 40 = 120000 bytes, so a smaller file than this would mean the
    // rows are not in it and the cut tests little.
    ASSERT_GT(size, 20000u);
    // The first third still begins like a proper SQLite database, but pages it refers to are gone.
    // This damage differs from a file that is foreign from the first byte.
    fs::resize_file(path, size / 3);

    LogCapture log;
    SqlitePreferenceStore store(path);
    ExpectFreshWorkingStore(path, log, store);
}

// A file that cannot be opened says nothing about the data in it: it stays
// where it is, untouched, and the session runs in memory with the player told.
void ExpectKeptFileAndStoreInMemory(const fs::path& path, const LogCapture& log, SqlitePreferenceStore& store) {
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("left as it is"), std::string::npos) << log.lines[0];
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAsidePath().empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".corrupt-1")));
    EXPECT_EQ(store.LatestNotice().kind, engine::PreferenceNoticeKind::NotSaving);
    store.SetInt("after", 5);
    store.EndFrame();
    // Read from the same store, since a session in memory has nothing that a second store could
    // load.
    EXPECT_EQ(store.GetInt("after", 0), 5);
}

TEST(SqlitePreferenceStoreBadFile, ADirectoryInPlaceOfTheFileIsLeftAlone) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    // The entry inside makes the directory non-empty, so removing or replacing it would show in
    // the last check.
    fs::create_directories(path / "inside");
    LogCapture log;
    SqlitePreferenceStore store(path);
    ExpectKeptFileAndStoreInMemory(path, log, store);
    EXPECT_TRUE(fs::is_directory(path / "inside"));
}

TEST(SqlitePreferenceStoreBadFile, AFileThatCannotBeOpenedIsLeftAlone) {
    // A symbolic link to itself cannot be opened by anyone, root included.
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    // The target is relative to the link's own folder, so it resolves back to the link and opening
    // it fails with a loop error.
    fs::create_symlink("preferences.db", path);
    LogCapture log;
    SqlitePreferenceStore store(path);
    ExpectKeptFileAndStoreInMemory(path, log, store);
    EXPECT_TRUE(fs::is_symlink(path));
}

// The same checks without gtest, for a forked child: "" when all is well.
std::string ProblemsOfKeptFile(const fs::path& path) {
    LogCapture log;
    std::string problems;
    {
        SqlitePreferenceStore store(path);
        if (log.lines.size() != 1)
            problems += "log lines: " + std::to_string(log.lines.size()) + "\n" + log.All();
        if (store.IsPersistent()) problems += "persistent over a file it could not read\n";
        if (!store.MovedAsidePath().empty()) problems += "moved the file aside\n";
        if (store.LatestNotice().kind != engine::PreferenceNoticeKind::NotSaving) problems += "no notice\n";
        // Leaves a write pending when the store is destroyed, so the shutdown path is tested
        // against the unreadable file as well.
        store.SetInt("level", 9);
    }
    // This needs access to the folder only, so it works while the file itself cannot be read.
    if (!fs::exists(path)) problems += "the file is gone\n";
    return problems;
}

TEST(SqlitePreferenceStoreBadFile, AFileWithoutReadPermissionIsKeptForLater) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    {
        SqlitePreferenceStore store(path);
        // Neither EndFrame nor Flush is called: closing the store has to save the pending value,
        // because 3 is expected back at the end.
        store.SetInt("level", 3);
    }
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    // Expecting 3 also shows that the 9 set during the unreadable session never reached the file.
    auto expectReadableAgain = [&] {
        ASSERT_EQ(chmod(path.c_str(), 0600), 0);
        SqlitePreferenceStore again(path);
        EXPECT_EQ(again.GetInt("level", 0), 3);
    };
    if (geteuid() != 0) {
        EXPECT_EQ(ProblemsOfKeptFile(path), "");
        expectReadableAgain();
        return;
    }
    // Root reads any file: the check runs in a child that gives up root for
    // the "nobody" user, who owns the folder but may not read the file.
    const uid_t nobody = 65534;
    // Owning the folder lets the child rename entries in it, so a file that stays in place was
    // left there by the store and not by a refused rename.
    ASSERT_EQ(chown(folder.path.c_str(), nobody, nobody), 0);
    ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        // The group goes first: after setuid the process no longer has the right to change it.
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        // If the file can still be opened, the permission has no effect and the check would be
        // meaningless, so the child reports that with its own code.
        if (int fd = open(path.c_str(), O_RDONLY); fd >= 0) _exit(3);
        std::string problems = ProblemsOfKeptFile(path);
        if (write(report[1], problems.data(), problems.size()) < 0) _exit(4);
        // _exit skips the destructors of the child's copies, above all the TempFolder, which would
        // delete the folder the parent still needs.
        _exit(problems.empty() ? 0 : 1);
    }
    close(report[1]);
    std::string problems;
    char buffer[512];
    // The pipe is read to its end before waiting, so a long report cannot leave the child blocked
    // on a full pipe while the parent waits for it.
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        problems.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot switch to the nobody user here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << problems;
    EXPECT_EQ(problems, "");
    expectReadableAgain();
}

TEST(SqlitePreferenceStoreBadFile, AnotherKindOfSqliteDatabase) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    {
        RawDatabase raw(path.string() + ".tmp", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // A sound SQLite file with a table of the expected name but without the key and value
        // columns, so the store has to look beyond the file format.
        ASSERT_TRUE(raw.Exec("CREATE TABLE preferences (name TEXT, data BLOB)"));
    }
    fs::rename(path.string() + ".tmp", path);
    LogCapture log;
    SqlitePreferenceStore store(path);
    ExpectFreshWorkingStore(path, log, store);
}

TEST(SqlitePreferenceStoreBadFile, NumbersOfMovedFilesDoNotCollide) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    WriteFile(path.string() + ".corrupt-1", "older");
    WriteFile(path, "garbage that is not a database, long enough to be looked at by sqlite........");
    LogCapture log;
    SqlitePreferenceStore store(path);
    EXPECT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_EQ(store.MovedAsidePath(), fs::path(path.string() + ".corrupt-2"));
    // The copy kept earlier must not be overwritten; the store takes the next free number instead.
    EXPECT_EQ(ReadFile(path.string() + ".corrupt-1"), "older");
}

TEST(SqlitePreferenceStoreBadFile, UnreadableRowsAreSkippedAndTheRestIsKept) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    {
        SqlitePreferenceStore store(path);
        store.SetInt("good_int", 1);
        store.SetString("good_text", "ok");
        store.SetInt("broken_kind", 2);
        store.SetInt("text_as_int", 3);
        store.SetInt("too_big", 4);
    }
    {
        RawDatabase raw(path);
        // The rows are changed while no store is open, because a store that was already running
        // would answer from the values it has loaded.
        ASSERT_TRUE(raw.Exec("UPDATE preferences SET kind = 9 WHERE key = 'broken_kind'"));
        ASSERT_TRUE(raw.Exec("UPDATE preferences SET value = 'three' WHERE key = 'text_as_int'"));
        // 99999999999 is a valid SQLite integer but far above 2147483647, the largest 32-bit int.
        ASSERT_TRUE(raw.Exec("UPDATE preferences SET value = 99999999999 WHERE key = 'too_big'"));
    }
    LogCapture log;
    SqlitePreferenceStore store(path);
    // Three rows are bad but they share one line.
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("broken_kind"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(store.MovedAsidePath().empty());  // the file is fine, only three rows are not
    EXPECT_EQ(store.GetInt("good_int", 0), 1);
    EXPECT_EQ(store.GetString("good_text", ""), "ok");
    EXPECT_FALSE(store.HasKey("broken_kind"));
    // An unreadable row counts as absent, so the caller's default comes back and not 0 or a partly
    // converted value.
    EXPECT_EQ(store.GetInt("text_as_int", -1), -1);
    // Writing the key again repairs it.
    store.SetInt("text_as_int", 30);
    store.EndFrame();
    RawDatabase check(path);
    EXPECT_EQ(check.Value("text_as_int"), "30");
}

TEST(SqlitePreferenceStoreBadFile, AFolderThatCannotExistKeepsAWorkingStoreInMemory) {
    TempFolder folder;
    WriteFile(folder / "file", "a file, not a folder");
    LogCapture log;
    // A regular file stands where the parent folder should be, so the folder cannot be created.
    SqlitePreferenceStore store(folder / "file" / "preferences.db");
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("level", 2);
    store.EndFrame();
    // Both calls have to be harmless without a file behind the store, since the game makes them
    // either way.
    store.Flush();
    EXPECT_EQ(store.GetInt("level", 0), 2);
    EXPECT_EQ(ReadFile(folder / "file"), "a file, not a folder");
}

// ------------------------------------------------------------- data folder

TEST(SqlitePreferenceStore, DefaultDataFolderFollowsXdgAndIsCreated) {
    TempFolder folder;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once because setenv may invalidate the pointers from getenv. Afterwards the
    // pointers only tell whether the variable was set at all.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";

    // The xdg folder does not exist yet, so the next call has to create the whole path and not
    // just name it.
    setenv("XDG_DATA_HOME", (folder.path / "xdg").c_str(), 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultDataFolder(), folder.path / "xdg" / "sudoku");
    EXPECT_TRUE(fs::is_directory(folder.path / "xdg" / "sudoku"));
    EXPECT_EQ(SqlitePreferenceStore::DefaultFilePath(), folder.path / "xdg" / "sudoku" / "preferences.db");

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (folder.path / "home").c_str(), 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultDataFolder(),
              folder.path / "home" / ".local" / "share" / "sudoku");
    EXPECT_TRUE(fs::is_directory(folder.path / "home" / ".local" / "share" / "sudoku"));

    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultDataFolder(),
              folder.path / "home" / ".local" / "share" / "sudoku");

    // The environment belongs to the whole process, so later tests would see these changes. A
    // variable that was unset is unset again, which is not the same as empty.
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
