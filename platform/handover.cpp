#include "platform/handover.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QMetaObject>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform::handover {

namespace {

QString service() { return QString::fromLatin1(kService); }
QString path() { return QString::fromLatin1(kPath); }
QString interface() { return QString::fromLatin1(kInterface); }

// No path the system can open is longer; anything longer is not a file name.
constexpr qsizetype kMaxPathLength = 4096;

// Whatever calls come in, from whoever: only a file name from this same user is taken, and it is
// opened once the call has been answered, so no caller waits on a window.
class Receiver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.kelvarovelmora.KelvaroVelmora")

public:
    explicit Receiver(std::function<void(const QString&)> open) : open_(std::move(open)) {}

public slots:
    void OpenReadingFile(const QString& file) {
        const QString refusal = refusalOf(file);
        if (!refusal.isEmpty()) {
            sendErrorReply(QDBusError::AccessDenied, refusal);
            return;
        }
        QMetaObject::invokeMethod(
            this, [this, file] { open_(file); }, Qt::QueuedConnection);
    }

private:
    QString refusalOf(const QString& file) const {
#ifdef Q_OS_UNIX
        const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
        if (!uid.isValid() || uid.value() != ::getuid()) {
            return QStringLiteral("only this user's own programs may hand over files");
        }
#endif
        if (file.isEmpty() || file.size() > kMaxPathLength || file.contains(QChar(u'\0')) ||
            QDir::isRelativePath(file)) {
            return QStringLiteral("not a file name this program can open");
        }
        return {};
    }

    std::function<void(const QString&)> open_;
};

}  // namespace

bool send(const QString& file) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service(), path(), interface(),
                                                       QStringLiteral("OpenReadingFile"));
    call << file;
    // Not long: a copy that does not answer soon is as good as out of reach.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

std::unique_ptr<QObject> listen(std::function<void(const QString& file)> open) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return nullptr;
    auto receiver = std::make_unique<Receiver>(std::move(open));
    if (!bus.registerObject(path(), receiver.get(), QDBusConnection::ExportAllSlots)) {
        return nullptr;
    }
    if (!bus.registerService(service())) {
        bus.unregisterObject(path());
        return nullptr;
    }
    return receiver;
}

}  // namespace platform::handover

#include "handover.moc"
