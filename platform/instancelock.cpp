#include "platform/instancelock.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

InstanceLock::InstanceLock(const QString& path) : file_(path) {
    // Never treat a lock as stale because of its age: a copy may run for days. Staleness is
    // decided only by whether the process that wrote the lock is still alive.
    file_.setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;  // QLockFile releases the lock

InstanceLock::Outcome InstanceLock::tryAcquire() {
    if (file_.isLocked()) return Outcome::Acquired;
    if (file_.tryLock(0)) return Outcome::Acquired;
    switch (file_.error()) {
        case QLockFile::LockFailedError:
            return Outcome::HeldByAnother;
        case QLockFile::NoError:
        case QLockFile::PermissionError:
        case QLockFile::UnknownError:
            break;
    }
    return Outcome::Unavailable;
}

QString InstanceLock::defaultPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/kelvaro-velmora.lock");
}

}  // namespace platform
