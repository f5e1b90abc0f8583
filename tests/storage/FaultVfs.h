#pragma once
// A SQLite file system for the tests that wraps the default one and fails on
// demand the way a phone's storage does: a full disk, I/O errors on reads,
// a read-only folder. Faults are switched per test and reset by Reset();
// the store under test names the file system (FaultVfs::NAME).
#include <sqlite3.h>

namespace storage_test {

class FaultVfs {
public:
    static constexpr const char* NAME = "sudoku-fault";

    struct Faults {
        int writeError = SQLITE_OK;  // every write answers this (SQLITE_FULL, SQLITE_IOERR_WRITE)
        bool readsFail = false;      // every read is an I/O error
        bool readOnly = false;       // files open read-only; new files cannot be made
    };

    // Registers the file system once; returns its name.
    static const char* Install();
    static Faults& Current();
    static void Reset() { Current() = Faults{}; }
};

// Switches faults for one scope.
class ScopedFaults {
public:
    explicit ScopedFaults(const FaultVfs::Faults& faults) {
        FaultVfs::Install();
        FaultVfs::Current() = faults;
    }
    ~ScopedFaults() { FaultVfs::Reset(); }
    ScopedFaults(const ScopedFaults&) = delete;
    ScopedFaults& operator=(const ScopedFaults&) = delete;
};

}  // namespace storage_test
