/*
 * Puts a validating layer in front of Qt's AT-SPI virtual object on the accessibility bus. Each
 * incoming call is checked against what Qt's own introspection publishes for the target object:
 * interface, method, exact argument signature, and property type and access. It is also checked
 * against the object's live counts, such as characters, children, rows, columns and value range. A
 * call is then passed to Qt's object, answered here, or refused with a prefixed D-Bus error.
 * Interface descriptions are parsed from introspection XML once and cached. Installation happens
 * through an activation observer and a queued wrap that retries every 50 ms until Qt's object is
 * registered.
 */
#include "platform/atspiguard.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusArgument>
#include <QDBusVirtualObject>
#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>

// With QtWarningMsg as the default level, the qCDebug and qCInfo lines below stay silent unless
// logging rules enable them for this category.
Q_LOGGING_CATEGORY(lcAtSpiGuard, "kv.atspiguard", QtWarningMsg)

namespace {

// Where Qt's Linux accessibility bridge lives: the name of its QDBusConnection to the
// accessibility bus and the object path it registers its virtual object at.
const QString kConnectionName = QStringLiteral("a11y");
const QString kBridgePath = QStringLiteral("/org/a11y/atspi/accessible");
// The application object's path. objectAt maps it to qApp's accessible interface rather than to a
// numeric id.
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// Only interfaces with this prefix are cached and dispatched. The standard D-Bus interfaces are
// handled separately in handleMessage.
const QString kAtSpi = QStringLiteral("org.a11y.atspi.");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");

// AT-SPI's coordinate types (screen, window, parent), clip types and text boundary types.
constexpr uint kLastCoordType = 2;
// These are inclusive upper bounds. The arguments are read as unsigned, so only the upper end
// needs a check.
constexpr uint kLastClipType = 3;
constexpr uint kLastBoundaryType = 6;

// type is the D-Bus signature from the introspection data, compared verbatim with the type of a
// Set value. writable is true only for access="readwrite".
struct Property {
    QString type;
    bool writable = false;
};

// What Qt publishes for one interface, the same for every object that offers it.
struct InterfaceInfo {
    // The in-argument types are concatenated in order and compared whole with message.signature().
    // For example, a method taking two ints is stored as "ii", and one without inputs as an empty
    // string.
    QHash<QString, QString> methods;  // method -> its "in" argument types
    QHash<QString, Property> properties;
};

// The interfaces named in an object's introspection data, in their order.
QStringList interfacesIn(const QString& xml) {
    QStringList names;
    const QString marker = QStringLiteral("<interface name=\"");
    // This is a plain text search, not an XML parse. Each match resumes after the closing quote of
    // the previous name, so '<interface name="org.a11y.atspi.Text">' yields org.a11y.atspi.Text.
    for (qsizetype at = xml.indexOf(marker); at >= 0; at = xml.indexOf(marker, at)) {
        at += marker.size();
        const qsizetype end = xml.indexOf(QLatin1Char('"'), at);
        // A name with no closing quote ends the scan, keeping the names found so far.
        if (end < 0) break;
        names << xml.mid(at, end - at);
        at = end;
    }
    return names;
}

// An object's introspection data without one of its interfaces.
QString withoutInterface(QString xml, const QString& interface) {
    // The pattern includes the closing quote, so the name must match exactly; a longer name that
    // begins with it is not removed.
    const qsizetype start = xml.indexOf(QStringLiteral("<interface name=\"%1\"").arg(interface));
    if (start < 0) return xml;
    const QString close = QStringLiteral("</interface>");
    // Interface elements do not nest, so the first closing tag after the start belongs to this
    // element.
    const qsizetype end = xml.indexOf(close, start);
    if (end < 0) return xml;
    qsizetype stop = end + close.size();
    if (stop < xml.size() && xml.at(stop) == QLatin1Char('\n')) ++stop;
    // the indentation before the element goes with it
    qsizetype from = start;
    while (from > 0 && xml.at(from - 1) == QLatin1Char(' ')) --from;
    // Removes the element together with its leading indentation and one trailing newline, so the
    // surrounding XML keeps its layout.
    xml.remove(from, stop - from);
    return xml;
}

bool isEditable(QAccessibleInterface* object) {
    const QAccessible::State s = object->state();
    // An object flagged editable but also read-only counts as not editable. It therefore loses
    // EditableText and any edit is refused.
    return s.editable && !s.readOnly;
}

// How many characters an editable object holds at most, if it says.
std::optional<int> textBound(QAccessibleInterface* object) {
    QObject* o = object->object();
    // An accessible without a QObject has no properties to read, so it has no bound.
    if (!o) return std::nullopt;
    // The platform's own property is tried first, then maxLength, which line edits carry. A
    // missing property gives an invalid QVariant, whose toInt sets ok to false.
    for (const char* name : {platform::kTextBoundProperty, "maxLength"}) {
        bool ok = false;
        const int bound = o->property(name).toInt(&ok);
        // Negative values are skipped and the next name is tried. Zero is a real bound that allows
        // no text at all.
        if (ok && bound >= 0) return bound;
    }
    return std::nullopt;
}

// A range of text as AT-SPI sends it, (iisv). Qt declares its own but never registers it with
// QtDBus, so its answer to GetBoundedRanges cannot be sent.
struct TextRange {
    int start = 0;
    int end = 0;
    QString text;
    QDBusVariant data;
};
// The field order must match the (iisv) layout that clients unmarshal.
QDBusArgument& operator<<(QDBusArgument& a, const TextRange& r) {
    a.beginStructure();
    a << r.start << r.end << r.text << r.data;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, TextRange& r) {
    a.beginStructure();
    a >> r.start >> r.end >> r.text >> r.data;
    a.endStructure();
    return a;
}

// One call being looked at: the message, where to answer, and the object it names.
struct Call {
    // The references point into handleMessage's arguments, so a Call is only valid during that one
    // delivery.
    const QDBusMessage& message;
    const QDBusConnection& connection;
    QAccessibleInterface* object;

    // at() is not bounds-checked here. Callers read arguments only after the message's signature
    // has been matched, which guarantees their count and types.
    int intArg(int i) const { return message.arguments().at(i).toInt(); }
    uint uintArg(int i) const { return message.arguments().at(i).toUInt(); }
};

class AtSpiGuard : public QDBusVirtualObject {
public:
    explicit AtSpiGuard(QDBusVirtualObject* bridge)
        : QDBusVirtualObject(bridge),  // dies with Qt's object
          bridge_(bridge) {
        // Registering both types lets GetBoundedRanges reply with a QList<TextRange>, marshalled
        // as a(iisv).
        qDBusRegisterMetaType<TextRange>();
        qDBusRegisterMetaType<QList<TextRange>>();
    }

    // Qt's introspection data for the object, less EditableText where the object is not
    // editable: a client never learns of an interface that it may not use.
    QString introspect(const QString& path) const override {
        // bridge_ is a QPointer, so if Qt's object is gone the guard publishes nothing.
        if (!bridge_) return QString();
        const QString xml = bridge_->introspect(path);
        QAccessibleInterface* object = objectAt(path);
        // Paths with no live object get Qt's data unchanged.
        if (object && !isEditable(object)) return withoutInterface(xml, kEditableText);
        return xml;
    }

    // The order matters. Standard interfaces go to QtDBus, unknown objects go to Qt, then
    // properties are checked, then the published interface, then the method. A true return means
    // the message is answered here or by Qt; false leaves it to QtDBus.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!bridge_) return false;
        const QString interface = message.interface();
        // Introspection and Ping: QtDBus answers them itself, from introspect() above.
        if (interface == QLatin1String("org.freedesktop.DBus.Introspectable") ||
            interface == QLatin1String("org.freedesktop.DBus.Peer"))
            return false;
        // Without a named interface the published-interface check below could not apply, so such
        // calls are refused outright.
        if (interface.isEmpty())
            return refuse(message, connection, QDBusError::UnknownMethod,
                          QStringLiteral("a call must name its interface"));
        QAccessibleInterface* object = objectAt(message.path());
        if (!object) return bridge_->handleMessage(message, connection);  // Qt: no such object
        const Call call{message, connection, object};
        // This introspects the object on every call. Publication can differ per object and over
        // time, for example when an object stops being editable.
        const QStringList published = learn(message.path());
        // Properties is not an AT-SPI interface and never appears in the published list. Its
        // interface argument is checked instead.
        if (interface == kProperties) return properties(call, published);
        if (!published.contains(interface))
            return refuse(message, connection, QDBusError::UnknownInterface,
                          QStringLiteral("%1 is not offered by %2").arg(interface, message.path()));
        return method(call);
    }

private:
    // --- what an object offers -----------------------------------------------------------------

    // The object a path names; null where there is none (Qt answers for those).
    static QAccessibleInterface* objectAt(const QString& path) {
        QAccessibleInterface* object = nullptr;
        if (path == kRootPath) {
            object = QAccessible::queryAccessibleInterface(qApp);
        } else if (path.startsWith(kBridgePath + QLatin1Char('/'))) {
            bool ok = false;
            // The id is the decimal suffix after the bridge path; for example, ".../accessible/42"
            // asks QAccessible for id 42. A non-numeric suffix finds no object.
            const uint id = QStringView(path).mid(kBridgePath.size() + 1).toUInt(&ok);
            if (ok) object = QAccessible::accessibleInterface(id);
        }
        // isValid rejects interfaces whose widget has been destroyed, so stale ids are treated as
        // unknown.
        return object && object->isValid() ? object : nullptr;
    }

    // The interfaces the object at path publishes, from its introspection data; what each of
    // them holds is read from the first object that publishes it.
    QStringList learn(const QString& path) {
        // This goes through the guard's own introspect, so for a non-editable object EditableText
        // is already absent and never counts as published.
        const QString xml = introspect(path);
        QStringList published = interfacesIn(xml);
        // Only AT-SPI interfaces are kept; the standard D-Bus ones are handled elsewhere.
        published.removeIf([](const QString& i) { return !i.startsWith(kAtSpi); });
        for (const QString& interface : std::as_const(published)) {
            // One parse caches every new interface in the document, so later loop iterations find
            // theirs cached and do not parse again.
            if (!interfaces_.contains(interface)) parse(xml);
        }
        return published;
    }

    void parse(const QString& xml) {
        // The data is a sequence of interface elements. Wrapping it in one root element lets the
        // reader treat it as a single document.
        QXmlStreamReader reader(QLatin1String("<node>") + xml + QLatin1String("</node>"));
        QString interface, method;
        InterfaceInfo info;
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            const auto name = reader.name();
            const auto attributes = reader.attributes();
            if (token == QXmlStreamReader::StartElement) {
                if (name == QLatin1String("interface")) {
                    interface = attributes.value(QLatin1String("name")).toString();
                    // Starts a fresh description for each interface, so methods and properties
                    // never carry over from the previous one.
                    info = InterfaceInfo();
                } else if (name == QLatin1String("method")) {
                    method = attributes.value(QLatin1String("name")).toString();
                    // A method with no in-arguments keeps an empty signature, which matches a call
                    // that sends none.
                    info.methods.insert(method, QString());
                } else if (name == QLatin1String("arg") && !method.isEmpty() &&
                           attributes.value(QLatin1String("direction")) != QLatin1String("out")) {
                    // Out-arguments are skipped. Argument elements of signals are also skipped,
                    // because the method name is cleared when each method element ends.
                    info.methods[method] += attributes.value(QLatin1String("type"));
                } else if (name == QLatin1String("property")) {
                    info.properties.insert(
                        attributes.value(QLatin1String("name")).toString(),
                        {attributes.value(QLatin1String("type")).toString(),
                         attributes.value(QLatin1String("access")) == QLatin1String("readwrite")});
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (name == QLatin1String("method")) {
                    method.clear();
                } else if (name == QLatin1String("interface")) {
                    // The first description of an interface wins. A cached entry is never
                    // replaced, even if a later object publishes it differently.
                    if (interface.startsWith(kAtSpi) && !interfaces_.contains(interface))
                        interfaces_.insert(interface, info);
                    interface.clear();
                }
            }
        }
        // Interfaces whose closing tag was reached before an error stay cached; the rest are
        // parsed again on a later learn().
        if (reader.hasError())
            qCWarning(lcAtSpiGuard) << "Qt's introspection data does not parse:"
                                    << reader.errorString();
    }

    // --- answers -------------------------------------------------------------------------------

    bool refuse(const QDBusMessage& message, const QDBusConnection& connection,
                QDBusError::ErrorType error, const QString& why) const {
        qCDebug(lcAtSpiGuard).noquote() << "refused" << message.interface() + QLatin1Char('.') +
                                                            message.member()
                                        << message.signature() << message.path() << "-" << why;
        // The error text always begins with platform::guardErrorPrefix(). True is returned because
        // the call has now been answered.
        connection.send(message.createErrorReply(error, platform::guardErrorPrefix() + why));
        return true;
    }
    bool refuse(const Call& call, QDBusError::ErrorType error, const QString& why) const {
        return refuse(call.message, call.connection, error, why);
    }
    bool outOfRange(const Call& call, const QString& what) const {
        return refuse(call, QDBusError::InvalidArgs, what + QStringLiteral(" out of range"));
    }
    static bool reply(const Call& call, const QVariant& value = QVariant()) {
        // An invalid value sends an empty reply, for methods that return nothing.
        call.connection.send(value.isValid() ? call.message.createReply(value)
                                             : call.message.createReply());
        return true;
    }
    bool pass(const Call& call) {
        // The QPointer is read once into a local, so the null check and the call use the same
        // pointer. Without Qt's object the result is false and QtDBus answers.
        QDBusVirtualObject* bridge = bridge_;
        return bridge && bridge->handleMessage(call.message, call.connection);
    }

    // --- properties ----------------------------------------------------------------------------

    bool properties(const Call& call, const QStringList& published) {
        const QString member = call.message.member();
        const QString signature = call.message.signature();
        // Each member has one accepted signature. For example, Get takes (interface, property) as
        // "ss", and Set adds a variant value as "ssv".
        const QString expected = member == QLatin1String("Get")      ? QStringLiteral("ss")
                                 : member == QLatin1String("Set")    ? QStringLiteral("ssv")
                                 : member == QLatin1String("GetAll") ? QStringLiteral("s")
                                                                     : QString();
        if (expected.isEmpty()) return refuse(call, QDBusError::UnknownMethod, member);
        if (signature != expected)
            return refuse(call, QDBusError::InvalidArgs,
                          QStringLiteral("arguments '%1', expected '%2'").arg(signature, expected));
        // The signature check guarantees that the first argument is a string naming the interface.
        const QString interface = call.message.arguments().constFirst().toString();
        if (!published.contains(interface))
            return refuse(call, QDBusError::UnknownInterface,
                          QStringLiteral("%1 is not offered here").arg(interface));
        const InterfaceInfo& info = interfaces_[interface];
        if (member == QLatin1String("GetAll")) return getAll(call, interface, info);

        const QString name = call.message.arguments().at(1).toString();
        const auto property = info.properties.constFind(name);
        if (property == info.properties.constEnd())
            return refuse(call, QDBusError::UnknownProperty,
                          QStringLiteral("%1 has no property %2").arg(interface, name));
        // A Get for a property that exists is left to Qt, which reads the current value.
        if (member == QLatin1String("Get")) return pass(call);

        if (!property->writable)
            return refuse(call, QDBusError::PropertyReadOnly,
                          QStringLiteral("%1.%2 is read-only").arg(interface, name));
        // Set's third argument arrives as a D-Bus variant and is unwrapped to test the type it
        // carries.
        const QVariant value =
            qvariant_cast<QDBusVariant>(call.message.arguments().at(2)).variant();
        // The value's D-Bus signature, for example "d" for a double, must equal the introspected
        // type. A type QtDBus cannot marshal gives null and is refused.
        const char* type = QDBusMetaType::typeToSignature(value.metaType());
        if (!type || QLatin1String(type) != property->type)
            return refuse(call, QDBusError::InvalidArgs,
                          QStringLiteral("%1.%2 takes '%3'").arg(interface, name, property->type));
        // Setting CurrentValue through Properties takes the same clamped path as
        // Value.SetCurrentValue.
        if (interface == QLatin1String("org.a11y.atspi.Value") &&
            name == QLatin1String("CurrentValue"))
            return setCurrentValue(call, value.toDouble());
        if (interface == QLatin1String("org.a11y.atspi.Application") &&
            name == QLatin1String("Id")) {
            // Qt stores the id but never answers: the caller would wait for its time-out.
            pass(call);
            return reply(call);
        }
        return pass(call);
    }

    // Properties.GetAll, built from Properties.Get of each published property (Qt 6.4 has no
    // GetAll of its own, and reads a second argument that GetAll does not carry). The Get calls
    // go to our own unique name, which QtDBus delivers in-process (through this guard, to Qt's
    // object) and answers at once.
    bool getAll(const Call& call, const QString& interface, const InterfaceInfo& info) {
        QVariantMap values;
        // One Get per property in the interface's cached description, in hash order.
        for (auto p = info.properties.cbegin(); p != info.properties.cend(); ++p) {
            QDBusMessage get = QDBusMessage::createMethodCall(
                call.connection.baseService(), call.message.path(), kProperties,
                QStringLiteral("Get"));
            get << interface << p.key();
            // Each Get blocks for at most 1000 ms.
            const QDBusMessage answer = call.connection.call(get, QDBus::Block, 1000);
            // A property whose Get fails or times out is left out of the map rather than failing
            // the whole GetAll.
            if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
                continue;
            QVariant value = answer.arguments().constFirst();
            // Get answers with a variant, which is unwrapped so the map holds plain values. The
            // map then goes out as a{sv}.
            if (value.metaType() == QMetaType::fromType<QDBusVariant>())
                value = qvariant_cast<QDBusVariant>(value).variant();
            values.insert(p.key(), value);
        }
        return reply(call, QVariant::fromValue(values));
    }

    // --- methods -------------------------------------------------------------------------------

    bool method(const Call& call) {
        const QString interface = call.message.interface();
        const QString member = call.message.member();
        const QString signature = call.message.signature();
        // The interface passed the published check in handleMessage, so it names an entry that
        // learn() cached.
        const InterfaceInfo& info = interfaces_[interface];
        const auto published = info.methods.constFind(member);
        if (published == info.methods.constEnd()) {
            // Two kinds of call that Qt answers without publishing them, both harmless:
            // Accessible.GetInterfaces, and reading a published property as Get<Name>().
            if (signature.isEmpty() && interface == QLatin1String("org.a11y.atspi.Accessible") &&
                member == QLatin1String("GetInterfaces"))
                return reply(call, QVariant::fromValue(learn(call.message.path())));
            // For example, GetName is passed to Qt only if the interface publishes a property
            // called Name and the call has no arguments.
            if (signature.isEmpty() && member.startsWith(QLatin1String("Get")) &&
                info.properties.contains(member.mid(3)))
                return pass(call);
            return refuse(call, QDBusError::UnknownMethod,
                          QStringLiteral("%1 has no method %2").arg(interface, member));
        }
        // The signature must match exactly. For example, a method published as "ii" refuses "i" or
        // "iii" before any argument is read.
        if (*published != signature)
            return refuse(call, QDBusError::InvalidArgs,
                          QStringLiteral("arguments '%1', expected '%2'").arg(signature, *published));

        // Strips the "org.a11y.atspi." prefix, leaving for example "Text".
        const QString name = interface.mid(kAtSpi.size());
        if (name == QLatin1String("Accessible")) return accessible(call, member);
        if (name == QLatin1String("Component")) return component(call, member);
        if (name == QLatin1String("Text")) return text(call, member);
        if (name == QLatin1String("EditableText")) return editableText(call, member);
        if (name == QLatin1String("Value")) return value(call, member);
        if (name == QLatin1String("Table")) return table(call, member);
        return pass(call);  // Action and Application check their own arguments
    }

    bool accessible(const Call& call, const QString& member) {
        if (member == QLatin1String("GetChildAtIndex")) {
            const int index = call.intArg(0);
            // With three children, indexes 0, 1 and 2 pass and 3 is refused.
            if (index < 0 || index >= call.object->childCount())
                return outOfRange(call, QStringLiteral("child %1").arg(index));
        }
        return pass(call);
    }

    bool component(const Call& call, const QString& member) {
        // Maps each method to the position of its coordinate-type argument. For example,
        // Contains(x, y, type) has it at 2, and GetExtents(type) at 0.
        static const QHash<QString, int> coordArgument = {{QStringLiteral("Contains"), 2},
                                                          {QStringLiteral("GetAccessibleAtPoint"), 2},
                                                          {QStringLiteral("GetExtents"), 0},
                                                          {QStringLiteral("GetPosition"), 0}};
        const auto at = coordArgument.constFind(member);
        if (at != coordArgument.constEnd() && call.uintArg(*at) > kLastCoordType)
            return outOfRange(call, QStringLiteral("coordinate type"));
        return pass(call);
    }

    bool text(const Call& call, const QString& member) {
        QAccessibleTextInterface* text = call.object->textInterface();
        if (!text) return refuse(call, QDBusError::UnknownInterface, QStringLiteral("no text"));
        const int count = text->characterCount();
        // At least 1, so selection 0 is accepted even on text with no selection, for example to
        // create the first one.
        const int selections = std::max(text->selectionCount(), 1);
        // Offsets may equal the character count, meaning the end of the text; with 5 characters, 0
        // to 5 are accepted.
        auto offset = [&](int i) { return call.intArg(i) >= 0 && call.intArg(i) <= count; };
        auto range = [&](int i) {
            return offset(i) && offset(i + 1) && call.intArg(i) <= call.intArg(i + 1);
        };
        auto selection = [&](int i) { return call.intArg(i) >= 0 && call.intArg(i) < selections; };
        auto coord = [&](int i) { return call.uintArg(i) <= kLastCoordType; };
        bool ok = true;
        if (member == QLatin1String("GetText")) {
            // An end of -1 means up to the end of the text. Any other end must be a valid offset
            // no smaller than the start.
            ok = offset(0) && (call.intArg(1) == -1 || (offset(1) && call.intArg(0) <= call.intArg(1)));
        } else if (member == QLatin1String("SetCaretOffset") ||
                   member == QLatin1String("GetAttributes") ||
                   member == QLatin1String("GetAttributeValue") ||
                   member == QLatin1String("GetAttributeRun")) {
            ok = offset(0);
        } else if (member == QLatin1String("GetTextBeforeOffset") ||
                   member == QLatin1String("GetTextAtOffset") ||
                   member == QLatin1String("GetTextAfterOffset")) {
            ok = offset(0) && call.uintArg(1) <= kLastBoundaryType;
        } else if (member == QLatin1String("GetCharacterAtOffset")) {
            // This names a character, not a position, so the count itself is excluded; with 5
            // characters, 0 to 4 are accepted.
            ok = call.intArg(0) >= 0 && call.intArg(0) < count;
        } else if (member == QLatin1String("GetCharacterExtents")) {
            ok = offset(0) && coord(1);
        } else if (member == QLatin1String("GetOffsetAtPoint")) {
            ok = coord(2);
        } else if (member == QLatin1String("GetSelection") ||
                   member == QLatin1String("RemoveSelection")) {
            ok = selection(0);
        } else if (member == QLatin1String("AddSelection")) {
            ok = range(0);
        } else if (member == QLatin1String("SetSelection")) {
            ok = selection(0) && range(1);
        } else if (member == QLatin1String("GetRangeExtents")) {
            // Qt measures every character of the range, one by one
            ok = range(0) && coord(2);
        } else if (member == QLatin1String("GetBoundedRanges")) {
            // Qt leaves this unanswered; it finds no ranges, and says so.
            if (!coord(4) || call.uintArg(5) > kLastClipType || call.uintArg(6) > kLastClipType)
                return outOfRange(call, QStringLiteral("coordinate or clip type"));
            // An empty list marshalled as a(iisv) gives the caller an answer instead of a
            // time-out.
            return reply(call, QVariant::fromValue(QList<TextRange>()));
        }
        if (!ok) return outOfRange(call, QStringLiteral("offset, range or type"));
        return pass(call);
    }

    bool editableText(const Call& call, const QString& member) {
        // Only editable objects publish EditableText (see introspect()); this is the last word.
        if (!isEditable(call.object) || !call.object->editableTextInterface() ||
            !call.object->textInterface())
            return refuse(call, QDBusError::AccessDenied, QStringLiteral("read-only"));
        // The character count is read once and used both for offset checks and for the length
        // bound.
        const int count = call.object->textInterface()->characterCount();
        const std::optional<int> bound = textBound(call.object);
        auto offset = [&](int i) { return call.intArg(i) >= 0 && call.intArg(i) <= count; };
        auto range = [&](int i) {
            return offset(i) && offset(i + 1) && call.intArg(i) <= call.intArg(i + 1);
        };
        auto tooLong = [&](qsizetype length) {
            return refuse(call, QDBusError::LimitsExceeded,
                          QStringLiteral("%1 characters; this box holds %2").arg(length).arg(*bound));
        };
        if (member == QLatin1String("SetTextContents")) {
            const QString text = call.message.arguments().at(0).toString();
            // The new contents replace the old, so only their own length is compared with the
            // bound.
            if (bound && text.size() > *bound) return tooLong(text.size());
        } else if (member == QLatin1String("InsertText")) {
            if (!offset(0)) return outOfRange(call, QStringLiteral("position"));
            // The length counts bytes of UTF-8 (negative: all of it); Qt would resize the text
            // to it, up to 2 GiB, filling with whatever memory held.
            QString text = call.message.arguments().at(1).toString();
            const int length = call.intArg(2);
            const QByteArray utf8 = text.toUtf8();
            // If the length cuts into a multi-byte character, the cut moves back to that
            // character's first byte. For example, "é" is two UTF-8 bytes; with length 1 the byte
            // at 1 is a continuation byte, the cut becomes 0, and nothing is inserted.
            if (length >= 0 && length < utf8.size()) {
                int cut = length;
                while (cut > 0 && (static_cast<unsigned char>(utf8.at(cut)) & 0xC0) == 0x80) --cut;
                text = QString::fromUtf8(utf8.left(cut));
            }
            // Lengths are counted in UTF-16 units. With 8 characters present and a bound of 10,
            // inserting "abc" gives 11 and is refused.
            if (bound && count + text.size() > *bound) return tooLong(count + text.size());
            // The trimmed text is inserted here and answered with true, so Qt never sees the
            // original length argument.
            call.object->editableTextInterface()->insertText(call.intArg(0), text);
            return reply(call, true);
        } else if (member == QLatin1String("PasteText")) {
            if (!offset(0)) return outOfRange(call, QStringLiteral("position"));
            // The clipboard text as it is now is what a paste would add, so its length counts
            // against the bound.
            const qsizetype pasted = QGuiApplication::clipboard()->text().size();
            if (bound && count + pasted > *bound) return tooLong(count + pasted);
        } else if (member == QLatin1String("CopyText") || member == QLatin1String("CutText") ||
                   member == QLatin1String("DeleteText")) {
            if (!range(0)) return outOfRange(call, QStringLiteral("range"));
        }
        return pass(call);
    }

    bool value(const Call& call, const QString& member) {
        if (member == QLatin1String("SetCurrentValue"))
            return setCurrentValue(call, call.message.arguments().at(0).toDouble());
        return pass(call);
    }

    // Sets an object's value, within its range. Qt's own handling reads the value from the
    // third argument of Properties.Set, which a SetCurrentValue call does not have.
    bool setCurrentValue(const Call& call, double v) {
        QAccessibleValueInterface* value = call.object->valueInterface();
        if (!value) return refuse(call, QDBusError::UnknownInterface, QStringLiteral("no value"));
        // NaN and infinities are refused outright, since they cannot be clamped to a range.
        if (!std::isfinite(v))
            return refuse(call, QDBusError::InvalidArgs, QStringLiteral("not a finite number"));
        const double low = value->minimumValue().toDouble();
        const double high = value->maximumValue().toDouble();
        // Clamped only when both ends are finite and ordered. With a range of 0 to 100, 150
        // becomes 100. Otherwise the value is passed on unchanged.
        if (std::isfinite(low) && std::isfinite(high) && low <= high) v = std::clamp(v, low, high);
        value->setCurrentValue(v);
        return reply(call);
    }

    bool table(const Call& call, const QString& member) {
        QAccessibleTableInterface* table = call.object->tableInterface();
        if (!table) return refuse(call, QDBusError::UnknownInterface, QStringLiteral("no table"));
        const int rows = table->rowCount();
        const int columns = table->columnCount();
        // Rows, columns and child indexes are zero-based and exclude their count.
        auto row = [&](int i) { return call.intArg(i) >= 0 && call.intArg(i) < rows; };
        auto column = [&](int i) { return call.intArg(i) >= 0 && call.intArg(i) < columns; };
        auto child = [&](int i) {
            return call.intArg(i) >= 0 && call.intArg(i) < call.object->childCount();
        };
        // These take (row, column) as their first two arguments. The three lists below take a
        // single row, column or child index at position 0.
        static const QStringList cellCalls = {
            QStringLiteral("GetAccessibleAt"), QStringLiteral("GetIndexAt"),
            QStringLiteral("GetRowExtentAt"), QStringLiteral("GetColumnExtentAt"),
            QStringLiteral("IsSelected")};
        static const QStringList rowCalls = {
            QStringLiteral("GetRowDescription"), QStringLiteral("GetRowHeader"),
            QStringLiteral("IsRowSelected"), QStringLiteral("AddRowSelection"),
            QStringLiteral("RemoveRowSelection")};
        static const QStringList columnCalls = {
            QStringLiteral("GetColumnDescription"), QStringLiteral("GetColumnHeader"),
            QStringLiteral("IsColumnSelected"), QStringLiteral("AddColumnSelection"),
            QStringLiteral("RemoveColumnSelection")};
        static const QStringList indexCalls = {QStringLiteral("GetRowAtIndex"),
                                               QStringLiteral("GetColumnAtIndex"),
                                               QStringLiteral("GetRowColumnExtentsAtIndex")};
        if (cellCalls.contains(member) && !(row(0) && column(1)))
            return outOfRange(call, QStringLiteral("cell"));
        if (rowCalls.contains(member) && !row(0)) return outOfRange(call, QStringLiteral("row"));
        if (columnCalls.contains(member) && !column(0))
            return outOfRange(call, QStringLiteral("column"));
        if (indexCalls.contains(member) && !child(0)) return outOfRange(call, QStringLiteral("index"));

        // Qt dereferences the cell of these without looking whether there is one.
        if (member == QLatin1String("GetRowExtentAt") ||
            member == QLatin1String("GetColumnExtentAt") || member == QLatin1String("IsSelected")) {
            // The row and column are already in range, but the table may still have no cell there.
            QAccessibleTableCellInterface* cell = cellAt(table, call.intArg(0), call.intArg(1));
            if (!cell) return refuse(call, QDBusError::InvalidArgs, QStringLiteral("no cell there"));
            if (member == QLatin1String("IsSelected")) return reply(call, cell->isSelected());
            return reply(call, member == QLatin1String("GetRowExtentAt") ? cell->rowExtent()
                                                                         : cell->columnExtent());
        }
        // Answered here in the layout (success, row, column, row extent, column extent, selected).
        // A child that is not a table cell gets false and -1s.
        if (member == QLatin1String("GetRowColumnExtentsAtIndex")) {
            QAccessibleInterface* c = call.object->child(call.intArg(0));
            QAccessibleTableCellInterface* cell = c ? c->tableCellInterface() : nullptr;
            QVariantList answer;
            if (cell)
                answer << true << cell->rowIndex() << cell->columnIndex() << cell->rowExtent()
                       << cell->columnExtent() << cell->isSelected();
            else
                answer << false << -1 << -1 << -1 << -1 << false;
            QDBusMessage m = call.message.createReply(answer);
            call.connection.send(m);
            return true;
        }
        return pass(call);
    }

    static QAccessibleTableCellInterface* cellAt(QAccessibleTableInterface* table, int row,
                                                 int column) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        // Null when there is no cell or the cell does not offer the table-cell interface.
        return cell ? cell->tableCellInterface() : nullptr;
    }

    // Becomes null when Qt's object is destroyed, which also destroys the guard, since that object
    // is its parent.
    QPointer<QDBusVirtualObject> bridge_;
    // Filled by parse() and only added to, never cleared.
    QHash<QString, InterfaceInfo> interfaces_;  // by interface name; a handful of entries
};

// Put the guard in front of Qt's object. True once it is there (or can never be).
bool wrapBridge() {
    QDBusConnection connection(kConnectionName);
    // False means the accessibility bus is not connected yet, so tryWrap retries.
    if (!connection.isConnected()) return false;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(kBridgePath));
    if (!bridge) return false;
    // Already wrapped, for example when the activation observer and the start-up call both reach
    // this point.
    if (dynamic_cast<AtSpiGuard*>(bridge)) return true;
    auto* guard = new AtSpiGuard(bridge);
    // The path holds one object, so Qt's must be unregistered first. SubPath makes the guard
    // receive calls for every child path too.
    connection.unregisterObject(kBridgePath);
    if (connection.registerVirtualObject(kBridgePath, guard, QDBusConnection::SubPath) &&
        connection.objectRegisteredAt(kBridgePath) == guard) {
        qCInfo(lcAtSpiGuard, "in front of %s at %s", bridge->metaObject()->className(),
               qPrintable(kBridgePath));
        return true;
    }
    delete guard;
    // On failure Qt's object is put back, so accessibility keeps working without the guard.
    connection.registerVirtualObject(kBridgePath, bridge, QDBusConnection::SubPath);
    qCWarning(lcAtSpiGuard, "could not put the guard in front of Qt's accessibility bridge");
    return true;  // don't retry
}

void tryWrap(int attempt) {
    if (wrapBridge()) return;
    qCDebug(lcAtSpiGuard, "bridge not registered yet (attempt %d)", attempt);
    // 100 attempts 50 ms apart cover about 5 seconds after activation.
    if (attempt < 100)  // the bridge can lag behind the activation a little: ~5 s
        QTimer::singleShot(50, qApp, [attempt] { tryWrap(attempt + 1); });
    else
        qCWarning(lcAtSpiGuard,
                  "Qt's accessibility bridge not found; accessibility calls are unguarded");
}

// Qt's bridge calls QAccessible's activation observers from the very function that then
// registers its D-Bus object. A queued call made here therefore runs after the registration but
// before any D-Bus call to the object can be delivered (those are queued behind it), so there is
// no unguarded window.
class Observer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        qCDebug(lcAtSpiGuard, "accessibility active=%d", active);
        // Only a change to active starts wrapping; deactivation does nothing.
        if (active)
            QMetaObject::invokeMethod(
                qApp, [] { tryWrap(0); }, Qt::QueuedConnection);
    }
};

}  // namespace

namespace platform {

void installAtSpiGuard() {
    static Observer observer;
    // Repeated calls return at once, so the observer is installed only once per process.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Covers accessibility turning on later. The queued wrapBridge that follows makes a single try
    // for the case where the bridge is already registered, without retrying.
    QAccessible::installActivationObserver(&observer);
    // in case accessibility is on already
    QMetaObject::invokeMethod(
        qApp, [] { wrapBridge(); }, Qt::QueuedConnection);
}

}  // namespace platform
