#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace platform {

// The single-instance rule: a lock held for the whole run on a file in a folder that belongs to
// this user alone. The system holds the lock for a live process and lets go of it when the
// process ends, however it ends, so nothing a dead copy left behind can block a start. Whatever
// else lies at the lock's place (a link, a pipe, a stranger's file, an empty folder) is removed,
// never followed or written through; a folder with something in it is left alone, and the next
// folder is tried.
class InstanceLock {
public:
    struct Folder {
        QString path;
        // The program's own folder, which is made for this user alone when it is first needed
        // (and only then: a start that locks in an earlier folder makes nothing).
        bool ours = false;
    };

    // The folders to try, first choice first: when one cannot hold the lock, the next is tried.
    explicit InstanceLock(QList<Folder> folders);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Outcome { Acquired, HeldByAnother, Unavailable };
    Outcome tryAcquire();

    // The lock file in use, once acquired.
    QString path() const { return path_; }

    // Where the program keeps its lock: the user's runtime folder, else a folder of its own in
    // the user's cache folder; on Windows a folder of its own in the user's local application
    // data. Never a folder that other users share.
    static QList<Folder> defaultFolders();
    static QString fileName() { return QStringLiteral("kelvaro-velmora.lock"); }

private:
    struct Held;
    std::unique_ptr<Held> held_;
    QList<Folder> folders_;
    QString path_;
};

}  // namespace platform
