#include <QApplication>

#include "app/appsetup.h"
#include "app/startup.h"
#include "forms/windowowner.h"
#include "platform/qtplatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication();
    platform::QtPlatform platform;
    WindowOwner owner(platform);
    StartUp(owner);
    if (owner.ended()) return 0;
    return QApplication::exec();
}
