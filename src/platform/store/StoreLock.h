// StoreLock: an advisory lock that says "a copy of the game is playing on
// this save". It is taken on a small file beside the store ("FILE.lock"),
// not on the store itself, so it outlasts the store being moved aside,
// removed or made afresh while the game runs; it is held until the lock is
// destroyed, and the system drops it when the process ends, however it ends.
//
//     StoreLock lock = StoreLock::Take(file);
//     if (lock.Outcome() == StoreLock::Result::HeldByAnother) ...play from memory...
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class StoreLock {
public:
    enum class Result {
        Held,
        // Another process holds it: another copy of the game on this save.
        HeldByAnother,
        // The lock file could not be made (an unwritable or full folder); the
        // store itself will most likely fail the same way.
        Unavailable,
    };

    StoreLock() = default;
    static StoreLock Take(const std::filesystem::path& storeFile);
    ~StoreLock();
    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    Result Outcome() const { return result_; }
    // Why it is not held, for the log.
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    Result result_ = Result::Unavailable;
    std::string reason_;
};

} // namespace platform
