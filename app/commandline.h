#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program. It is read before anything of the window system is
// touched, so --help and --version answer without a display.
struct CommandLine {
    enum class Action {
        Run,          // start, and open `file` when one is given
        ShowHelp,     // print `text` on standard output and end well
        ShowVersion,  // likewise
        Refuse,       // print `text` on standard error and end with a failure
    };
    Action action = Action::Run;
    QString file;  // the reading file to open, as given (made absolute); empty when none
    QString text;
};

// `arguments` as the program got them, its own name first. Qt's own window-system options
// (-platform, -style, -display and the like) are known and left for the application object.
CommandLine ParseCommandLine(const QStringList& arguments);
