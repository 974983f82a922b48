#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reading and writing reading files on disk.
namespace readingfile {

// The first `limit` bytes of a plain file, or nothing when the path is not a plain file that can
// be read. A folder, a pipe or a device (also through a link) is never opened for reading, so
// nothing can make the program wait or read without end.
std::optional<QByteArray> ReadStart(const QString& path, qint64 limit);

// Makes what was written through an open file's handle reach the disk. Returns 0, or the
// system's error number when it could not: a network or FUSE file system, or a quota, may
// refuse only here what it had seemed to take.
using SyncFile = int (*)(int handle);
int SyncToDisk(int handle);

// Replaces the file at `path` with `bytes`, or leaves it exactly as it was: the new content is
// written beside it, made to reach the disk with `sync`, and takes the file's place only once
// both went well. Returns the system's reason when the file could not be written.
std::optional<QString> WriteWhole(const QString& path, const QByteArray& bytes,
                                  SyncFile sync = SyncToDisk);

}  // namespace readingfile
