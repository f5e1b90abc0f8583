#pragma once
// The last good copy of the preference database, "<name>.backup" next to it.
// It is written with SQLite's backup API at a clean pause or quit, into a
// side file that is checked before it replaces the old copy, so a copy that
// is there is always a sound database. It comes back when the main file
// turns out to be damaged.
#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

class PreferenceBackup {
public:
    // `vfs` is the SQLite file system to use (empty: the default one).
    PreferenceBackup(std::filesystem::path backupPath, std::string vfs);

    const std::filesystem::path& Path() const { return backupPath; }
    bool Exists() const;
    // Copies the open database `source` into the backup.
    bool Write(sqlite3* source, std::string& problem) const;
    // Copies a sound backup into `target`, a path where no file is.
    bool RestoreInto(const std::filesystem::path& target, std::string& problem) const;

private:
    sqlite3* OpenFile(const std::filesystem::path& path, int flags, std::string& problem) const;
    static bool Copy(sqlite3* from, sqlite3* to, std::string& problem);
    static bool IsSound(sqlite3* db, std::string& problem);

    std::filesystem::path backupPath;
    std::string vfs;
};

}  // namespace engine
