#include "platform/instancelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Removes whatever lies at `path` where the lock belongs: a link itself (never what it points to),
// a pipe, a device node, a file, or an empty folder. A folder that holds something stays. True
// when nothing is left there.
bool clearAway(const QString& path) {
    const QByteArray p = native(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0) return errno == ENOENT;
    const int result = S_ISDIR(st.st_mode) ? ::rmdir(p.constData()) : ::unlink(p.constData());
    return result == 0 || errno == ENOENT;
}

// Earlier versions moved such things aside under "<lock>.set-aside-<time>-<pid>" and left them
// there; what they left is cleared away like anything else at the lock's place.
void clearOldSetAsides(const QString& folder) {
    const QStringList left = QDir(folder).entryList(
        {InstanceLock::fileName() + QStringLiteral(".set-aside-*")},
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : left) clearAway(folder + QLatin1Char('/') + name);
}

// Makes the program's own folder, and the folders above it, when it is missing.
void makeOwnFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists() || info.isSymLink()) return;
    QDir().mkpath(info.absolutePath());
    ::mkdir(native(folder).constData(), 0700);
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
    for (const Folder& f : folders_) {
        const QString& folder = f.path;
        if (folder.isEmpty()) continue;
        if (f.ours) makeOwnFolder(folder);
        if (!isPrivateFolder(folder)) continue;
        const QString path = folder + QLatin1Char('/') + fileName();
        // A few rounds: each may find something to clear away, or lose a race with another copy.
        for (int round = 0; round < 4; ++round) {
            const int fd =
                ::open(native(path).constData(),
                       O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
            if (fd < 0) {
                // A link, a folder or a special file where the lock belongs is cleared away.
                if ((errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EMLINK) &&
                    clearAway(path)) {
                    continue;
                }
                break;  // the folder cannot hold the lock: try the next one
            }
            struct stat st {};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
                ::close(fd);
                if (clearAway(path)) continue;
                break;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                ::close(fd);
                if (error == EWOULDBLOCK) return Outcome::HeldByAnother;
                break;
            }
            // The lock must be on the file that is at the path now, not on one that another copy
            // cleared away meanwhile.
            struct stat now {};
            if (::lstat(native(path).constData(), &now) != 0 || now.st_dev != st.st_dev ||
                now.st_ino != st.st_ino) {
                ::close(fd);
                continue;
            }
            held_ = std::make_unique<Held>();
            held_->fd = fd;
            path_ = path;
            clearOldSetAsides(folder);
            return Outcome::Acquired;
        }
    }
    return Outcome::Unavailable;
}

QList<InstanceLock::Folder> InstanceLock::defaultFolders() {
    QList<Folder> folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) folders.append({runtime, false});
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!home.isEmpty()) cache = home + QStringLiteral("/.cache");
    }
    if (!cache.isEmpty()) folders.append({cache + QStringLiteral("/kelvaro-velmora"), true});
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
    for (const Folder& f : folders_) {
        if (f.path.isEmpty()) continue;
        if (f.ours) QDir().mkpath(f.path);
        const QString path = f.path + QLatin1Char('/') + fileName();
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

QList<InstanceLock::Folder> InstanceLock::defaultFolders() {
    return {{QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), true}};
}

#endif

InstanceLock::InstanceLock(QList<Folder> folders) : folders_(std::move(folders)) {}

InstanceLock::~InstanceLock() = default;

}  // namespace platform
