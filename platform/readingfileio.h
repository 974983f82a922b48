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

// Replaces the file at `path` with `bytes`, or leaves it exactly as it was: the new content is
// written beside it and takes its place only once it is whole. Returns the system's reason when
// the file could not be written.
std::optional<QString> WriteWhole(const QString& path, const QByteArray& bytes);

}  // namespace readingfile
