/*
 * Forwards SQLite's file system calls to the default VFS and answers some of them with an error
 * while a fault is switched on. Install registers the VFS, Open builds a FaultFile in the memory
 * SQLite hands it, and from then on SQLite reaches the file through METHODS, whose functions
 * mostly pass on to the real file. The faults live in one static struct that is read at call time,
 * so a change also reaches files that are already open.
 */
#include "storage/FaultVfs.h"

#include <sys/stat.h>

#include <cstring>

namespace storage_test {

namespace {

// base has to stay the first member: SQLite sees just a sqlite3_file pointer and reads pMethods
// through it, and the casts here rely on both addresses being equal.
struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real;  // the wrapped file, in the memory right after this struct
};

// The null name asks for the default VFS. Install gets here before it registers its own, so the
// cached pointer cannot be the wrapper itself.
sqlite3_vfs* Wrapped() {
    static sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (FaultVfs::Current().readsFail) return SQLITE_IOERR_READ;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
// readOnly wins over writeError when both are set. Truncate looks at readOnly alone, so a full
// disk still lets a file shrink.
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const auto& faults = FaultVfs::Current();
    if (faults.readOnly) return SQLITE_READONLY;
    if (faults.writeError != SQLITE_OK) return faults.writeError;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (FaultVfs::Current().readOnly) return SQLITE_READONLY;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
// No memory-mapped reads: every read goes through Read, where faults are.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // OK with a null pointer tells SQLite that nothing is mapped, and it falls back to xRead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// The order is SQLite's own, and version 3 promises the shared memory and fetch entries, so none
// of them may be left out.
const sqlite3_io_methods METHODS = {3,       Close,       Read,        Write,     Truncate,
                                    Sync,    FileSize,    Lock,        Unlock,    CheckReservedLock,
                                    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                    ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<FaultFile*>(file);
    // SQLite calls xClose even after a failed open if pMethods is set, so it stays null until
    // there is a real file to close.
    wrapper->base.pMethods = nullptr;
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    if (FaultVfs::Current().readOnly) {
        struct stat info {};
        if (name == nullptr || stat(name, &info) != 0) return SQLITE_CANTOPEN;
        // Turns a read-write or create request into a read-only one and keeps the file type bits.
        // DELETEONCLOSE goes too, since it would remove the file.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE)) |
                SQLITE_OPEN_READONLY;
    }
    int code = Wrapped()->xOpen(Wrapped(), name, wrapper->real, flags, outFlags);
    // Looks at the real file's methods and not at code, because a failed open may still leave
    // something for xClose to release.
    if (wrapper->real->pMethods != nullptr) wrapper->base.pMethods = &METHODS;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (FaultVfs::Current().readOnly) return SQLITE_IOERR_DELETE;
    return Wrapped()->xDelete(Wrapped(), name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int code = Wrapped()->xAccess(Wrapped(), name, flags, out);
    // Just the question about writing is changed; asking whether a file exists still gets the true
    // answer.
    if (FaultVfs::Current().readOnly && flags == SQLITE_ACCESS_READWRITE) *out = 0;
    return code;
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Wrapped()->xFullPathname(Wrapped(), name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return Wrapped()->xDlOpen(Wrapped(), name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    Wrapped()->xDlError(Wrapped(), size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return Wrapped()->xDlSym(Wrapped(), handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    Wrapped()->xDlClose(Wrapped(), handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return Wrapped()->xRandomness(Wrapped(), size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return Wrapped()->xSleep(Wrapped(), microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return Wrapped()->xCurrentTime(Wrapped(), out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return Wrapped()->xGetLastError != nullptr ? Wrapped()->xGetLastError(Wrapped(), size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return Wrapped()->xCurrentTimeInt64(Wrapped(), out);
}

}  // namespace

// The statics make both steps run once, so later calls just return the name, or null if
// registering failed. vfs has to outlive the call because SQLite keeps the pointer.
const char* FaultVfs::Install() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v{};
        v.iVersion = 2;
        // SQLite allocates this many bytes per file, which gives Open room for both structs: a 16
        // byte FaultFile and a wrapped size of 120 make 136.
        v.szOsFile = static_cast<int>(sizeof(FaultFile)) + Wrapped()->szOsFile;
        v.mxPathname = Wrapped()->mxPathname;
        v.zName = NAME;
        v.xOpen = Open;
        v.xDelete = Delete;
        v.xAccess = Access;
        v.xFullPathname = FullPathname;
        v.xDlOpen = DlOpen;
        v.xDlError = DlError;
        v.xDlSym = DlSym;
        v.xDlClose = DlClose;
        v.xRandomness = Randomness;
        v.xSleep = Sleep;
        v.xCurrentTime = CurrentTime;
        v.xGetLastError = GetLastError;
        v.xCurrentTimeInt64 = CurrentTimeInt64;
        return v;
    }();
    // The 0 keeps this VFS from becoming the default, so stores opened without its name do not
    // meet the faults.
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? vfs.zName : nullptr;
}

FaultVfs::Faults& FaultVfs::Current() {
    static Faults faults;
    return faults;
}

}  // namespace storage_test
