#include <QApplication>
#include <QStyleFactory>

#include "app/imagelist.h"
#include "app/startup.h"
#include "app/ui.h"
#include "app/windowowner.h"
#include "engine/messages.h"
#include "platform/atspiguard.h"
#include "platform/qtplatform.h"
#include "platform/windowloss.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installAtSpiGuard();
    platform::closeWindowsTheSystemDestroys();
    QApplication::setApplicationName(ui::qs(engine::kAppName));
    // No display name: the window manager would show it after every window's own caption.
    QApplication::setDesktopFileName(ui::qs(engine::kAppName));
    QApplication::setWindowIcon(pictures::appIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program ends only through its own shutdown, never because a window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::QtPlatform platform;
    WindowOwner owner(platform);
    StartUp(owner);
    if (owner.ended()) return 0;
    return QApplication::exec();
}
