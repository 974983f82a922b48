#include "platform/qtplatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QTime>

namespace platform {

QtPlatform::QtPlatform(QString lockPath) : lockPath_(std::move(lockPath)) {}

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
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    QMessageBox box(qtIcon, title, text, qtButtons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

bool QtPlatform::anotherInstanceRunning() {
    if (!lock_) lock_ = std::make_unique<InstanceLock>(lockPath_);
    // A lock that cannot be made at all (no writable folder) must not keep the program from
    // starting: only a lock held by a live copy counts.
    return lock_->tryAcquire() == InstanceLock::Outcome::HeldByAnother;
}

void QtPlatform::seedRandom() {
    random_.seed(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
}

int QtPlatform::randomBetween(int lowest, int highest) {
    return random_.bounded(lowest, highest + 1);
}

QDate QtPlatform::today() { return QDate::currentDate(); }

void QtPlatform::endProgram() { QCoreApplication::exit(0); }

}  // namespace platform
