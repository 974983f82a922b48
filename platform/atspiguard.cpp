#include "platform/atspiguard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariantMap>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {

// Where Qt's Linux accessibility bridge lives: the name of its QDBusConnection to
// the accessibility bus and the object path it registers its virtual object at.
const QString kConnectionName = QStringLiteral("a11y");
const QString kBridgePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

bool debugEnabled() { return qEnvironmentVariableIsSet("ATSPI_GUARD_DEBUG"); }

struct InterfaceInfo {
    QHash<QString, QString> inSignatures;  // method name -> its "in" argument types
    QStringList properties;
    bool learned = false;  // seen in the running Qt's own introspection data
};

// Argument signatures of the methods that Qt 6.4's bridge publishes (taken from
// its introspection data). Interface, then "Method:signature" entries.
struct BuiltinInterface {
    const char* name;
    const char* methods;
};
const BuiltinInterface kBuiltinInterfaces[] = {
    {"org.a11y.atspi.Accessible",
     "GetChildAtIndex:i GetChildren: GetIndexInParent: GetRelationSet: "
     "GetRole: GetRoleName: GetLocalizedRoleName: GetState: GetAttributes: "
     "GetApplication:"},
    {"org.a11y.atspi.Action", "GetDescription:i GetName:i GetKeyBinding:i GetActions: DoAction:i"},
    {"org.a11y.atspi.Application", "GetLocale:u GetApplicationBusAddress:"},
    {"org.a11y.atspi.Component",
     "Contains:iiu GetAccessibleAtPoint:iiu GetExtents:u GetPosition:u "
     "GetSize: GetLayer: GetMDIZOrder: GrabFocus: GetAlpha: "
     "SetExtents:iiiiu SetPosition:iiu SetSize:ii"},
    {"org.a11y.atspi.EditableText",
     "SetTextContents:s InsertText:isi CopyText:ii CutText:ii DeleteText:ii "
     "PasteText:i"},
    {"org.a11y.atspi.Table",
     "GetAccessibleAt:ii GetIndexAt:ii GetRowAtIndex:i GetColumnAtIndex:i "
     "GetRowDescription:i GetColumnDescription:i GetRowExtentAt:ii "
     "GetColumnExtentAt:ii GetRowHeader:i GetColumnHeader:i "
     "GetSelectedRows: GetSelectedColumns: IsRowSelected:i "
     "IsColumnSelected:i IsSelected:ii AddRowSelection:i "
     "AddColumnSelection:i RemoveRowSelection:i RemoveColumnSelection:i "
     "GetRowColumnExtentsAtIndex:i"},
    {"org.a11y.atspi.Text",
     "GetText:ii SetCaretOffset:i GetTextBeforeOffset:iu GetTextAtOffset:iu "
     "GetTextAfterOffset:iu GetCharacterAtOffset:i GetAttributeValue:is "
     "GetAttributes:i GetDefaultAttributes: GetCharacterExtents:iu "
     "GetOffsetAtPoint:iiu GetNSelections: GetSelection:i AddSelection:ii "
     "RemoveSelection:i SetSelection:iii GetRangeExtents:iiu "
     "GetBoundedRanges:iiiiuuu GetAttributeRun:ib GetDefaultAttributeSet:"},
    {"org.a11y.atspi.Value", "SetCurrentValue:d"},
};

class AtSpiGuard : public QDBusVirtualObject {
public:
    explicit AtSpiGuard(QDBusVirtualObject* bridge)
        : QDBusVirtualObject(bridge)  // dies with Qt's object
          ,
          bridge_(bridge) {
        // Known from the start, so that a call on an interface that this object
        // does not publish (Qt still dispatches some of them) is checked too.
        for (const BuiltinInterface& builtin : kBuiltinInterfaces) {
            InterfaceInfo& info = interfaces_[QLatin1String(builtin.name)];
            const QStringList entries =
                QString::fromLatin1(builtin.methods).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& entry : entries) {
                const qsizetype colon = entry.indexOf(QLatin1Char(':'));
                if (colon > 0) info.inSignatures.insert(entry.left(colon), entry.mid(colon + 1));
            }
        }
    }

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!bridge_) return false;
        const QString interface = message.interface();
        const QString member = message.member();
        const QString signature = message.signature();

        if (interface == kPropertiesInterface) {
            if (member == QLatin1String("GetAll")) {
                if (signature != QLatin1String("s"))
                    return invalidArgs(message, connection, QStringLiteral("s"));
                const QString target = message.arguments().constFirst().toString();
                if (publishes(message.path(), target) == Publishes::No)
                    return unknownInterface(message, connection, target);
                return getAll(message, connection);
            }
            if (member == QLatin1String("Get") && signature != QLatin1String("ss"))
                return invalidArgs(message, connection, QStringLiteral("ss"));
            if (member == QLatin1String("Set") && signature != QLatin1String("ssv"))
                return invalidArgs(message, connection, QStringLiteral("ssv"));
            if (member != QLatin1String("Get") && member != QLatin1String("Set")) {
                connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
                return true;
            }
            const QString target = message.arguments().constFirst().toString();
            if (publishes(message.path(), target) == Publishes::No)
                return unknownInterface(message, connection, target);
        } else if (interface.startsWith(QLatin1String("org.a11y.atspi.")) &&
                   publishes(message.path(), interface) == Publishes::No) {
            return unknownInterface(message, connection, interface);
        } else if (const InterfaceInfo* info = interfaceInfo(interface, message.path())) {
            const auto it = info->inSignatures.constFind(member);
            if (it != info->inSignatures.constEnd()) {
                if (*it != signature) return invalidArgs(message, connection, *it);
            } else if (member.startsWith(QLatin1String("Set"))) {
                // Qt's internal name for a property write (e.g. Application.SetId),
                // which reads a third argument; only Properties.Set(ssv) may reach it.
                if (debugEnabled())
                    qDebug("atspiguard: refused unpublished %s.%s", qPrintable(interface),
                           qPrintable(member));
                connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
                return true;
            }
        } else if (interface.isEmpty()) {
            // A call without an interface name: check it against every published
            // method of that name; refuse it if none of them takes these arguments.
            bool known = false, matches = false;
            for (const InterfaceInfo& candidate : std::as_const(interfaces_)) {
                const auto it = candidate.inSignatures.constFind(member);
                if (it != candidate.inSignatures.constEnd()) {
                    known = true;
                    matches = matches || *it == signature;
                }
            }
            if (known && !matches) return invalidArgs(message, connection, QString());
        }
        return bridge_->handleMessage(message, connection);
    }

private:
    bool invalidArgs(const QDBusMessage& message, const QDBusConnection& connection,
                     const QString& expected) {
        if (debugEnabled())
            qDebug("atspiguard: refused %s.%s(%s) on %s", qPrintable(message.interface()),
                   qPrintable(message.member()), qPrintable(message.signature()),
                   qPrintable(message.path()));
        connection.send(message.createErrorReply(
            QDBusError::InvalidArgs,
            QStringLiteral("%1.%2: wrong arguments '%3' (expected '%4')")
                .arg(message.interface(), message.member(), message.signature(), expected)));
        return true;
    }

    // What Qt publishes for an interface, learnt from its introspection data.
    const InterfaceInfo* interfaceInfo(const QString& interface, const QString& path) {
        if (interface.isEmpty()) return nullptr;
        auto it = interfaces_.constFind(interface);
        if (it == interfaces_.constEnd()) {
            learn(path);
            it = interfaces_.constFind(interface);
        }
        return it == interfaces_.constEnd() ? nullptr : &*it;
    }

    // Parses Qt's introspection data for path; returns the interfaces it publishes.
    QSet<QString> learn(const QString& path) {
        QSet<QString> published;
        // Qt returns a list of <interface> elements without a root element
        QXmlStreamReader xml(QLatin1String("<node>") + bridge_->introspect(path) +
                             QLatin1String("</node>"));
        QString interface, method;
        InterfaceInfo info;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            const auto name = xml.name();
            const auto attributes = xml.attributes();
            if (token == QXmlStreamReader::StartElement) {
                if (name == QLatin1String("interface")) {
                    interface = attributes.value(QLatin1String("name")).toString();
                    info = InterfaceInfo();
                } else if (name == QLatin1String("method")) {
                    method = attributes.value(QLatin1String("name")).toString();
                    info.inSignatures.insert(method, QString());
                } else if (name == QLatin1String("arg") && !method.isEmpty() &&
                           attributes.value(QLatin1String("direction")) != QLatin1String("out")) {
                    info.inSignatures[method] += attributes.value(QLatin1String("type"));
                } else if (name == QLatin1String("property")) {
                    info.properties << attributes.value(QLatin1String("name")).toString();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (name == QLatin1String("method")) {
                    method.clear();
                } else if (name == QLatin1String("interface")) {
                    // the D-Bus standard interfaces are not Qt's to answer here
                    if (!interface.startsWith(QLatin1String("org.freedesktop.DBus."))) {
                        published.insert(interface);
                        InterfaceInfo& known = interfaces_[interface];
                        if (!known.learned) {  // the running Qt's data wins over the table
                            for (auto m = info.inSignatures.cbegin(); m != info.inSignatures.cend();
                                 ++m)
                                known.inSignatures.insert(m.key(), m.value());
                            known.properties = info.properties;
                            known.learned = true;
                        }
                    }
                    interface.clear();
                }
            }
        }
        if (xml.hasError() && debugEnabled())
            qDebug("atspiguard: introspection of %s: %s", qPrintable(path),
                   qPrintable(xml.errorString()));
        return published;
    }

    // Does the object at path publish interface? (Qt dispatches some calls to
    // objects that lack the interface and then crashes, e.g. Table calls on a
    // table cell; AT-SPI clients only use interfaces an object publishes.)
    // Qt's object ids only grow, so a path's answer is kept; a miss is re-checked.
    enum class Publishes { Yes, No, NoObject };
    Publishes publishes(const QString& path, const QString& interface) {
        auto it = pathInterfaces_.constFind(path);
        if (it == pathInterfaces_.constEnd() || !it->contains(interface)) {
            if (pathInterfaces_.size() > 4096) pathInterfaces_.clear();
            it = pathInterfaces_.insert(path, learn(path));
        }
        if (it->isEmpty()) return Publishes::NoObject;  // gone or unknown: Qt answers that itself
        return it->contains(interface) ? Publishes::Yes : Publishes::No;
    }

    bool unknownInterface(const QDBusMessage& message, const QDBusConnection& connection,
                          const QString& interface) {
        if (debugEnabled())
            qDebug("atspiguard: refused %s.%s for unpublished %s on %s",
                   qPrintable(message.interface()), qPrintable(message.member()),
                   qPrintable(interface), qPrintable(message.path()));
        connection.send(message.createErrorReply(
            QDBusError::UnknownInterface, QStringLiteral("Interface %1 was not found in object %2")
                                              .arg(interface, message.path())));
        return true;
    }

    // Properties.GetAll, built from Properties.Get of each published property.
    // The Get calls go to our own unique name, which QtDBus delivers in-process
    // (through this guard, to Qt's object) and answers synchronously.
    bool getAll(const QDBusMessage& message, const QDBusConnection& connection) {
        const QString interface = message.arguments().constFirst().toString();
        QVariantMap values;
        QDBusMessage firstError;
        const InterfaceInfo* info = interfaceInfo(interface, message.path());
        if (info && !info->learned) {  // only in the built-in table so far
            learn(message.path());
            info = interfaceInfo(interface, message.path());
        }
        if (info && info->learned) {
            for (const QString& property : info->properties) {
                QDBusMessage get =
                    QDBusMessage::createMethodCall(connection.baseService(), message.path(),
                                                   kPropertiesInterface, QStringLiteral("Get"));
                get << interface << property;
                const QDBusMessage answer = connection.call(get, QDBus::Block, 2000);
                if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
                    QVariant value = answer.arguments().constFirst();
                    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
                        value = qvariant_cast<QDBusVariant>(value).variant();
                    values.insert(property, value);
                } else if (firstError.type() != QDBusMessage::ErrorMessage) {
                    firstError = answer;
                }
            }
        } else {
            firstError = message.createErrorReply(
                QDBusError::UnknownInterface,
                QStringLiteral("No interface %1 at %2").arg(interface, message.path()));
        }
        if (values.isEmpty() && firstError.type() == QDBusMessage::ErrorMessage)
            connection.send(
                message.createErrorReply(firstError.errorName(), firstError.errorMessage()));
        else
            connection.send(message.createReply(QVariant::fromValue(values)));
        return true;
    }

    QPointer<QDBusVirtualObject> bridge_;
    QHash<QString, InterfaceInfo> interfaces_;
    QHash<QString, QSet<QString>> pathInterfaces_;  // path -> interfaces it publishes
};

// Put the guard in front of Qt's object. True once it is there.
bool wrapBridge() {
    QDBusConnection connection(kConnectionName);
    if (!connection.isConnected()) return false;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(kBridgePath));
    if (!bridge) return false;
    if (dynamic_cast<AtSpiGuard*>(bridge)) return true;
    auto* guard = new AtSpiGuard(bridge);
    connection.unregisterObject(kBridgePath);
    if (connection.registerVirtualObject(kBridgePath, guard, QDBusConnection::SubPath)) {
        if (debugEnabled())
            qDebug("atspiguard: guarding %s (%s)", qPrintable(kBridgePath),
                   bridge->metaObject()->className());
        return true;
    }
    delete guard;
    connection.registerVirtualObject(kBridgePath, bridge, QDBusConnection::SubPath);
    qWarning("atspiguard: could not put the guard in front of Qt's accessibility bridge");
    return true;  // don't retry
}

void tryWrap(int attempt) {
    if (wrapBridge()) return;
    if (debugEnabled()) qDebug("atspiguard: bridge not registered yet (attempt %d)", attempt);
    if (attempt < 100)  // the bridge can lag behind the activation a little: ~5 s
        QTimer::singleShot(50, qApp, [attempt] { tryWrap(attempt + 1); });
    else
        qWarning("atspiguard: Qt's accessibility bridge not found; AT-SPI calls are unguarded");
}

// Qt's bridge calls QAccessible's activation observers from the very function that
// then registers its D-Bus object. A queued call made here therefore runs after
// the registration but before any D-Bus call to the object can be delivered
// (those are queued behind it), so there is no unguarded window.
class Observer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (debugEnabled())
            qDebug("atspiguard: accessibility active=%d, bridge registered now=%d", active,
                   QDBusConnection(kConnectionName).objectRegisteredAt(kBridgePath) != nullptr);
        if (active)
            QMetaObject::invokeMethod(
                qApp, [] { tryWrap(0); }, Qt::QueuedConnection);
    }
};

}  // namespace

namespace platform {

void installAtSpiGuard() {
    static Observer observer;
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installActivationObserver(&observer);
    // in case accessibility is on already
    QMetaObject::invokeMethod(
        qApp, [] { wrapBridge(); }, Qt::QueuedConnection);
}

}  // namespace platform
