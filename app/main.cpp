/*
 * Reads the command line before the application object exists: help and version print to standard
 * output and return 0, refusals print to standard error and return 2. Otherwise it builds the
 * application, platform and window owner and runs start-up.
 */
#include <QApplication>
#include <cstdio>

#include "app/appsetup.h"
#include "app/commandline.h"
#include "app/startup.h"
#include "forms/windowowner.h"
#include "platform/qtplatform.h"

int main(int argc, char* argv[]) {
    // The command line first, before anything of the window system: --help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = ParseCommandLine(arguments);
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
        case CommandLine::Action::ShowVersion:
            std::fputs(command.text.toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Refuse:
            std::fputs(command.text.toLocal8Bit().constData(), stderr);
            return 2;
        case CommandLine::Action::Run:
            break;
    }

    QApplication app(argc, argv);
    SetUpApplication();
    platform::QtPlatform platform;
    WindowOwner owner(platform);
    StartUp(owner, command.file);
    // When start-up has already ended the program, this returns 0 without entering the event loop.
    if (owner.ended()) return 0;
    return QApplication::exec();
}
