// The SQLite store when the phone's storage misbehaves: a full disk, I/O
// errors and read-only storage (through a fault-injecting SQLite file
// system), damaged pages, and the last good copy that brings a bad file back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/storage/SqlitePreferenceStore.h"
#include "storage/FaultVfs.h"
#include "storage/StorageTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceNoticeKind;
using engine::SqlitePreferenceStore;
using storage_test::FaultVfs;
using storage_test::LogCapture;
using storage_test::ScopedFaults;
using storage_test::TempFolder;

// Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as an
// empty string, not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content, so an empty string leaves a file of zero bytes.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A player's store, closed cleanly: "level" 7 and a saved game.
void SavePlayerData(const fs::path& path) {
    // There is no EndFrame or Flush: closing the store at the end of the function saves the
    // values. It also leaves the .backup file that the restore tests build on.
    SqlitePreferenceStore store(path);
    store.SetInt("level", 7);
    store.SetString("Normal_level_data_resume", "{\"seed\":42}");
}

// Looks for the first name a bad file gets when it is moved aside.
bool NothingMovedAside(const fs::path& path) {
    return !fs::exists(path.string() + ".corrupt-1");
}

// ------------------------------------------------------ disk and I/O faults

TEST(SqlitePreferenceStoreFaults, AFullDiskKeepsTheSaveTellsThePlayerAndSavesOnceThereIsRoom) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SavePlayerData(path);
    {
        // Comes before the store so that the faults apply while it opens, and is destroyed after
        // it, so they still apply while it closes. It also installs the VFS, which must exist
        // before its name is used.
        ScopedFaults full({.writeError = SQLITE_FULL});
        SqlitePreferenceStore store(path, FaultVfs::NAME);
        EXPECT_EQ(store.GetInt("level", 0), 7);
        EXPECT_EQ(store.GetString("Normal_level_data_resume", ""), "{\"seed\":42}");
        EXPECT_TRUE(NothingMovedAside(path));

        store.SetInt("level", 8);
        store.EndFrame();
        // The failed write is kept and tried again later, not dropped.
        EXPECT_EQ(store.PendingWrites(), 1u);
        EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::NotSaving);

        FaultVfs::Reset();  // room again
        // One frame is enough after a full disk, unlike the read-only case below, which may need
        // WRITE_RETRY_FRAMES.
        store.EndFrame();
        EXPECT_EQ(store.PendingWrites(), 0u);
        EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::SavingAgain);
    }
    // Opened through the normal file system, so this shows what is really in the file.
    SqlitePreferenceStore again(path);
    EXPECT_EQ(again.GetInt("level", 0), 8);
    EXPECT_EQ(again.GetString("Normal_level_data_resume", ""), "{\"seed\":42}");
}

TEST(SqlitePreferenceStoreFaults, ReadErrorsLeaveTheFileUntouchedForTheNextStart) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SavePlayerData(path);
    // Taken before the faults start, to show later that not one byte changed.
    const std::string bytes = ReadFile(path);
    {
        ScopedFaults failing({.readsFail = true});
        LogCapture log;
        SqlitePreferenceStore store(path, FaultVfs::NAME);
        // A file that cannot be read is not treated as damaged: the store works in memory and does
        // not move the file aside or replace it.
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::NotSaving);
        ASSERT_EQ(log.lines.size(), 1u) << log.All();
        EXPECT_NE(log.lines[0].find("left as it is"), std::string::npos) << log.lines[0];
        // What the session does in memory never lands over the unread file.
        store.SetInt("level", 1);
        store.Flush();
    }
    EXPECT_TRUE(NothingMovedAside(path));
    EXPECT_EQ(ReadFile(path), bytes);
    SqlitePreferenceStore again(path);
    EXPECT_EQ(again.GetInt("level", 0), 7);
}

TEST(SqlitePreferenceStoreFaults, ReadOnlyStorageShowsTheProgressAndSavesWhenItCanWriteAgain) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SavePlayerData(path);
    {
        ScopedFaults readOnly({.readOnly = true});
        LogCapture log;
        SqlitePreferenceStore store(path, FaultVfs::NAME);
        // Read-only is a state of its own: the file opens and its values can be read, while saving
        // has to wait.
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("level", 0), 7);  // Continue and statistics still show
        EXPECT_EQ(store.GetString("Normal_level_data_resume", ""), "{\"seed\":42}");
        EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::ReadOnly);
        EXPECT_EQ(log.lines.size(), 1u) << log.All();
        EXPECT_TRUE(NothingMovedAside(path));

        store.SetInt("level", 9);
        // These frames cannot save, yet the new value is still the one that reads return.
        for (int frame = 0; frame < 3; ++frame) store.EndFrame();
        EXPECT_EQ(store.GetInt("level", 0), 9);

        FaultVfs::Reset();
        // Tries to write again are spaced out by frames. A full interval is sure to contain one,
        // whatever the three frames above have already used up.
        for (int frame = 0; frame < SqlitePreferenceStore::WRITE_RETRY_FRAMES; ++frame) store.EndFrame();
        EXPECT_FALSE(store.IsReadOnly());
        EXPECT_EQ(store.PendingWrites(), 0u);
        EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::SavingAgain);
    }
    SqlitePreferenceStore again(path);
    EXPECT_EQ(again.GetInt("level", 0), 9);
}

TEST(SqlitePreferenceStoreFaults, NoFileInAReadOnlyFolderRunsInMemory) {
    TempFolder folder;
    ScopedFaults readOnly({.readOnly = true});
    LogCapture log;
    // With no file to open, the VFS answers that it cannot open one, so there is nothing to show
    // read-only and the store falls back to memory.
    SqlitePreferenceStore store(folder / "preferences.db", FaultVfs::NAME);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::NotSaving);
    store.SetInt("level", 2);
    store.Flush();
    EXPECT_EQ(store.GetInt("level", 0), 2);
}

// ------------------------------------------------------- damaged files

constexpr int MANY_ROWS = 3000;

// Zero padding makes key order equal to number order, so row 7 is key_00007 and sorts before
// key_00010. Rows 0 and 2999 are then the two ends of the table.
std::string RowKey(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "key_%05d", i);
    return key;
}

void SaveManyRows(const fs::path& path) {
    SqlitePreferenceStore store(path);
    // About 49 bytes of key and value per row make some 147,000 bytes, enough for dozens of pages,
    // so one bad page is a small part of the data.
    for (int i = 0; i < MANY_ROWS; ++i) store.SetString(RowKey(i), std::string(40, 'v'));
}

// Overwrites one page in the middle of the file with noise.
void DamageMiddlePage(const fs::path& path) {
    const auto size = fs::file_size(path);
    const std::uintmax_t page = 4096;
    // Integer division rounds down to the start of a page: 163,840 bytes are 40 pages, half is 20,
    // and the offset is 81,920. The middle also stays clear of the first page, which holds the
    // header and the schema.
    const std::uintmax_t offset = (size / page / 2) * page;
    // Opening for both reading and writing keeps the rest of the file; output alone would empty
    // it.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    const std::string noise(page, '\x5a');
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

// Counts keys that are present and does not look at their values.
int RowsKept(const SqlitePreferenceStore& store) {
    int kept = 0;
    for (int i = 0; i < MANY_ROWS; ++i) kept += store.HasKey(RowKey(i)) ? 1 : 0;
    return kept;
}

TEST(SqlitePreferenceStoreFaults, ADamagedPageCostsOnlyTheRowsOnIt) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SaveManyRows(path);
    // Without the copy, the rows that survive can only come from the damaged file itself.
    fs::remove(path.string() + ".backup");
    DamageMiddlePage(path);

    LogCapture log;
    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.MovedAsidePath(), fs::path(path.string() + ".corrupt-1"));
    EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::StartedFresh);
    const int kept = RowsKept(store);
    // Some rows must be lost, or the noise missed the data. Between 2700 and 3000 may remain,
    // since a page of 4096 bytes holds fewer than 100 of these rows.
    EXPECT_LT(kept, MANY_ROWS);
    EXPECT_GT(kept, MANY_ROWS * 9 / 10);  // the rows both before and after the page
    // The first and last keys show that reading goes on past the bad page and does not stop at it.
    EXPECT_TRUE(store.HasKey(RowKey(0)));
    EXPECT_TRUE(store.HasKey(RowKey(MANY_ROWS - 1)));
    store.Flush();
    SqlitePreferenceStore again(path);
    EXPECT_EQ(RowsKept(again), kept);
}

TEST(SqlitePreferenceStoreFaults, TheLastGoodCopyFillsInWhatTheDamagedFileLost) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SaveManyRows(path);
    ASSERT_TRUE(fs::exists(path.string() + ".backup"));
    {
        // A newer value, committed after the copy was written.
        SqlitePreferenceStore store(path);
        store.SetString(RowKey(0), "newer");
        // Commits the new value to the main file but leaves the copy as it was. The copy is then
        // put aside, because closing the store would write one that already holds "newer".
        store.EndFrame();
        fs::copy_file(path.string() + ".backup", folder / "older-copy");
    }
    // Puts the older copy back, so row 0 now differs between the two files and the test can tell
    // which one wins.
    fs::copy_file(folder / "older-copy", path.string() + ".backup", fs::copy_options::overwrite_existing);
    DamageMiddlePage(path);

    LogCapture log;
    SqlitePreferenceStore store(path);
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("restored the last good copy"), std::string::npos) << log.lines[0];
    EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::RestoredFromBackup);
    // The rows lost with the page come from the copy, so the count is complete again.
    EXPECT_EQ(RowsKept(store), MANY_ROWS);
    EXPECT_EQ(store.GetString(RowKey(0), ""), "newer");  // what could be read is newer than the copy
}

TEST(SqlitePreferenceStoreFaults, AFileOfNoiseComesBackFromTheCopy) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SavePlayerData(path);
    // Not even the header is left, so nothing can be read from this file and all values have to
    // come from the copy.
    WriteFile(path, std::string(8192, '\x13'));

    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::RestoredFromBackup);
    EXPECT_EQ(store.GetInt("level", 0), 7);
    EXPECT_EQ(store.GetString("Normal_level_data_resume", ""), "{\"seed\":42}");
    // The bad file is moved and not deleted, and keeps its exact bytes.
    EXPECT_EQ(ReadFile(store.MovedAsidePath()), std::string(8192, '\x13'));
}

TEST(SqlitePreferenceStoreFaults, AnEmptyFileIsLoggedAndComesBackFromTheCopyWhenThereIsOne) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SavePlayerData(path);
    // SQLite takes a file of zero bytes for a new, empty database and reports no error, so the
    // store has to notice the loss itself.
    WriteFile(path, "");
    {
        LogCapture log;
        SqlitePreferenceStore store(path);
        EXPECT_NE(log.All().find("is empty (zero bytes)"), std::string::npos) << log.All();
        EXPECT_EQ(store.GetInt("level", 0), 7);
    }
    // The store above has restored the values and closed, so both files are cleared again for the
    // case without a copy.
    fs::remove(path.string() + ".backup");
    WriteFile(path, "");
    LogCapture log;
    SqlitePreferenceStore store(path);
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("is empty (zero bytes); starting a fresh store"), std::string::npos);
    // Starting fresh still means saving to disk, unlike the fallback to memory after read errors.
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("level"));
}

TEST(SqlitePreferenceStoreFaults, ACopyThatIsNotSoundIsNotRestored) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    SavePlayerData(path);
    // Both files are noise here, with different bytes, so neither can supply the saved level.
    WriteFile(path.string() + ".backup", std::string(8192, '\x21'));
    WriteFile(path, std::string(8192, '\x13'));

    LogCapture log;
    SqlitePreferenceStore store(path);
    // The bad copy must not count as a restore: the notice says that the progress is gone, and one
    // log line covers both files.
    EXPECT_EQ(store.LatestNotice().kind, PreferenceNoticeKind::StartedFresh);
    EXPECT_FALSE(store.HasKey("level"));
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("is not usable"), std::string::npos) << log.lines[0];
    store.SetInt("level", 1);
    store.Flush();
    // A clean flush writes a sound copy again.
    fs::remove(path);
    SqlitePreferenceStore again(path);
    EXPECT_EQ(again.LatestNotice().kind, PreferenceNoticeKind::None);
}

TEST(SqlitePreferenceStoreFaults, TheCopyIsWrittenAtAFlushAndNotAtEveryFrame) {
    TempFolder folder;
    const fs::path path = folder / "preferences.db";
    // Stays open for the whole test, because closing a store writes a copy as well and would blur
    // what EndFrame and Flush do.
    SqlitePreferenceStore store(path);
    store.SetInt("level", 1);
    store.EndFrame();
    EXPECT_FALSE(fs::exists(store.BackupPath()));
    store.Flush();
    ASSERT_TRUE(fs::exists(store.BackupPath()));
    const std::string copy = ReadFile(store.BackupPath());
    store.SetInt("level", 2);
    store.EndFrame();
    // Level 2 was set and its frame ended, yet the copy still has the bytes from the first Flush.
    // The next Flush brings it up to date.
    EXPECT_EQ(ReadFile(store.BackupPath()), copy);
    store.Flush();
    EXPECT_NE(ReadFile(store.BackupPath()), copy);
}

}  // namespace
