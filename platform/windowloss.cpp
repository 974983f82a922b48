#include "platform/windowloss.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace platform {

namespace {

// The X protocol's DestroyNotify event, as the XCB connection hands it over.
constexpr std::uint8_t kDestroyNotify = 17;
struct DestroyNotifyEvent {
    std::uint8_t responseType;
    std::uint8_t pad0;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};

class DestroyedWindowCloser : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
        const auto* event = static_cast<const DestroyNotifyEvent*>(message);
        if ((event->responseType & 0x7f) != kDestroyNotify) return false;
        // A window the program itself destroys is no longer the native window of a widget by
        // the time this arrives; only a window destroyed under a widget matches.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->internalWinId() != static_cast<WId>(event->window)) continue;
            QPointer<QWidget> lost = w;
            QMetaObject::invokeMethod(
                qApp,
                [lost] {
                    if (lost) lost->close();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void closeWindowsTheSystemDestroys() {
    static DestroyedWindowCloser closer;
    qApp->installNativeEventFilter(&closer);
}

}  // namespace platform
