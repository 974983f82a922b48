/*
 * Implements the scripted test double. Each Platform call is first recorded in a public vector or
 * counter, then answered from the front of a queue the test filled, from a hook when one is set,
 * or from a fixed default. Queued answers are consumed, so each one serves exactly one call, in
 * order. An empty queue gives the answer a user who cancels would give: No, an empty path, or the
 * lowest number. Settings and file hand-over can be passed on to another Platform, so a test can
 * use a real store or link two copies.
 */
#include "platform/scriptedplatform.h"

#include <QDialog>

namespace platform {

namespace {

// An exhausted queue yields an empty string, which callers take as a cancelled dialog.
QString next(std::deque<QString>& paths) {
    if (paths.empty()) return {};
    QString p = paths.front();
    paths.pop_front();
    return p;
}

// Joins the three parts into one map key: ("App", "Main", "Width") becomes "App/Main/Width".
QString settingKey(const QString& application, const QString& section, const QString& key) {
    return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

}  // namespace

MessageAnswer ScriptedPlatform::messageBox(const QString& text, const QString& title,
                                           MessageIcon icon, MessageButtons buttons) {
    // The box is recorded and the hook is called before the answer is chosen, so the hook also
    // sees OK-only boxes, which take no scripted answer.
    messages.push_back({text, title, icon, buttons});
    if (onMessage) onMessage(messages.back());
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    // A Yes/No box with no answer left is answered No and counted, so a test can check that it
    // scripted every question.
    if (answers.empty()) {
        ++unscriptedQuestions;
        return MessageAnswer::No;
    }
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedPlatform::showModal(QDialog& window) {
    // show() returns at once instead of running the dialog's own loop, so the test goes on while
    // the window stays open. The hook runs after show() so that it sees a visible window.
    modalWindows.push_back(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (onModal) onModal(window);
}

QString ScriptedPlatform::openFileName(const FileDialogRequest& request) {
    fileDialogs.push_back({FileDialogKind::Open, request});
    return next(openPaths);
}

QString ScriptedPlatform::saveFileName(const FileDialogRequest& request) {
    fileDialogs.push_back({FileDialogKind::Save, request});
    return next(savePaths);
}

// The parent is ignored; with no hook the dialog counts as cancelled.
bool ScriptedPlatform::printerDialog(QPrinter& printer, bool selectionChosen, QWidget*) {
    printerDialogs.push_back(selectionChosen);
    return onPrinterDialog ? onPrinterDialog(printer, selectionChosen) : false;
}

void ScriptedPlatform::openAddress(const QUrl& address) { openedAddresses.push_back(address); }

QString ScriptedPlatform::readSetting(const QString& application, const QString& section,
                                      const QString& key) {
    // settingsBroken is checked before settingsStore, so it also cuts off a forwarded store: reads
    // give empty strings and writes are dropped.
    if (settingsBroken) return {};
    if (settingsStore) return settingsStore->readSetting(application, section, key);
    return settings.value(settingKey(application, section, key));
}

void ScriptedPlatform::writeSetting(const QString& application, const QString& section,
                                    const QString& key, const QString& value) {
    if (settingsBroken) return;
    if (settingsStore) return settingsStore->writeSetting(application, section, key, value);
    settings.insert(settingKey(application, section, key), value);
}

bool ScriptedPlatform::anotherInstanceRunning() {
    ++instanceQueries;
    return instanceQuery ? instanceQuery() : instanceRunning;
}

bool ScriptedPlatform::handToRunningCopy(const QString& file) {
    handedFiles.push_back(file);
    // The file is recorded even when the answer comes from handOverTo.
    return handOverTo ? handOverTo->handToRunningCopy(file) : runningCopyTakesFiles;
}

void ScriptedPlatform::acceptHandedFiles(std::function<void(const QString& file)> open) {
    // The receiver goes to handOverTo when that is set, so files handed through that platform
    // reach the caller's callback.
    if (handOverTo) {
        handOverTo->acceptHandedFiles(std::move(open));
    } else {
        handedFileReceiver = std::move(open);
    }
}

void ScriptedPlatform::seedRandom() { ++seedCalls; }

int ScriptedPlatform::randomBetween(int lowest, int highest) {
    // Scripted numbers are clamped into range: with lowest 1 and highest 6, a scripted 9 gives 6,
    // -2 gives 1, and an empty queue gives 1.
    if (randomNumbers.empty()) return lowest;
    const int n = randomNumbers.front();
    randomNumbers.pop_front();
    return n < lowest ? lowest : (n > highest ? highest : n);
}

QDate ScriptedPlatform::today() { return todayDate; }

// Only counts the call; the program keeps running, so a test can inspect it afterwards.
void ScriptedPlatform::endProgram() { ++endCalls; }

}  // namespace platform
