#pragma once

#include <QMap>
#include <QPointer>
#include <QPrinter>
#include <deque>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace platform {

// The test double: answers every call from a script and records what was asked, so a test can
// say "the next question is answered Yes" or "the open dialog returns this path" and then check
// what the user was shown.
class ScriptedPlatform final : public Platform {
public:
    struct Message {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    enum class FileDialogKind { Open, Save };
    struct FileDialog {
        FileDialogKind kind;
        FileDialogRequest request;
    };

    // --- the script ---
    // Answers for Yes/No boxes, taken in order; an OK box is always answered OK and takes none.
    // An unscripted Yes/No box is answered No and counted in unscriptedQuestions.
    std::deque<MessageAnswer> answers;
    // Paths the open and save dialogs return, in order; when none is left, the user cancels.
    std::deque<QString> openPaths;
    std::deque<QString> savePaths;
    // Called while the printer dialog is "open": sets the printer up as the user would and
    // returns whether the user pressed Print. Unset, the dialog is cancelled.
    std::function<bool(QPrinter& printer, bool selectionChosen)> onPrinterDialog;
    // A modal window is shown without waiting: it stays open, modal, until the test closes it.
    // This is called right after it is shown.
    std::function<void(QDialog& window)> onModal;
    // The settings store; when `settingsBroken`, nothing can be read or written. When
    // `settingsStore` is set, settings go there instead (a real store, for instance).
    QMap<QString, QString> settings;  // keyed "application/section/key"
    bool settingsBroken = false;
    Platform* settingsStore = nullptr;
    bool instanceRunning = false;
    std::function<bool()> instanceQuery;  // when set, asked instead of instanceRunning
    // Whether the running copy takes a handed file; when `handOverTo` is set, it is asked.
    bool runningCopyTakesFiles = true;
    Platform* handOverTo = nullptr;
    std::deque<int> randomNumbers;  // when empty, randomBetween gives `lowest`
    QDate todayDate{2026, 1, 1};
    // Called while a message box is "open", before it is answered.
    std::function<void(const Message&)> onMessage;

    // --- the record ---
    std::vector<Message> messages;
    std::vector<FileDialog> fileDialogs;
    std::vector<bool> printerDialogs;  // whether each opened with the selection chosen
    std::vector<QPointer<QDialog>> modalWindows;
    std::vector<QUrl> openedAddresses;
    std::vector<QString> handedFiles;  // what this copy handed to a running one
    // Where files handed to this copy go: a test calls it as another copy would.
    std::function<void(const QString& file)> handedFileReceiver;
    int unscriptedQuestions = 0;
    int instanceQueries = 0;
    int seedCalls = 0;
    int endCalls = 0;

    MessageAnswer messageBox(const QString& text, const QString& title, MessageIcon icon,
                             MessageButtons buttons) override;
    void showModal(QDialog& window) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    bool printerDialog(QPrinter& printer, bool selectionChosen, QWidget* parent) override;
    void openAddress(const QUrl& address) override;
    QString readSetting(const QString& application, const QString& section,
                        const QString& key) override;
    void writeSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value) override;
    bool anotherInstanceRunning() override;
    bool handToRunningCopy(const QString& file) override;
    void acceptHandedFiles(std::function<void(const QString& file)> open) override;
    void seedRandom() override;
    int randomBetween(int lowest, int highest) override;
    QDate today() override;
    void endProgram() override;
};

}  // namespace platform
