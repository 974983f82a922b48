#include "platform/instancelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#elif defined(Q_OS_WIN)
#include <windows.h>

#include <string>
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

#elif defined(Q_OS_WIN)

namespace {

std::wstring native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// Nothing but a plain file on disk may hold the lock: no folder, link, junction or device.
bool isPlainDiskFile(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
           (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// Removes whatever lies at `path` where the lock belongs: a link or junction itself (never what it
// points to), a file, also a read-only one, or an empty folder. A folder that holds something
// stays. True when nothing is left there.
bool clearAway(const QString& path) {
    const std::wstring p = native(path);
    const DWORD attributes = GetFileAttributesW(p.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetFileAttributesW(p.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    }
    const bool removed = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                             ? RemoveDirectoryW(p.c_str()) != 0
                             : DeleteFileW(p.c_str()) != 0;
    return removed || GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace

// The lock is the file itself, opened shared with no one: while a copy runs, no other can open
// it, and the system closes it when that copy ends, however it ends.
struct InstanceLock::Held {
    HANDLE file = INVALID_HANDLE_VALUE;
    ~Held() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
};

InstanceLock::Outcome InstanceLock::tryAcquire() {
    if (held_) return Outcome::Acquired;
    for (const Folder& f : folders_) {
        if (f.path.isEmpty()) continue;
        if (f.ours) QDir().mkpath(f.path);
        const QString path = f.path + QLatin1Char('/') + fileName();
        // A few rounds: each may find something to clear away.
        for (int round = 0; round < 4; ++round) {
            const HANDLE file = CreateFileW(
                native(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (file == INVALID_HANDLE_VALUE) {
                if (GetLastError() == ERROR_SHARING_VIOLATION) return Outcome::HeldByAnother;
                // Something that cannot be opened where the lock belongs (a folder, a read-only
                // file) is cleared away.
                if (GetFileAttributesW(native(path).c_str()) != INVALID_FILE_ATTRIBUTES &&
                    clearAway(path)) {
                    continue;
                }
                break;  // the folder cannot hold the lock: try the next one
            }
            if (!isPlainDiskFile(file)) {
                CloseHandle(file);
                if (clearAway(path)) continue;
                break;
            }
            held_ = std::make_unique<Held>();
            held_->file = file;
            path_ = path;
            return Outcome::Acquired;
        }
    }
    return Outcome::Unavailable;
}

QList<InstanceLock::Folder> InstanceLock::defaultFolders() {
    // A folder of the program's own in the user's local application data, which no other user
    // may enter.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (local.isEmpty()) return {};
    return {{local + QStringLiteral("/kelvaro-velmora"), true}};
}

#endif

InstanceLock::InstanceLock(QList<Folder> folders) : folders_(std::move(folders)) {}

InstanceLock::~InstanceLock() = default;

}  // namespace platform
