/*
 * Serves each request of the Platform interface with Qt. Message boxes, program windows, file
 * dialogs and the printer dialog are all shown application-modal and block until closed. Settings
 * live in the registry on Windows and in one INI file per application elsewhere, both below a
 * settings place fixed at construction. The single-instance lock is made on the first
 * anotherInstanceRunning call and kept, with the session-bus handover object, for the object's
 * whole life.
 */
#include "platform/qtplatform.h"

#include "platform/handover.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTime>

#include "platform/printerdialog.h"

namespace platform {

namespace {

// A settings file this large is not ours: it is left alone rather than read at every start.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

// Open mode allows only an existing file and save mode any name. The default suffix is added when
// the typed name has none. Cancelling, or accepting with nothing selected, gives an empty string.
QString chooseFile(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(request.parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // "Kelvaro Velmora (*.vlm)|*.vlm" stays one entry as it is, since the description already ends
    // with "(*.vlm)".
    dialog.setNameFilters(FileDialogFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

// Nothing is locked or read here. An empty settings place turns reading and writing settings into
// no-ops.
QtPlatform::QtPlatform(QList<InstanceLock::Folder> lockFolders, QString settingsPlace)
    : lockFolders_(std::move(lockFolders)), settingsPlace_(std::move(settingsPlace)) {}

QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::messageBox(const QString& text, const QString& title, MessageIcon icon,
                                     MessageButtons buttons) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
        case MessageIcon::None:
            qtIcon = QMessageBox::NoIcon;
            break;
        case MessageIcon::Information:
            qtIcon = QMessageBox::Information;
            break;
        case MessageIcon::Question:
            qtIcon = QMessageBox::Question;
            break;
        case MessageIcon::Exclamation:
            qtIcon = QMessageBox::Warning;
            break;
        case MessageIcon::Critical:
            qtIcon = QMessageBox::Critical;
            break;
    }
    // Exclamation maps to Qt's Warning icon above; Ok gives a single button, YesNo the pair.
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    // The box is parented to whichever window is active, which may be none.
    QMessageBox box(qtIcon, title, text, qtButtons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    // With a lone Ok button the answer is Ok however the box was closed. With YesNo, anything but
    // Yes, such as closing the box, counts as No.
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtPlatform::showModal(QDialog& window) {
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}

QString QtPlatform::openFileName(const FileDialogRequest& request) {
    return chooseFile(request, QFileDialog::AcceptOpen);
}

QString QtPlatform::saveFileName(const FileDialogRequest& request) {
    return chooseFile(request, QFileDialog::AcceptSave);
}

bool QtPlatform::printerDialog(QPrinter& printer, bool selectionChosen, QWidget* parent) {
    PrinterDialog dialog(&printer, selectionChosen, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::openAddress(const QUrl& address) { QDesktopServices::openUrl(address); }

#ifdef Q_OS_WIN

// The registry: the value `key` of the key <place>\<application>\<section>, a string. A value
// of another kind is not one the program wrote, and reads as missing.
QString QtPlatform::readSetting(const QString& application, const QString& section,
                                const QString& key) {
    if (settingsPlace_.isEmpty()) return {};
    // For application "App", section "Window" and key "Width", this reads the value Width of
    // <place>\App\Window.
    QSettings settings(settingsPlace_ + QLatin1Char('\\') + application, QSettings::NativeFormat);
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    // A value of another type, such as a number, reads as missing.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void QtPlatform::writeSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) {
    if (settingsPlace_.isEmpty()) return;
    QSettings settings(settingsPlace_ + QLatin1Char('\\') + application, QSettings::NativeFormat);
    settings.setValue(section + QLatin1Char('/') + key, value);
    // Writing is forced at once; a failure is not reported.
    settings.sync();
}

QString QtPlatform::defaultSettingsPlace() { return QStringLiteral("HKEY_CURRENT_USER\\Software"); }

#else

// Gives <place>/<application>.conf. It gives the path even when the file is missing, so a write
// can create it. It gives nothing when the place is empty, or when the path holds a non-file or a
// file over 64 KiB.
QString QtPlatform::settingsFile(const QString& application) const {
    if (settingsPlace_.isEmpty()) return {};
    const QString path = settingsPlace_ + QLatin1Char('/') + application + QStringLiteral(".conf");
    // Only a plain file of a sensible size is read or written: a folder, a pipe or a device at
    // this place would keep the program from starting.
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > kMaxSettingsFileBytes)) return {};
    return path;
}

QString QtPlatform::readSetting(const QString& application, const QString& section,
                                const QString& key) {
    const QString path = settingsFile(application);
    // A missing file is not opened, so reading never creates it.
    if (path.isEmpty() || !QFileInfo::exists(path)) return {};
    QSettings settings(path, QSettings::IniFormat);
    // An unreadable or malformed file reads as empty for every key.
    if (settings.status() != QSettings::NoError) return {};
    return settings.value(section + QLatin1Char('/') + key).toString();
}

void QtPlatform::writeSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) {
    const QString path = settingsFile(application);
    if (path.isEmpty()) return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
}

QString QtPlatform::defaultSettingsPlace() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

#endif

bool QtPlatform::anotherInstanceRunning() {
    // Later calls reuse the same lock. Once it is held, tryAcquire returns Acquired at once, so
    // the answer stays false; an Unavailable lock is tried again on each call.
    if (!lock_) lock_ = std::make_unique<InstanceLock>(lockFolders_);
    // A lock that cannot be made at all (no writable folder) must not keep the program from
    // starting: only a lock held by a live copy counts.
    return lock_->tryAcquire() == InstanceLock::Outcome::HeldByAnother;
}

bool QtPlatform::handToRunningCopy(const QString& file) { return handover::send(file); }

void QtPlatform::acceptHandedFiles(std::function<void(const QString& file)> open) {
    // The offer lasts as long as handOver_ holds the object; with no session bus it stays null and
    // nothing is offered.
    handOver_ = handover::listen(std::move(open));
}

void QtPlatform::seedRandom() {
    // The seed is milliseconds since midnight, so two starts in the same millisecond of the day
    // draw the same numbers.
    random_.seed(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
}

int QtPlatform::randomBetween(int lowest, int highest) {
    // The upper end passed to bounded lies one past the last value, so randomBetween(1, 6) asks
    // for bounded(1, 7).
    return random_.bounded(lowest, highest + 1);
}

QDate QtPlatform::today() { return QDate::currentDate(); }

// The exit code is always 0.
void QtPlatform::endProgram() { QCoreApplication::exit(0); }

}  // namespace platform
