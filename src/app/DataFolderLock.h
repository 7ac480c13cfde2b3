#pragma once
// One running game per data folder: an advisory lock (flock) on a lock file
// next to the store, held from the start of a run to its end. The kernel
// drops the lock when the process ends in any way, so a crash never leaves a
// stale lock behind; the file itself stays.
#include <string>

namespace ag {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Result { Acquired, HeldElsewhere, Failed };
    // Takes the lock on `path` (created when missing). On Failed `error`
    // says why (the file could not be created or opened, or locking failed).
    Result Acquire(const std::string& path, std::string* error);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace ag
