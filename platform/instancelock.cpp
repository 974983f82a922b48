#include "platform/instancelock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A folder fit to hold the lock: a real folder (not a link to one), owned by this user, that no
// one else may write to.
bool isPrivateFolder(const QString& folder) {
    struct stat st {};
    if (::lstat(native(folder).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

// Moves whatever lies at `path` out of the way, under a name of its own; the thing itself (a
// link's target, say) is not touched.
bool setAside(const QString& path) {
    const QString aside = QStringLiteral("%1.set-aside-%2-%3")
                              .arg(path)
                              .arg(QDateTime::currentMSecsSinceEpoch())
                              .arg(::getpid());
    return ::rename(native(path).constData(), native(aside).constData()) == 0;
}

}  // namespace

struct InstanceLock::Held {
    int fd = -1;
    ~Held() {
        if (fd >= 0) ::close(fd);  // closing lets go of the lock
    }
};

InstanceLock::Outcome InstanceLock::tryAcquire() {
    if (held_) return Outcome::Acquired;
    for (const QString& folder : folders_) {
        if (folder.isEmpty() || !isPrivateFolder(folder)) continue;
        const QString path = folder + QLatin1Char('/') + fileName();
        // A few rounds: each may find something to set aside, or lose a race with another copy.
        for (int round = 0; round < 4; ++round) {
            const int fd =
                ::open(native(path).constData(),
                       O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
            if (fd < 0) {
                // A link, a folder or a special file where the lock belongs is moved aside.
                if ((errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EMLINK) &&
                    setAside(path)) {
                    continue;
                }
                break;  // the folder cannot hold the lock: try the next one
            }
            struct stat st {};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
                ::close(fd);
                if (setAside(path)) continue;
                break;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                ::close(fd);
                if (error == EWOULDBLOCK) return Outcome::HeldByAnother;
                break;
            }
            // The lock must be on the file that is at the path now, not on one that another copy
            // set aside meanwhile.
            struct stat now {};
            if (::lstat(native(path).constData(), &now) != 0 || now.st_dev != st.st_dev ||
                now.st_ino != st.st_ino) {
                ::close(fd);
                continue;
            }
            held_ = std::make_unique<Held>();
            held_->fd = fd;
            path_ = path;
            return Outcome::Acquired;
        }
    }
    return Outcome::Unavailable;
}

QStringList InstanceLock::defaultFolders() {
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) folders << runtime;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!home.isEmpty()) cache = home + QStringLiteral("/.cache");
    }
    if (!cache.isEmpty()) {
        // A folder of the program's own, made for this user alone.
        const QString own = cache + QStringLiteral("/kelvaro-velmora");
        QDir().mkpath(cache);
        ::mkdir(native(own).constData(), 0700);
        folders << own;
    }
    return folders;
}

#else

// Elsewhere Qt's lock file stands in: a lock whose owner process is gone is reclaimed.
struct InstanceLock::Held {
    explicit Held(const QString& path) : file(path) { file.setStaleLockTime(0); }
    QLockFile file;
};

InstanceLock::Outcome InstanceLock::tryAcquire() {
    if (held_) return Outcome::Acquired;
    for (const QString& folder : folders_) {
        if (folder.isEmpty()) continue;
        const QString path = folder + QLatin1Char('/') + fileName();
        auto candidate = std::make_unique<Held>(path);
        if (candidate->file.tryLock(0)) {
            held_ = std::move(candidate);
            path_ = path;
            return Outcome::Acquired;
        }
        if (candidate->file.error() == QLockFile::LockFailedError) return Outcome::HeldByAnother;
    }
    return Outcome::Unavailable;
}

QStringList InstanceLock::defaultFolders() {
    return {QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
}

#endif

InstanceLock::InstanceLock(QStringList folders) : folders_(std::move(folders)) {}

InstanceLock::~InstanceLock() = default;

}  // namespace platform
