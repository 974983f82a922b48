#pragma once

#include <QDate>
#include <QString>
#include <QUrl>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// What a file dialog shows. The filter lists description and pattern pairs, each part followed
// by a bar: "Kelvaro Velmora (*.vlm)|*.vlm". The default extension has no dot.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString defaultExtension;
    QWidget* parent = nullptr;
};

// Everything the windows ask of the system. The program passes the Qt implementation to its
// windows; tests pass a scripted double, so no test ever shows a real dialog.
class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; returns the button the user chose.
    virtual MessageAnswer messageBox(const QString& text, const QString& title, MessageIcon icon,
                                     MessageButtons buttons) = 0;

    // Shows one of the program's own windows modally and returns when it has been closed.
    virtual void showModal(QDialog& window) = 0;

    // The open and save dialogs: the chosen path, or an empty string when the user cancelled.
    // The open dialog accepts only a file that exists; the save dialog asks before replacing one.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;

    // The printer dialog for `printer`, without a choice of pages; it opens with the printer's
    // print range chosen. When `selectionChosen`, it offers the selection. Returns false when the
    // user cancelled; otherwise `printer` is set up as chosen, its print range telling all or
    // the selection.
    virtual bool printerDialog(QPrinter& printer, bool selectionChosen, QWidget* parent) = 0;

    // Hands a web address to the default browser and returns at once; a failure is not reported.
    virtual void openAddress(const QUrl& address) = 0;

    // The per-user settings store: a text value by application name, section and key. Reading a
    // value that is missing, or a store that cannot be read, gives an empty text; a store that
    // cannot be written keeps nothing, without a word.
    virtual QString readSetting(const QString& application, const QString& section,
                                const QString& key) = 0;
    virtual void writeSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) = 0;

    // Whether another copy of the program is running. The first call also claims the program's
    // single-instance lock for this run when it is free.
    virtual bool anotherInstanceRunning() = 0;

    // Hands a reading file to the copy of the program that is running, which opens it. True once
    // that copy has taken it; false when it cannot be reached.
    virtual bool handToRunningCopy(const QString& file) = 0;
    // From now on, a file that another copy hands over goes to `open`, on the user-interface
    // thread, once the call that brought it has been answered.
    virtual void acceptHandedFiles(std::function<void(const QString& file)> open) = 0;

    // The run's random numbers: seeded once at start-up from the clock.
    virtual void seedRandom() = 0;
    virtual int randomBetween(int lowest, int highest) = 0;  // both included

    virtual QDate today() = 0;

    // Ends the program: no further event is handled once the current one returns.
    virtual void endProgram() = 0;
};

// A dialog filter of description and pattern pairs, as Qt's file dialog takes it: one entry per
// pair, the pattern in brackets after the description unless the description already ends so.
QStringList FileDialogFilters(const QString& filter);

}  // namespace platform
