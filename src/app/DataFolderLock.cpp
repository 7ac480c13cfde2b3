#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ag {

DataFolderLock::Result DataFolderLock::Acquire(const std::string& path, std::string* error) {
    Release();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // An existing lock file on a read-only folder or file system can still
    // be locked (flock needs no write access); the store then reports why
    // it cannot be written.
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        const int createErrno = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) errno = createErrno;
    }
    if (fd < 0) {
        if (error) *error = "cannot create the lock file " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int lockErrno = errno;
        ::close(fd);
        if (lockErrno == EWOULDBLOCK) return Result::HeldElsewhere;
        if (error) *error = "cannot lock " + path + ": " + std::strerror(lockErrno);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace ag
