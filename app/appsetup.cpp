#include "app/appsetup.h"

#include <QApplication>

#include "content/pictures.h"
#include "engine/messages.h"
#include "widgets/ui.h"
#ifdef Q_OS_LINUX
#include "platform/atspiguard.h"
#include "platform/windowloss.h"
#endif

void SetUpApplication() {
#ifdef Q_OS_LINUX
    platform::installAtSpiGuard();
    platform::closeWindowsTheSystemDestroys();
#endif
    QApplication::setApplicationName(ui::qs(engine::kAppName));
    // No display name: the window manager would show it after every window's own caption.
    QApplication::setDesktopFileName(QStringLiteral("com.kelvarovelmora.KelvaroVelmora"));
    ui::useProgramLook();
    // The icon's pictures are decoded once the first window has been painted, not before.
    ui::afterFirstPaint(qApp, [] { QApplication::setWindowIcon(pictures::appIcon()); });
    // The program ends only through its own shutdown, never because a window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);
}
