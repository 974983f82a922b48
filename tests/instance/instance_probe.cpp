// Runs the program's real start-up with the program's own single-instance query (the Qt
// platform's, with its real lock), answering the message box itself. Prints "window" when the main
// window came up (and then holds the lock until its standard input closes) or "refused" when
// another copy was found.
#include <QApplication>
#include <cstdio>

#include "app/startup.h"
#include "forms/frmmain.h"
#include "forms/windowowner.h"
#include "platform/qtplatform.h"
#include "platform/scriptedplatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::QtPlatform real;
    platform::ScriptedPlatform platform;
    platform.instanceQuery = [&real] { return real.anotherInstanceRunning(); };
    WindowOwner owner(platform);
    StartUp(owner);
    const bool shown = owner.loadedMain() && owner.loadedMain()->isVisible();
    const bool refused =
        !platform.messages.empty() &&
        platform.messages[0].text == QStringLiteral("Application is already running");
    std::printf("%s\n", shown ? "window" : refused ? "refused" : "neither");
    std::fflush(stdout);
    if (shown) {
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
        }
    }
    return 0;
}
