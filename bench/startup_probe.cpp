// The program's own start-up, ending as soon as its main window is on screen: what the start-up
// benchmark times. It keeps its lock and settings in the folder given as its argument, so it
// never meets a copy that a person is running.
#include <QApplication>
#include <QWindow>

#include "app/appsetup.h"
#include "app/startup.h"
#include "forms/frmmain.h"
#include "forms/windowowner.h"
#include "platform/qtplatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    SetUpApplication();
    platform::QtPlatform platform({{folder}}, folder);
    WindowOwner owner(platform);
    StartUp(owner);
    frmMain* main = owner.loadedMain();
    while (main && !(main->windowHandle() && main->windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return main ? 0 : 1;
}
