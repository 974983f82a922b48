#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files as the window tests use them: a fixture's bytes, a file's bytes, a file written whole.
inline QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(KV_FIXTURES_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
