#pragma once

#include <QLockFile>
#include <QString>

namespace platform {

// The single-instance rule: a lock file held for the whole run. A lock left behind by a copy
// that crashed or was killed is reclaimed, because its owner process no longer exists.
class InstanceLock {
public:
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Outcome { Acquired, HeldByAnother, Unavailable };
    Outcome tryAcquire();

    // Where the program keeps its lock: the user's runtime folder.
    static QString defaultPath();

private:
    QLockFile file_;
};

}  // namespace platform
