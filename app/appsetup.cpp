#include "app/appsetup.h"

#include <QApplication>
#include <QStyleFactory>

#include "content/pictures.h"
#include "engine/messages.h"
#include "platform/atspiguard.h"
#include "platform/windowloss.h"
#include "widgets/ui.h"

void SetUpApplication() {
    platform::installAtSpiGuard();
    platform::closeWindowsTheSystemDestroys();
    QApplication::setApplicationName(ui::qs(engine::kAppName));
    // No display name: the window manager would show it after every window's own caption.
    QApplication::setDesktopFileName(QStringLiteral("com.kelvarovelmora.KelvaroVelmora"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Every window starts in the program's regular font, so no other font is ever loaded.
    QApplication::setFont(ui::plainFont());
    // The icon's pictures are decoded once the first window has been painted, not before.
    ui::afterFirstPaint(qApp, [] { QApplication::setWindowIcon(pictures::appIcon()); });
    // The program ends only through its own shutdown, never because a window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);
}
