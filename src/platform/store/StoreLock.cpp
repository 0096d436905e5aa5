/*
 * Opens the lock file beside the store and asks for an exclusive flock without waiting, so the
 * outcome is known at once. The open descriptor is the lock: moves hand it on, and closing it
 * releases it.
 */
#include "platform/store/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

StoreLock StoreLock::Take(const std::filesystem::path& storeFile) {
    StoreLock lock;
    std::filesystem::path lockFile = storeFile;
    lockFile += ".lock";
    // Without O_CLOEXEC, a program started by the game would inherit the descriptor and could keep
    // the lock after the game quits.
    lock.fd_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) {
        lock.reason_ = "the lock file " + lockFile.string() + " could not be made (" + std::strerror(errno) + ")";
        return lock;
    }
    if (flock(lock.fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(std::exchange(lock.fd_, -1));
        lock.result_ = error == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
        lock.reason_ = error == EWOULDBLOCK ? "another copy of the game is using it"
                                            : "it could not be locked (" + std::string(std::strerror(error)) + ")";
        return lock;
    }
    lock.result_ = Result::Held;
    return lock;
}

StoreLock::~StoreLock() {
    // The lock file itself stays on disk.
    if (fd_ >= 0) close(fd_);
}

// The source is left with -1, so its destructor cannot release the moved lock.
StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), result_(other.result_), reason_(std::move(other.reason_)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        result_ = other.result_;
        reason_ = std::move(other.reason_);
    }
    return *this;
}

} // namespace platform
