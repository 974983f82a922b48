#include "platform/readingfileio.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>
#endif

namespace readingfile {

std::optional<QByteArray> ReadStart(const QString& path, qint64 limit) {
#ifdef Q_OS_UNIX
    // Open without waiting (a pipe would wait for a writer), then make sure of what was opened.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray out;
    out.resize(static_cast<qsizetype>(limit));
    qint64 total = 0;
    while (total < limit) {
        const ssize_t n = ::read(fd, out.data() + total, static_cast<std::size_t>(limit - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        total += n;
    }
    ::close(fd);
    out.truncate(static_cast<qsizetype>(total));
    return out;
#elif defined(Q_OS_WIN)
    // Opened for reading alone, leaving others free to read, write or remove it meanwhile; then
    // whatever was opened is let go unread unless it is a file on disk: a pipe, the console or
    // another device (NUL, COM1, also under a name like "nul.vlm") could make a read wait, or
    // never end.
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE file = CreateFileW(native.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(file);
        return std::nullopt;
    }
    QByteArray out;
    out.resize(static_cast<qsizetype>(limit));
    qint64 total = 0;
    while (total < limit) {
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<qint64>(limit - total, 1 << 20));
        if (!ReadFile(file, out.data() + total, want, &n, nullptr)) {
            CloseHandle(file);
            return std::nullopt;
        }
        if (n == 0) break;
        total += n;
    }
    CloseHandle(file);
    out.truncate(static_cast<qsizetype>(total));
    return out;
#endif
}

int SyncToDisk(int handle) {
#ifdef Q_OS_UNIX
    int result = 0;
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
#elif defined(Q_OS_WIN)
    return handle < 0 || ::_commit(handle) == 0 ? 0 : errno;
#else
    Q_UNUSED(handle);
    return 0;
#endif
}

std::optional<QString> WriteWhole(const QString& path, const QByteArray& bytes, SyncFile sync) {
    QSaveFile file(path);
    // Unbuffered, so that a write the system cuts short shows here: a buffered write that fails
    // while the file is closed would go unnoticed and the short file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const int error = errno;
            const QString reason =
                file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(error);
            file.cancelWriting();
            return reason;
        }
        written += n;
    }
    // The file must be on the disk before it takes the old one's place. Committing does not
    // see to that: it closes the file before it asks for the sync, which then does nothing,
    // and it would not look at the answer either.
    if (const int error = sync(file.handle()); error != 0) {
        file.cancelWriting();  // the new file goes when `file` does
        return qt_error_string(error);
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace readingfile
