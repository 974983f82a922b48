#include "platform/windowloss.h"

#include <xcb/xproto.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

class DestroyedWindowCloser : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
        const auto* generic = static_cast<const xcb_generic_event_t*>(message);
        // Any X client may send a window a made-up DestroyNotify (the high bit of its type says
        // so); only the server's own word that the window is gone counts.
        if (generic->response_type != XCB_DESTROY_NOTIFY) return false;
        const auto* event = reinterpret_cast<const xcb_destroy_notify_event_t*>(generic);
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
